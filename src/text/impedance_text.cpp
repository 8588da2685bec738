// Impedances read from R±jX text and written as it.
#include "text/impedance_text.hpp"

#include <cmath>

#include "text/decimal_text.hpp"
#include "text/readout_text.hpp"

namespace kelmora {
namespace {

// One unsigned part of an impedance: a number, with or without 'j'.
struct ImpedanceTerm {
    double value = 0.0;
    bool imaginary = false;
    size_t length = 0;  // characters taken; 0 when the text does not start with a part
};

// The unsigned part at the start of `text`: "j" then a number, a number then "j", or a
// number alone.
ImpedanceTerm readTerm(std::string_view text) {
    const bool jFirst = !text.empty() && text.front() == 'j';
    const size_t start = jFirst ? 1 : 0;
    const ScannedDecimal number = scanUnsignedDecimal(text.substr(start));
    if (number.length == 0) return {};
    const DecimalValue value = decimalValue(number, 0);
    if (value.overflow) return {};
    size_t length = start + number.length;
    const bool jAfter = !jFirst && length < text.size() && text[length] == 'j';
    if (jAfter) ++length;
    return {value.value, jFirst || jAfter, length};
}

// +1 or -1 for a sign character at the start of `text` (taking it), +1 when there is none.
double takeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return 1.0;
    const double sign = text.front() == '-' ? -1.0 : 1.0;
    text.remove_prefix(1);
    return sign;
}

}  // namespace

std::optional<std::complex<double>> parseImpedance(std::string_view text) {
    const double firstSign = takeSign(text);
    const ImpedanceTerm first = readTerm(text);
    if (first.length == 0) return std::nullopt;
    text.remove_prefix(first.length);
    const double firstValue = firstSign * first.value;
    if (text.empty()) {
        return first.imaginary ? std::complex<double>(0.0, firstValue)
                               : std::complex<double>(firstValue, 0.0);
    }
    // A real part may be followed by a signed imaginary part and nothing else.
    if (first.imaginary || (text.front() != '+' && text.front() != '-')) return std::nullopt;
    const double secondSign = takeSign(text);
    const ImpedanceTerm second = readTerm(text);
    if (second.length == 0 || !second.imaginary || second.length != text.size()) {
        return std::nullopt;
    }
    return std::complex<double>(firstValue, secondSign * second.value);
}

std::string impedanceText(std::complex<double> ohms, int digits, SignificantForm form) {
    const std::complex<double> shown = shownParts(ohms, digits, form);
    const double x = shown.imag();
    return significantText(shown.real(), digits, form) + (x < 0.0 ? " - j" : " + j") +
           significantText(std::fabs(x), digits, form) + " ohm";
}

}  // namespace kelmora
