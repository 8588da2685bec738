// Cutting a line into fixed-width fields and converting integer and real fields.
#include "fields/answer_fields.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace kelmora {
namespace {

struct IntegerCase {
    const char* text;
    ReadStatus status;
    int16_t value;
};

TEST(ConvertIntegerText, DecimalAndRadixNotations) {
    const IntegerCase cases[] = {
        {"", ReadStatus::Accepted, 0},
        {"5", ReadStatus::Accepted, 5},
        {"-1", ReadStatus::Accepted, -1},
        {"+7", ReadStatus::Accepted, 7},
        {"0012", ReadStatus::Accepted, 12},
        {"32767", ReadStatus::Accepted, 32767},
        {"-32768", ReadStatus::Accepted, -32768},
        {"16#FF", ReadStatus::Accepted, 255},
        {"#FF", ReadStatus::Accepted, 255},  // no base before "#": base 16
        {"2#1010", ReadStatus::Accepted, 10},
        {"8#777", ReadStatus::Accepted, 511},
        {"36#Z", ReadStatus::Accepted, 35},
        {"36#ZZ", ReadStatus::Accepted, 1295},
        {"-16#FF", ReadStatus::Accepted, -255},
        {"16#7FFF", ReadStatus::Accepted, 32767},
        {"10#99", ReadStatus::Accepted, 99},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text);
        int16_t value = 12345;
        EXPECT_EQ(convertIntegerText(c.text, value), ReadStatus::Accepted);
        EXPECT_EQ(value, c.value);
    }
}

TEST(ConvertIntegerText, RefusedTexts) {
    const IntegerCase cases[] = {
        {"32768", ReadStatus::IntegerRange, 0},
        {"-32769", ReadStatus::IntegerRange, 0},
        {"40000", ReadStatus::IntegerRange, 0},
        {"16#8000", ReadStatus::IntegerRange, 0},
        {"x", ReadStatus::IntegerCharacter, 0},
        {"1.5", ReadStatus::IntegerCharacter, 0},
        {"1e3", ReadStatus::IntegerCharacter, 0},
        {"5x", ReadStatus::IntegerCharacter, 0},
        {"--1", ReadStatus::IntegerCharacter, 0},
        {"2#2", ReadStatus::IntegerCharacter, 0},  // a digit beyond the base
        {"10#A", ReadStatus::IntegerCharacter, 0},
        {"x#1", ReadStatus::IntegerCharacter, 0},
        {"16#F#F", ReadStatus::RadixTwice, 0},
        {"2#1#1", ReadStatus::RadixTwice, 0},
        {"1#0", ReadStatus::RadixBase, 0},
        {"0#0", ReadStatus::RadixBase, 0},
        {"37#1", ReadStatus::RadixBase, 0},
        {"99#1", ReadStatus::RadixBase, 0},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text);
        int16_t value = 77;
        EXPECT_EQ(convertIntegerText(c.text, value), c.status);
    }
}

struct RealCase {
    const char* text;
    int impliedDecimals;
    float value;
};

TEST(ConvertRealText, SignsPointsAndExponents) {
    const RealCase cases[] = {
        {"", 0, 0.0f},
        {"100", 0, 100.0f},
        {"-10", 0, -10.0f},
        {"+45", 0, 45.0f},
        {"1e3", 0, 1000.0f},
        {"1E3", 0, 1000.0f},
        {"1D3", 0, 1000.0f},
        {"1d3", 0, 1000.0f},
        {"1.5E+3", 0, 1500.0f},
        {"1.5+3", 0, 1500.0f},  // a bare sign starts the exponent
        {"1.5-3", 0, 0.0015f},
        {"2.5e-2", 0, 0.025f},
        {".5", 0, 0.5f},
        {"-.5", 0, -0.5f},
        {"5.", 0, 5.0f},
        {"0.001", 0, 0.001f},
        {"-999.00001", 0, -999.00001f},
        {"3.4e38", 0, 3.4e38f},
        {"3.4028235e38", 0, FLT_MAX},
        {"-3.40282356e38", 0, -FLT_MAX},  // just below the halfway point to the overflow
        {"1e-50", 0, 0.0f},               // below the smallest float: zero
        // Implied decimals apply only without a point.
        {"100000", 3, 100.0f},
        {"-25", 2, -0.25f},
        {"12", 3, 0.012f},
        {"1.5", 3, 1.5f},
        {"100000", 0, 100000.0f},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " with " << c.impliedDecimals);
        float value = 12345.0f;
        EXPECT_EQ(convertRealText(c.text, c.impliedDecimals, value), ReadStatus::Accepted);
        EXPECT_EQ(value, c.value);
    }
}

