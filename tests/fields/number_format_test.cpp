// The number notations: integer, fixed and general, with their rounding, the omitted zero
// before the point and the asterisks of a number too wide for its field. In the expected
// texts a middle dot stands for one blank.
#include "fields/number_format.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "support/middle_dots.hpp"

namespace kelmora {
namespace {

using testing_support::blanks;

struct FixedCase {
    float value;
    int width;
    int decimals;
    const char* shown;
};

TEST(FormatFixed, CommonValues) {
    const FixedCase cases[] = {
        {0.5f, 9, 3, "·····.500"},
        {12345.678f, 9, 3, "12345.680"},  // at most 7 significant digits
        {123456.7f, 9, 3, "*********"},
        {9.9996f, 9, 3, "···10.000"},
        {0.0625f, 9, 3, "·····.063"},
        {-0.0004f, 9, 3, "····-.000"},
        {-0.00004f, 9, 3, "·····.000"},
        {0.001f, 5, 3, "·.001"},
        {1.0f, 5, 3, "1.000"},
        {75.0f, 6, 1, "··75.0"},
        {0.0f, 6, 1, "····.0"},
        {10000.0f, 6, 1, "******"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " fixed " << c.width << ", " << c.decimals);
        EXPECT_EQ(formatFixedText(c.value, c.width, c.decimals), blanks(c.shown));
    }
}

TEST(FormatFixed, RoundingSignsAndOverflow) {
    const FixedCase cases[] = {
        // Below 10^(-d-1) the zero is unsigned, whatever the sign.
        {0.00004f, 9, 3, "·····.000"},
        {-0.00009f, 9, 3, "·····.000"},
        {-1e-30f, 9, 3, "·····.000"},
        // From 10^(-d-1) on, a negative value that rounds to zero keeps its sign.
        {-0.00011f, 9, 3, "····-.000"},
        {0.00011f, 9, 3, "·····.000"},
        // -0.0001 is just short of -10^-4 in single precision: unsigned.
        {-0.0001f, 9, 3, "·····.000"},
        {0.0004f, 9, 3, "·····.000"},
        // Rounding on no digit at all: a first digit of 5 or more gives one unit.
        {0.0006f, 9, 3, "·····.001"},
        {-0.0005f, 9, 3, "····-.001"},  // -0.0005 is just beyond -0.0005 in single precision
        // Minus zero is zero and has no sign.
        {-0.0f, 9, 3, "·····.000"},
        {-0.0f, 6, 1, "····.0"},
        // Carries through nines add an integer digit.
        {999.9996f, 9, 3, "·1000.000"},
        {0.9996f, 5, 3, "1.000"},
        {-9.9996f, 9, 3, "··-10.000"},
        {0.0996f, 5, 2, "··.10"},
        // Seven significant digits kept, further places written as 0.
        {1234567.8f, 11, 3, "1234568.000"},
        {99999.99f, 9, 3, "99999.990"},
        {9999999.0f, 11, 3, "9999999.000"},
        // 9999999.999 is 1.0E7 in single precision: 12 characters.
        {9999999.999f, 11, 3, "***********"},
        {100000.0f, 9, 3, "*********"},
        {-1.0f, 5, 3, "*****"},
        {-1.0f, 6, 3, "-1.000"},
        {FLT_MAX, 9, 3, "*********"},
        {-3.0f, 6, 0, "···-3."},
        // The other-reference field: the overflow comes from the rounded text.
        {9999.94f, 6, 1, "9999.9"},
        {9999.95f, 6, 1, "******"},
        {-999.94f, 6, 1, "-999.9"},
        {-999.95f, 6, 1, "******"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " fixed " << c.width << ", " << c.decimals);
        EXPECT_EQ(formatFixedText(c.value, c.width, c.decimals), blanks(c.shown));
    }
}

struct GeneralCase {
    float value;
    int width;
    int digits;
    const char* shown;
};

TEST(FormatGeneral, CommonValues) {
    const GeneralCase cases[] = {
        {0.5f, 12, 4, "···.5000····"},     {3.14159f, 12, 4, "···3.142····"},
        {1234.5f, 12, 4, "···1235.····"},  {9999.6f, 12, 4, "··10000.····"},
        {9.99996f, 12, 4, "···10.00····"}, {12345.0f, 12, 4, "···.1235E+05"},
        {0.05f, 12, 4, "···.5000E-01"},    {0.099996f, 12, 4, "···.1000E+00"},
        {0.0f, 12, 4, "···.0000····"},     {-12.3456f, 11, 3, "··-12.3····"},
        {1.0e10f, 11, 3, "···.100E+11"},
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " general " << c.width << ", " << c.digits);
        EXPECT_EQ(formatGeneralText(c.value, c.width, c.digits), blanks(c.shown));
    }
}

TEST(FormatGeneral, FormChosenOnTheUnroundedValueThenRounded) {
    const GeneralCase cases[] = {
        {0.1f, 12, 4, "···.1000····"},
        {0.99996f, 12, 4, "···1.000····"},  // carry out of the fixed form: one decimal fewer
        {999.9f, 11, 3, "··1000.····"},
        {1000.0f, 11, 3, "···.100E+04"},
        {999.0f, 11, 3, "···999.····"},
        {9.99996e-5f, 12, 4, "···.1000E-03"},
        {-0.05f, 12, 4, "··-.5000E-01"},
        {-0.099996f, 12, 4, "··-.1000E+00"},
        {99999.5f, 12, 4, "···.1000E+06"},
        {-0.0f, 12, 4, "···.0000····"},
        {-0.0f, 11, 3, "···.000····"},
        {1e-45f, 11, 3, "···.140E-44"},
        {FLT_MAX, 11, 3, "···.340E+39"},
        {-FLT_MAX, 11, 3, "··-.340E+39"},
        {1e9f, 11, 3, "···.100E+10"},
        {-6.0206f, 12, 4, "··-6.021····"},
        {12345.0f, 8, 4, "********"},  // wider than its field
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " general " << c.width << ", " << c.digits);
        EXPECT_EQ(formatGeneralText(c.value, c.width, c.digits), blanks(c.shown));
    }
}

