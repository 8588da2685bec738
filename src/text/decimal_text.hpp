// Decimal numbers digit by digit: finding an unsigned decimal at the start of a text and
// reading it with its exponent shifted (so that "7.1" with a unit of 10^6 is the correctly
// rounded double of 7.1e6), and a double's decimal digits, the shortest or rounded to a number
// of significant digits, written with the point placed for a unit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelmora {

// The largest exponent magnitude kept from the text; larger ones are saturated to it, which
// leaves the value's overflow or underflow unchanged.
inline constexpr int64_t DECIMAL_EXPONENT_LIMIT = 1'000'000'000;

// An unsigned decimal number found at the start of a text.
struct ScannedDecimal {
    std::string_view mantissa;  // digits with at most one point and at least one digit
    int64_t exponent = 0;       // the exponent written after e or E, 0 when none
    size_t length = 0;          // characters taken; 0 when the text does not start with one
};

// The unsigned decimal at the start of `text`: digits with an optional point ("7", "7.1",
// "7.", ".5") then an optional exponent (e or E, an optional sign, digits). An 'e' not
// followed by digits is not taken.
ScannedDecimal scanUnsignedDecimal(std::string_view text);

// The value of a scanned decimal.
struct DecimalValue {
    double value = 0.0;     // the correctly rounded double; 0 when the decimal underflows
    bool overflow = false;  // true when the decimal lies beyond the largest double
};

// The correctly rounded double of the mantissa times 10^(exponent + shift).
DecimalValue decimalValue(const ScannedDecimal& decimal, int64_t shift);

// The decimal digits of a positive finite double: value = d1.d2d3... x 10^exponent.
struct DecimalString {
    std::string digits;  // no trailing zeros, at least one digit
    int exponent = 0;
};

// The fewest digits that read back to exactly `value` (positive and finite).
DecimalString shortestDigits(double value);

// `value` (positive and finite) rounded to `significant` digits (1 to 17).
DecimalString roundedDigits(double value, int significant);

// The digits written in fixed notation after dividing by 10^unitExponent: {"71", 6} with
// unit exponent 6 is "7.1"; {"5", -4} with unit exponent 0 is "0.0005".
std::string fixedDigits(const DecimalString& decimal, int unitExponent);

}  // namespace kelmora