// The nearest float to the decimal value, ties to the even neighbour: rounding the text to
// double first and then to float would fall on the tie instead of beyond it.
TEST(ConvertRealText, RoundsCorrectlyToSinglePrecision) {
    const float one = 1.0f;
    const float aboveOne = std::nextafter(1.0f, 2.0f);         // 1 + 2^-23
    const float twoAboveOne = std::nextafter(aboveOne, 2.0f);  // 1 + 2^-22
    const RealCase cases[] = {
        // 1 + 2^-24 = 1.000000059604644775390625 lies halfway between 1 and 1 + 2^-23.
        {"1.000000059604644775390625", 0, one},       // the tie: to the even neighbour
        {"1.000000059604644775390626", 0, aboveOne},  // beyond the tie
        {"1.00000005960464477550", 0, aboveOne},
        {"1.00000005960464477539", 0, one},  // short of the tie
        // 1 + 3 x 2^-24 lies halfway between 1 + 2^-23 and 1 + 2^-22 (the even one).
        {"1.000000178813934326171875", 0, twoAboveOne},
        {"1.000000178813934326171874", 0, aboveOne},
        // 2^24 + 1 and 2^24 + 3 are ties between integers two apart.
        {"16777217", 0, 16777216.0f},
        {"16777219", 0, 16777220.0f},
        {"16777217.1", 0, 16777218.0f},
        // Values below the normal range keep their nearest subnormal.
        {"1e-45", 0, std::numeric_limits<float>::denorm_min()},
        {"1e-40", 0, 1e-40f},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.text);
        float value = 0.0f;
        EXPECT_EQ(convertRealText(c.text, c.impliedDecimals, value), ReadStatus::Accepted);
        EXPECT_EQ(value, c.value);
    }
}