// The exponent form alone, as the plot window's messages show their reals: six digits
// right-aligned in 14.
TEST(FormatExponent, SixDigitsRightAlignedInFourteen) {
    const GeneralCase cases[] = {
        {100.0f, 14, 6, "···.100000E+03"},
        {-0.5f, 14, 6, "··-.500000E+00"},
        {0.0f, 14, 6, "···.000000E+00"},
        {-0.0f, 14, 6, "···.000000E+00"},
        {1234567.0f, 14, 6, "···.123457E+07"},  // the seventh digit rounds
        {0.001f, 14, 6, "···.100000E-02"},
        {999999.5f, 14, 6, "···.100000E+07"},  // rounding carries into a new digit
        {-3.0e-20f, 14, 6, "··-.300000E-19"},
        {1.0e12f, 14, 6, "···.100000E+13"},
        {12345.0f, 12, 4, "···.1235E+05"},  // the same writer as a general field's
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.value << " exponent " << c.width << ", " << c.digits);
        std::string text(size_t(c.width), '?');
        formatExponent(text.data(), c.value, c.width, c.digits);
        EXPECT_EQ(text, blanks(c.shown));
    }
}

struct IntegerCase {
    long value;
    int width;
    const char* shown;
};

TEST(FormatInteger, RightAlignedOrAsterisksWhenTooNarrow) {
    const IntegerCase cases[] = {
        {5, 3, "··5"},  {-5, 3, "·-5"},    {100, 3, "100"},      {1000, 3, "***"},
        {0, 1, "0"},    {99, 2, "99"},     {-9, 2, "-9"},        {-10, 2, "**"},
        {100, 2, "**"}, {10, 6, "····10"}, {100, 8, "·····100"},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " in " << c.width);
        EXPECT_EQ(formatIntegerText(c.value, c.width), blanks(c.shown));
    }
}

TEST(LineText, JoinsFieldsLeftToRight) {
    LineText line;
    line.literal("ab")
        .skip(2)
        .text("xyz", 5)
        .text("longer", 3)
        .integer(-7, 3)
        .fixed(0.5f, 5, 2)
        .general(0.5f, 9, 2);
    EXPECT_EQ(std::string(line.view()), blanks("ab····xyzlon·-7··.50··.50····"));
    line.clear();
    EXPECT_EQ(line.view().size(), 0u);
    line.text("M", 1);
    EXPECT_EQ(std::string(line.view()), "M");
}

#ifndef NDEBUG
// A layout mistake stops the run (in builds with assertions, as the sanitizer build is)
// instead of giving a short line.
TEST(LineTextDeathTest, LayoutMistakesAreCaught) {
    EXPECT_DEATH(
        {
            LineText line;
            line.skip(MAX_LINE_LENGTH).literal("x");
        },
        "longer than any line");
    EXPECT_DEATH(
        {
            LineText line;
            line.general(1.0f, MAX_FIELD_WIDTH + 1, 3);
        },
        "no layout asks for");
    EXPECT_DEATH(formatGeneralText(1.0f, 11, 8), "more digits than a real keeps");
}
#endif

}  // namespace
}  // namespace kelmora
