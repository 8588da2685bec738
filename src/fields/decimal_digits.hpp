// The decimal digits of a single-precision value, as the number notations start from them.
#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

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

// The expansion is defined here, inline, as every number field starts from it; its parts:
namespace detail {

// A float is m x 2^e exactly, with m below 2^24 and e from -149 to 104. The 16 digits are
// R = round(m x 2^e x 10^q) with q = 16 - exponent. For q from 0 to 27, m x 5^q needs at most
// 24 + 63 bits, so the product and its binary point are exact in 128 bits; above 10^16
// (q below 0) m x 2^e itself fits 128 bits and one exact division by 10^-q gives R. Only
// values below about 10^-11 take the general expansion.
inline constexpr int MAX_SCALE = 27;
inline constexpr int MAX_DIVISOR = 23;  // FLT_MAX is below 10^39: 10^(39 - 16)
using Wide = unsigned __int128;

inline constexpr uint64_t TEN_TO_15 = 1000000000000000ull;
inline constexpr uint64_t TEN_TO_16 = 10000000000000000ull;

struct PowerTables {
    uint64_t five[MAX_SCALE + 1];
    Wide ten[MAX_DIVISOR + 1];
    constexpr PowerTables() : five{}, ten{} {
        five[0] = 1;
        for (int i = 1; i <= MAX_SCALE; ++i) five[i] = five[i - 1] * 5;
        ten[0] = 1;
        for (int i = 1; i <= MAX_DIVISOR; ++i) ten[i] = ten[i - 1] * 10;
    }
};
inline constexpr PowerTables POWERS;

// Two digits at a time, "00" to "99".
inline constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the 8 digits of `value` (below 10^8), leading zeros included.
inline void writeEightDigits(char* out, uint32_t value) {
    const uint32_t high = value / 10000;
    const uint32_t low = value % 10000;
    std::memcpy(out, DIGIT_PAIRS + 2 * (high / 100), 2);
    std::memcpy(out + 2, DIGIT_PAIRS + 2 * (high % 100), 2);
    std::memcpy(out + 4, DIGIT_PAIRS + 2 * (low / 100), 2);
    std::memcpy(out + 6, DIGIT_PAIRS + 2 * (low % 100), 2);
}

// The number of digits of an 8-digit integer (leading zeros included) once its trailing
// zeros go; zero keeps one digit.
inline int significantDigits(uint32_t digits) {
    int count = KEPT_DIGITS;
    if (digits % 10000 == 0) {
        digits /= 10000;
        count -= 4;
    }
    if (digits % 100 == 0) {
        digits /= 100;
        count -= 2;
    }
    if (digits % 10 == 0) --count;
    return count;
}

// Rounds `whole` + fraction to the nearest integer, a tie to the even one; the fraction is
// the low `bits` bits of `low` over 2^bits (bits from 1 to 63).
inline uint64_t roundHalfEven(uint64_t whole, uint64_t low, int bits) {
    const uint64_t rest = low & ((uint64_t(1) << bits) - 1);
    const uint64_t half = uint64_t(1) << (bits - 1);
    return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// The 16 significant digits of m x 2^e, whose decimal exponent is `exponent`, as an
// integer: exact rounding, or 0 when the value is outside the range the fast path covers.
// When the first guess of the exponent is one too low the integer comes out 10^16 or more:
// the caller raises the exponent and asks again.
[[gnu::always_inline]] inline uint64_t scaledDigits(uint32_t m, int e, int exponent, bool& tooLow) {
    const int q = EXPANDED_DIGITS - exponent;
    tooLow = false;
    if (q > MAX_SCALE) return 0;
    if (q >= 0) {
        const Wide product = Wide(m) * POWERS.five[q];
        const int shift = e + q;  // product x 2^shift
        if (shift >= 0) {
            // An integer: no rounding. Below 10^16 unless the exponent was too low.
            if (shift >= 64 || (product >> (64 - shift)) != 0) {
                tooLow = true;
                return 0;
            }
            const Wide exact = product << shift;
            tooLow = exact >= TEN_TO_16;
            return uint64_t(exact);
        }
        // m x 5^q is at least 10^15 x 2^-shift and below 2^87: -shift is at most 37.
        const int bits = -shift;
        if (bits >= 64) return 0;
        const uint64_t low = uint64_t(product);
        const uint64_t high = uint64_t(product >> 64);
        const uint64_t whole = (low >> bits) | (high << (64 - bits));
        if ((high >> bits) != 0 || whole >= TEN_TO_16) {
            tooLow = true;
            return 0;
        }
        return roundHalfEven(whole, low, bits);
    }
    if (-q > MAX_DIVISOR || e < 0) return 0;
    const Wide exact = Wide(m) << e;
    const Wide divisor = POWERS.ten[-q];
    const Wide whole = exact / divisor;
    if (whole >= TEN_TO_16) {
        tooLow = true;
        return 0;
    }
    const Wide rest = exact - whole * divisor;
    const Wide half = divisor / 2;  // divisor is even
    return uint64_t(whole) + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// The general expansion through the library's exact conversion of the double. A value
// that is not finite (never shown: conversions keep their results finite) gives the
// library's text as digits.
inline void expandThroughLibrary(DecimalDigits& d, float magnitude) {
    char text[40] = {};
    const char* end = std::to_chars(text, text + sizeof text, double(magnitude),
                                    std::chars_format::scientific, EXPANDED_DIGITS - 1)
                          .ptr;
    // text is "D.DDDDDDDDDDDDDDDe+XX"
    const char* e = std::find(static_cast<const char*>(text), end, 'e');
    d.digit[0] = text[0];
    std::memcpy(d.digit + 1, text + 2, KEPT_DIGITS - 1);
    d.count = KEPT_DIGITS;
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    if (e == end) return;
    const char* exponent = e + 1;
    if (*exponent == '+') ++exponent;  // from_chars takes a minus sign only
    std::from_chars(exponent, end, d.exponent);
    ++d.exponent;
}

}  // namespace detail

// The exact binary value correctly rounded to 16 significant digits (a tie goes to the even
// 16th digit): the first 8 of them, trailing zeros dropped. A rounding that carries out of
// D1 gives "1" with the exponent raised.
inline DecimalDigits decimalDigits(float value) {
    DecimalDigits d{};
    if (value == 0.0f) {
        d.digit[0] = '0';
        d.count = 1;
        return d;
    }
    d.negative = value < 0.0f;
    const float magnitude = d.negative ? -value : value;
    const uint32_t bits = std::bit_cast<uint32_t>(magnitude);
    const uint32_t field = bits >> 23;
    uint64_t digits = 0;
    if (field != 0xFF) {
        const uint32_t m = field == 0 ? bits & 0x7FFFFF : (bits & 0x7FFFFF) | 0x800000;
        const int e = field == 0 ? -149 : int(field) - 150;
        // |v| lies in [2^b, 2^(b+1)); floor(b log10 2) + 1 is its decimal exponent or one less
        // (78913 / 2^18 is log10 2 closely enough for every b of a float).
        const int b = std::bit_width(m) - 1 + e;
        int exponent = ((b * 78913) >> 18) + 1;
        bool tooLow = false;
        digits = detail::scaledDigits(m, e, exponent, tooLow);
        if (tooLow) digits = detail::scaledDigits(m, e, ++exponent, tooLow);
        if (digits != 0 && !tooLow) {
            if (digits == detail::TEN_TO_16) {  // rounded up to the next power of ten
                digits = detail::TEN_TO_15;
                ++exponent;
            }
            d.exponent = exponent;
        } else {
            digits = 0;
        }
    }
    if (digits == 0) {
        detail::expandThroughLibrary(d, magnitude);
    } else {
        const uint32_t leading = uint32_t(digits / 100000000);
        detail::writeEightDigits(d.digit, leading);
        d.count = detail::significantDigits(leading);
    }
    return d;
}

}  // namespace kelmora
