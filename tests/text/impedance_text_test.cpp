// Impedances read from R±jX text and written as it.
#include "text/impedance_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace kelmora {
namespace {

// Fixes the grammar of impedance text and the form in which values are written back. Parsing gives
// an optional complex number, empty for refused text, with the resistance as real part and the
// reactance as imaginary part. Writing takes a number of digits and a significant form, applies
// them to each part and sets the reactance's sign between them.
TEST(ImpedanceText, ReadsEveryWrittenForm) {
    struct Case {
        const char* text;
        double r;
        double x;
    };
    // The j may stand before or after the reactance's digits, and either part may be missing,
    // which makes it zero. A sign inside an exponent does not split the parts: "1e+3-j2.5E-2" is
    // 1000 and -0.025.
    const Case cases[] = {
        {"200-100j", 200.0, -100.0}, {"200-j100", 200.0, -100.0},
        {"-5+j3.2", -5.0, 3.2},      {"35-40j", 35.0, -40.0},
        {"50", 50.0, 0.0},           {"j50", 0.0, 50.0},
        {"-j50", 0.0, -50.0},        {"+j50", 0.0, 50.0},
        {"50j", 0.0, 50.0},          {"-50j", 0.0, -50.0},
        {"1e3+2.5e2j", 1e3, 2.5e2},  {"1e+3-j2.5E-2", 1e3, -2.5e-2},
        {".5+j.25", 0.5, 0.25},      {"0", 0.0, 0.0},
        {"25.+j0", 25.0, 0.0},
    };
    for (const Case& c : cases) {
        const std::optional<std::complex<double>> z = parseImpedance(c.text);
        ASSERT_TRUE(z.has_value()) << c.text;
        EXPECT_EQ(z->real(), c.r) << c.text;
        EXPECT_EQ(z->imag(), c.x) << c.text;
    }
}

TEST(ImpedanceText, RefusesEverythingElse) {
    // The j needs digits, appears once and belongs to the second part, so "5+j", "20+j5j" and
    // "j50+20" fail. Blanks, doubled signs, a capital J and numbers beyond a double's range are
    // refused as well.
    const char* refused[] = {
        "",       "j",      "-",         "+",         "200 - 100j", " 50",     "50 ",    "200-100",
        "j50+20", "50j+20", "200+-100j", "200-j-100", "200-100jj",  "200j100", "20+j5j", "J50",
        "50i",    "inf",    "nan+j1",    "1e400",     "5-j1e400",   "0x10",    "1,5",    "50ohm",
        "e5",     "5e",     "5+j",       "200--100j", "--5",
    };
    for (const char* text : refused) EXPECT_FALSE(parseImpedance(text).has_value()) << text;
}

TEST(ImpedanceText, KeepsTheSignOfNegativeZero) {
    const std::optional<std::complex<double>> z = parseImpedance("-0-j0");
    ASSERT_TRUE(z.has_value());
    // The sign bit is tested because -0.0 == 0.0 holds, so an equality check could not notice a
    // lost sign.
    EXPECT_TRUE(std::signbit(z->real()));
    EXPECT_TRUE(std::signbit(z->imag()));
}

TEST(ImpedanceText, WritesEachPartWithTheSignBetween) {
    struct Case {
        std::complex<double> ohms;
        int digits;
        SignificantForm form;
        const char* text;
    };
    constexpr SignificantForm GENERAL = SignificantForm::General;
    constexpr SignificantForm READOUT = SignificantForm::Readout;
    // A part vanishes when it is negligible beside the other, not when it is below the other's
    // last decimal: 0.006 beside 50.00 is still written as 0.006000, while 6.123e-15 becomes zero.
    const Case cases[] = {
        {{73.0, 42.5}, 4, READOUT, "73.00 + j42.50 ohm"},
        {{25.0, -10.0}, 4, READOUT, "25.00 - j10.00 ohm"},
        {{INFINITY, NAN}, 4, READOUT, "inf + jnan ohm"},
        {{71.0, 3.76456}, 5, GENERAL, "71 + j3.7646 ohm"},
        {{25.0, -30.0}, 5, GENERAL, "25 - j30 ohm"},
        {{-5.0, 3.2}, 5, GENERAL, "-5 + j3.2 ohm"},
        {{1e-3, -2e-3}, 5, GENERAL, "0.001 - j0.002 ohm"},
        // A zero reactance, of either sign, follows " + j"; so does one too small to show.
        {{-10.0, -0.0}, 4, READOUT, "-10.00 + j0.000 ohm"},
        {{50.0, 6.123e-15}, 4, READOUT, "50.00 + j0.000 ohm"},
        {{50.0, -6.123e-15}, 5, GENERAL, "50 + j0 ohm"},
        {{1e-16, -50.0}, 4, READOUT, "0.000 - j50.00 ohm"},
        {{50.0, 0.006}, 4, READOUT, "50.00 + j0.006000 ohm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(impedanceText(c.ohms, c.digits, c.form), c.text)
            << c.ohms << " with " << c.digits << " digits";
    }
}

}  // namespace
}  // namespace kelmora
