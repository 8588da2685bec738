// The decimal digits of a single-precision value, as the number notations start from them.
#pragma once

namespace kelmora {

inline constexpr int EXPANDED_DIGITS = 16;  // significant digits the value is rounded to
// Of those, the digits kept: no layout shows more than 7 significant digits, and rounding to
// them looks at the 8th alone, so the later ones never reach a field.
inline constexpr int KEPT_DIGITS = 8;

// The leading decimal digits of a value: |v| = 0.D1D2...Dn... x 10^exponent.
struct DecimalDigits {
    char digit[KEPT_DIGITS];  // D1..Dn as characters; "0" for zero
    int count;                // n, at most KEPT_DIGITS
    int exponent;             // e
    bool negative;            // the value is below zero (never for zero itself)

    char at(int index) const { return index >= 0 && index < count ? digit[index] : '0'; }
};

// The exact binary value correctly rounded to 16 significant digits (a tie goes to the even
// 16th digit): the first 8 of them, trailing zeros dropped. A rounding that carries out of
// D1 gives "1" with the exponent raised.
DecimalDigits decimalDigits(float value);

}  // namespace kelmora
