// Values written for people: a part too small to show against the rest of the value is zero.
#include "text/readout_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

namespace kelmora {
namespace {

constexpr SignificantForm GENERAL = SignificantForm::General;
constexpr SignificantForm READOUT = SignificantForm::Readout;

TEST(ShownAgainst, ZeroWhenItRoundsToZeroWhereTheScaleIsWritten) {
    struct Case {
        double value;
        double scale;
        int digits;
        SignificantForm form;
        double shown;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        // Against 50 at four digits (50.00): below 0.005 is zero.
        {6.123e-15, 50.0, 4, READOUT, 0.0},
        {-6.123e-15, 50.0, 4, READOUT, 0.0},
        {0.0049, 50.0, 4, READOUT, 0.0},
        {-0.0049, 50.0, 4, READOUT, 0.0},
        {0.0051, 50.0, 4, READOUT, 0.0051},
        {-0.0051, 50.0, 4, READOUT, -0.0051},
        // A magnitude against its natural scale of 1 (1.000): below 0.0005 is zero.
        {6.123e-17, 1.0, 4, READOUT, 0.0},
        {0.00049, 1.0, 4, READOUT, 0.0},
        {0.00051, 1.0, 4, READOUT, 0.00051},
        // The scale as rounded: 9.99996 is written 10.00.
        {0.0049, 9.99996, 4, READOUT, 0.0},
        // Five digits of 71 in the General form (71.000, trailing zeros dropped or not).
        {0.00049, 71.0, 5, GENERAL, 0.0},
        {0.00051, 71.0, 5, GENERAL, 0.00051},
        // The readout writes every whole digit of 123456: below half a unit is zero.
        {0.49, 123456.0, 4, READOUT, 0.0},
        {0.51, 123456.0, 4, READOUT, 0.51},
        // The General form writes 1.235e+05: below 50 is zero.
        {49.0, 123456.0, 4, GENERAL, 0.0},
        {51.0, 123456.0, 4, GENERAL, 51.0},
        // An exponent in the readout too: 2.500e+07, below 5000 is zero.
        {4999.0, 2.5e7, 4, READOUT, 0.0},
        {5001.0, 2.5e7, 4, READOUT, 5001.0},
        // Small scales: 3.000e-05 at four digits.
        {4.9e-9, 3e-5, 4, READOUT, 0.0},
        {5.1e-9, 3e-5, 4, READOUT, 5.1e-9},
        // A value larger than the scale is never zero.
        {100.0, 50.0, 4, READOUT, 100.0},
        // Nothing to read against: a zero or infinite scale, and values without digits.
        {1e-20, 0.0, 4, READOUT, 1e-20},
        {1e-20, INFINITY, 4, READOUT, 1e-20},
        {1e-20, nan, 4, READOUT, 1e-20},
        {INFINITY, 50.0, 4, READOUT, INFINITY},
    };
    for (const Case& c : cases) {
        const double shown = shownAgainst(c.value, c.scale, c.digits, c.form);
        EXPECT_EQ(shown, c.shown) << c.value << " against " << c.scale << " at " << c.digits;
        if (c.shown == 0.0) {
            EXPECT_FALSE(std::signbit(shown)) << c.value << ": a zero is +0";
        }
    }
    EXPECT_TRUE(std::isnan(shownAgainst(nan, 50.0, 4, READOUT)));
}

TEST(ShownParts, EachPartAgainstTheLargerOne) {
    struct Case {
        std::complex<double> value;
        int digits;
        SignificantForm form;
        std::complex<double> shown;
    };
    const Case cases[] = {
        {{50.0, 6.123e-15}, 4, READOUT, {50.0, 0.0}},
        {{6.123e-15, -50.0}, 4, READOUT, {0.0, -50.0}},
        {{71.0, 3.7646}, 5, GENERAL, {71.0, 3.7646}},
        {{0.003, 0.004}, 4, READOUT, {0.003, 0.004}},  // small parts of a small value
        {{1e-300, 1e-300}, 4, READOUT, {1e-300, 1e-300}},
        {{0.0, 0.0}, 4, READOUT, {0.0, 0.0}},
        {{INFINITY, 1.0}, 4, READOUT, {INFINITY, 1.0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownParts(c.value, c.digits, c.form), c.shown) << c.value;
    }
    // A part without a value does not make the other one zero.
    const std::complex<double> withNan = shownParts({1e-3, NAN}, 4, READOUT);
    EXPECT_EQ(withNan.real(), 1e-3);
    EXPECT_TRUE(std::isnan(withNan.imag()));
}

TEST(ReadoutText, ReadoutNumbersAndValuesTheCallerGave) {
    EXPECT_EQ(readoutNumber(48.2134), "48.21");
    EXPECT_EQ(readoutNumber(1.5, 3), "1.50");
    EXPECT_EQ(compactText(50.0), "50");
    EXPECT_EQ(compactText(75.25), "75.25");
    EXPECT_EQ(compactText(1.0 / 3.0), "0.333333");
    EXPECT_EQ(compactText(-0.0), "0");
}

// A bound is rounded up, so that "chart extends to |G| 1.002" is never less than the truth.
TEST(ReadoutText, CeilingsNeverUnderstateABound) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1.0011, "1.002"},   {1.5, "1.500"},   {1.0, "1.000"},   {9.99951, "10.00"},
        {0.12341, "0.1235"}, {1234.0, "1234"}, {1234.5, "1235"}, {2e-3, "0.002000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readoutCeiling(c.value), c.text) << c.value;
        EXPECT_GE(std::stod(readoutCeiling(c.value)), c.value) << c.value;
    }
    EXPECT_EQ(readoutCeiling(INFINITY), "inf");
}

TEST(ReadoutText, CountsTakeTheirNounsNumber) {
    EXPECT_EQ(countedText(1, "point", "points"), "1 point");
    EXPECT_EQ(countedText(0, "point", "points"), "0 points");
    EXPECT_EQ(countedText(16, "entry", "entries"), "16 entries");
}

}  // namespace
}  // namespace kelmora
