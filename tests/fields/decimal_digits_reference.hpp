// The digit expansion as the number notations first had it, kept as the reference that the
// fast expansion must match digit for digit: the library's correctly rounded 16-digit
// scientific text of the double, its trailing zeros dropped. For finite values only.
// The number notations use the first KEPT_DIGITS of them; the comparison takes as many.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>

#include "fields/decimal_digits.hpp"

namespace kelmora::reference {

// The whole 16-digit expansion.
struct Expansion {
    char digit[20];
    int count;
    int exponent;
    bool negative;
};

inline Expansion decimalDigits(float value) {
    Expansion d{};
    if (value == 0.0f) {
        d.digit[0] = '0';
        d.count = 1;
        return d;
    }
    d.negative = value < 0.0f;
    char text[40];
    const double magnitude = double(value < 0.0f ? -value : value);
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 15).ptr;
    // text is "D.DDDDDDDDDDDDDDDe+XX", correctly rounded from the exact binary value
    const char* e = std::find(static_cast<const char*>(text), end, 'e');
    d.digit[0] = text[0];
    std::memcpy(d.digit + 1, text + 2, 15);
    d.count = 16;
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    const char* exponent = e + 1;
    if (*exponent == '+') ++exponent;  // from_chars takes a minus sign only
    std::from_chars(exponent, end, d.exponent);
    ++d.exponent;
    return d;
}

// Whether the kept digits are the first digits of the reference expansion (its trailing
// zeros among them dropped), with the same exponent and sign.
inline bool sameDigits(const DecimalDigits& kept, const Expansion& whole) {
    int count = std::min(whole.count, KEPT_DIGITS);
    while (count > 1 && whole.digit[count - 1] == '0') --count;
    return kept.count == count && kept.exponent == whole.exponent &&
           kept.negative == whole.negative &&
           std::equal(kept.digit, kept.digit + count, whole.digit);
}

}  // namespace kelmora::reference
