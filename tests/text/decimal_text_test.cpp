// Decimal numbers scanned, read with a shifted exponent, and written digit by digit.
#include "text/decimal_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelmora {
namespace {

// Holds the decimal layer to exact results with tables of texts and doubles. The scanner's
// mantissa, exponent and length feed decimalValue, which adds a caller's power of ten before
// anything becomes a double. In the other direction, digits taken from a double go to fixedDigits,
// which places the point for a unit's exponent. Values are compared with plain equality, so a
// result one unit in the last place off fails.
TEST(DecimalText, ScansTheNumberAtTheStart) {
    struct Case {
        const char* text;
        const char* mantissa;
        int64_t exponent;
        size_t length;
    };
    // An exponent without digits is left unread: "1e+" yields mantissa "1" and length 1, so the
    // "e+" stays for the caller. An exponent too large to hold is clamped, yet its digits still
    // count in the length.
    const Case cases[] = {
        {"7.1M", "7.1", 0, 3},
        {"7.1e6x", "7.1", 6, 5},
        {"5.", "5.", 0, 2},
        {".5", ".5", 0, 2},
        {"1e-3", "1", -3, 4},
        {"1E+3j", "1", 3, 4},
        {"1e", "1", 0, 1},
        {"1e+", "1", 0, 1},
        {"1ee3", "1", 0, 1},
        {"12.34.5", "12.34", 0, 5},
        {"1e99999999999999999999", "1", DECIMAL_EXPONENT_LIMIT, 22},
        {"1e-99999999999999999999", "1", -DECIMAL_EXPONENT_LIMIT, 23},
    };
    for (const Case& c : cases) {
        const ScannedDecimal scanned = scanUnsignedDecimal(c.text);
        EXPECT_EQ(scanned.mantissa, c.mantissa) << c.text;
        EXPECT_EQ(scanned.exponent, c.exponent) << c.text;
        EXPECT_EQ(scanned.length, c.length) << c.text;
    }
    for (const char* none : {"", ".", "e5", "-5", "+5", " 5", ".e5"}) {
        EXPECT_EQ(scanUnsignedDecimal(none).length, 0u) << none;
    }
}

TEST(DecimalText, ReadsWithTheExponentShifted) {
    struct Case {
        const char* text;
        int64_t shift;
        double value;
        bool overflow;
    };
    // The shift joins the decimal exponent first: "0.00001" with 313 is 1e308, although 1e313
    // itself fits no double. A zero mantissa stays zero under a huge shift, and underflow is not
    // reported as overflow.
    const Case cases[] = {
        {"7.1", 6, 7.1e6, false},
        {"2.4", 9, 2.4e9, false},
        {"1.7976931348623157", 308, 1.7976931348623157e308, false},
        {"1.8", 308, HUGE_VAL, true},
        {"0.00001", 313, 1e308, false},
        {"1", -400, 0.0, false},                           // below the smallest double: rounds to 0
        {"300000", -329, 4.9406564584124654e-324, false},  // 3e-324: the smallest subnormal
        {"0", 999999, 0.0, false},
        {"1e99999999999999999999", -5, HUGE_VAL, true},
        {"1e-99999999999999999999", 5, 0.0, false},
    };
    for (const Case& c : cases) {
        const DecimalValue value = decimalValue(scanUnsignedDecimal(c.text), c.shift);
        EXPECT_EQ(value.value, c.value) << c.text << " e" << c.shift;
        EXPECT_EQ(value.overflow, c.overflow) << c.text << " e" << c.shift;
    }
}

TEST(DecimalText, WritesDigitsWithThePointPlaced) {
    struct Case {
        double value;
        int unitExponent;
        const char* text;
    };
    const Case cases[] = {
        {7.1e6, 6, "7.1"}, {14.35e6, 6, "14.35"}, {500e3, 3, "500"}, {5e-4, 0, "0.0005"},
        {0.5, 0, "0.5"},   {123.0, 0, "123"},     {1.5e9, 9, "1.5"}, {1e14, 9, "100000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixedDigits(shortestDigits(c.value), c.unitExponent), c.text) << c.value;
    }
    // The exponent belongs to the first digit, so 70512 with 6 means 7.0512e6. Rounding 999999.6
    // to four digits carries to 1000000: the zeros are dropped and the exponent rises from 5 to 6.
    const DecimalString rounded = roundedDigits(7051234.5, 5);
    EXPECT_EQ(rounded.digits, "70512");
    EXPECT_EQ(rounded.exponent, 6);
    EXPECT_EQ(roundedDigits(999999.6, 4).digits, "1");
    EXPECT_EQ(roundedDigits(999999.6, 4).exponent, 6);
}

}  // namespace
}  // namespace kelmora
