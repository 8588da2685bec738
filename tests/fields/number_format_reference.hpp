// The number notations as they were first written, on the reference digit expansion: the
// fields the program writes must match them byte for byte.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "decimal_digits_reference.hpp"
#include "fields/number_format.hpp"

namespace kelmora::reference {

// A position outside the kept digits reads as '0', so callers may index before the first digit or
// past the last. The value is 0.digits times 10^exponent.
inline char digitAt(const Expansion& d, int index) {
    return index >= 0 && index < d.count ? d.digit[index] : '0';
}

// Keeps `keep` digits, rounding on the next digit alone.
inline void roundDigits(Expansion& d, int keep) {
    if (keep >= d.count) return;
    // With keep 0 the first digit alone decides; a negative keep leaves nothing to round up.
    const bool up = keep >= 0 && d.digit[keep] >= '5';
    d.count = std::max(keep, 0);
    if (!up) return;
    for (int i = d.count - 1; i >= 0; --i) {
        if (d.digit[i] != '9') {
            ++d.digit[i];
            return;
        }
        d.digit[i] = '0';
        d.count = i;
    }
    // Reached when every kept digit was a nine, or none was kept: 9.9996 at four digits becomes
    // digit 1 with exponent 2, and 0.0006 at none becomes 0.001.
    d.digit[0] = '1';
    d.count = 1;
    ++d.exponent;
}

inline std::string exponentForm(const Expansion& d, int digits) {
    std::string text;
    if (d.negative) text += '-';
    text += '.';
    for (int i = 0; i < digits; ++i) text += digitAt(d, i);
    text += 'E';
    text += d.exponent < 0 ? '-' : '+';
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    // Two digits suffice: a float's exponent here runs from -44 to 39.
    text += char('0' + magnitude / 10);
    text += char('0' + magnitude % 10);
    return text;
}

inline std::string place(const std::string& text, int width) {
    if (int(text.size()) > width) return std::string(size_t(width), '*');
    return std::string(size_t(width) - text.size(), ' ') + text;
}

inline std::string fixed(float value, int width, int decimals) {
    std::string text;
    Expansion d = decimalDigits(value);
    // Returning before the sign is written leaves such a zero unsigned.
    if (d.exponent < -decimals) {
        text += '.';
        for (int i = 0; i < decimals; ++i) text += '0';
        return place(text, width);
    }
    roundDigits(d, std::min(d.exponent + decimals, MAX_KEPT_DIGITS));
    if (d.negative) text += '-';
    // Read after rounding, since a carry may have raised the exponent.
    const int integerDigits = std::max(d.exponent, 0);
    for (int i = 0; i < integerDigits; ++i) text += digitAt(d, i);
    text += '.';
    // 0.0625 has exponent -1, so the first decimal reads index -1, a zero.
    for (int p = 1; p <= decimals; ++p) text += digitAt(d, d.exponent + p - 1);
    return place(text, width);
}

inline std::string general(float value, int width, int digits) {
    std::string text;
    Expansion d = decimalDigits(value);
    // Decided before rounding: 0.099996 keeps the exponent form although it rounds to .1000E+00.
    const bool fixedForm = d.exponent >= 0 && d.exponent <= digits;
    roundDigits(d, digits);
    if (!fixedForm) return place(exponentForm(d, digits), width);
    if (d.negative) text += '-';
    for (int i = 0; i < d.exponent; ++i) text += digitAt(d, i);
    text += '.';
    const int decimalsShown = std::max(digits - d.exponent, 0);
    for (int p = 0; p < decimalsShown; ++p) text += digitAt(d, d.exponent + p);
    // These blanks fill the four places an exponent such as E+05 would take, keeping the points
    // aligned.
    text += "    ";
    return place(text, width);
}

inline std::string exponent(float value, int width, int digits) {
    Expansion d = decimalDigits(value);
    roundDigits(d, digits);
    return place(exponentForm(d, digits), width);
}

}  // namespace kelmora::reference