// Short numbers with small powers take a shorter road than long ones; both give the
// correctly rounded float, as the C library's strtof does. Typed as the digits and a point
// placed by the power, with and without a sign.
TEST(ConvertRealText, ShortNumbersRoundAsTheCLibraryDoes) {
    std::vector<long> mantissas;
    for (long m = 1; m <= 3000; ++m) mantissas.push_back(m);
    for (long m = 16777000; m <= 16777300; ++m) mantissas.push_back(m);  // around 2^24
    for (long m = 99999990; m <= 99999999; ++m) mantissas.push_back(m);  // eight digits
    uint32_t state = 12345;
    for (int k = 0; k < 3000; ++k) {
        state = state * 1664525u + 1013904223u;
        mantissas.push_back(long(state % 100000000u));
    }
    int compared = 0;
    for (int power = -12; power <= 12; ++power) {
        for (long m : mantissas) {
            for (bool negative : {false, true}) {
                char text[40];
                std::snprintf(text, sizeof text, "%s%lde%d", negative ? "-" : "", m, power);
                float value = 0.0f;
                ASSERT_EQ(convertRealText(text, 0, value), ReadStatus::Accepted) << text;
                ASSERT_EQ(value, std::strtof(text, nullptr)) << text;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 300000);
}

struct RefusedReal {
    const char* text;
    ReadStatus status;
};

TEST(ConvertRealText, RefusedTexts) {
    const RefusedReal cases[] = {
        {"..5", ReadStatus::SecondPoint},
        {"-..", ReadStatus::SecondPoint},
        {"x", ReadStatus::RealCharacter},
        {"1x", ReadStatus::RealCharacter},
        {"1.5e3x", ReadStatus::RealCharacter},
        {"1#2", ReadStatus::RealCharacter},
        {"3.5e38", ReadStatus::RealRange},
        {"-1e39", ReadStatus::RealRange},
        {"1e40", ReadStatus::RealRange},
        {"3.40282357e38", ReadStatus::RealRange},  // beyond the halfway point to the overflow
        {"0.0001e44", ReadStatus::RealRange},
    };
    for (const RefusedReal& c : cases) {
        SCOPED_TRACE(c.text);
        float value = 0.0f;
        EXPECT_EQ(convertRealText(c.text, 0, value), c.status);
    }
    float value = 0.0f;
    EXPECT_NE(convertRealText("1.2.3", 0, value), ReadStatus::Accepted);  // a second decimal point
}

TEST(FieldCursor, FieldsAreCutLeftToRightAtTheirWidthOrAComma) {
    struct Case {
        const char* line;
        int16_t first;
        int16_t second;
        int16_t third;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"5", 5, 0, 0},
        {"   5", 5, 0, 0},
        {"5   ", 5, 0, 0},
        {"12345", 1234, 5, 0},
        {"1 2", 12, 0, 0},
        {"3,5,7", 3, 5, 7},
        {"   3   5   7", 3, 5, 7},
        {"3 5 7", 35, 7, 0},
        {"1234,5", 1234, 0, 5},  // the comma after a full field ends the second one
        {"12,5", 12, 5, 0},
        {",,7", 0, 0, 7},
        {"\t1\t2", 12, 0, 0},  // tabs are ignored like blanks but fill the width
        {"16#F", 15, 0, 0},
        {"12345678901234567890", 1234, 5678, 9012},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FieldCursor cursor(c.line);
        int16_t values[3] = {-1, -1, -1};
        for (int16_t& v : values)
            EXPECT_EQ(cursor.integer(INTEGER_FIELD_WIDTH, v), ReadStatus::Accepted);
        EXPECT_EQ(values[0], c.first);
        EXPECT_EQ(values[1], c.second);
        EXPECT_EQ(values[2], c.third);
    }
}

TEST(FieldCursor, RealFieldsAreTenCharactersWide) {
    FieldCursor cursor("1234567890123,-1.5e2");
    float values[3] = {};
    for (float& v : values) EXPECT_EQ(cursor.real(REAL_FIELD_WIDTH, 0, v), ReadStatus::Accepted);
    EXPECT_EQ(values[0], 1234567890.0f);
    EXPECT_EQ(values[1], 123.0f);
    EXPECT_EQ(values[2], -150.0f);

    FieldCursor implied("   100000");
    float value = 0.0f;
    EXPECT_EQ(implied.real(9, 3, value), ReadStatus::Accepted);
    EXPECT_EQ(value, 100.0f);
}

TEST(FieldCursor, ARefusedFieldReportsItsErrorNumber) {
    FieldCursor cursor("5   x");
    int16_t value = 0;
    EXPECT_EQ(cursor.integer(INTEGER_FIELD_WIDTH, value), ReadStatus::Accepted);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(cursor.integer(INTEGER_FIELD_WIDTH, value), ReadStatus::IntegerCharacter);

    FieldCursor radix("16#FF");
    EXPECT_EQ(radix.integer(INTEGER_FIELD_WIDTH, value), ReadStatus::Accepted);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(radix.integer(INTEGER_FIELD_WIDTH, value), ReadStatus::IntegerCharacter);
}

TEST(FieldCursor, TextFieldsKeepEveryCharacterAndArePaddedWithBlanks) {
    struct Case {
        const char* line;
        int length;
        const char* text;
    };
    const Case cases[] = {
        {"", 5, "     "},        {"ab\tc", 5, "ab\tc "}, {"a,b c", 5, "a,b c"},
        {"abcdefg", 5, "abcde"}, {"m", 1, "m"},          {" x", 1, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FieldCursor cursor(c.line);
        std::string text(size_t(c.length), '?');
        cursor.text(text.data(), c.length);
        EXPECT_EQ(text, c.text);
    }
}

}  // namespace
}  // namespace kelmora
