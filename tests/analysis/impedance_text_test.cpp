// Impedances read from R±jX text.
#include "analysis/impedance_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora {
namespace {

TEST(ImpedanceText, ReadsEveryWrittenForm) {
    struct Case {
        const char* text;
        double r;
        double x;
    };
    // The j may come before or after its number, and a missing part reads as 0. The sign in
    // "1e+3-j2.5E-2" after the e belongs to the exponent and does not start the reactance.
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
        const std::optional<Complex> z = parseImpedance(c.text);
        ASSERT_TRUE(z.has_value()) << c.text;
        EXPECT_EQ(z->real(), c.r) << c.text;
        EXPECT_EQ(z->imag(), c.x) << c.text;
    }
}

TEST(ImpedanceText, RefusesEverythingElse) {
    // The whole text has to match: blanks, a unit, a second sign, two real parts, the reactance
    // written first, a bare j and values beyond the range of a double are all refused.
    const char* refused[] = {
        "",       "j",      "-",         "+",         "200 - 100j", " 50",     "50 ",    "200-100",
        "j50+20", "50j+20", "200+-100j", "200-j-100", "200-100jj",  "200j100", "20+j5j", "J50",
        "50i",    "inf",    "nan+j1",    "1e400",     "5-j1e400",   "0x10",    "1,5",    "50ohm",
        "e5",     "5e",     "5+j",       "200--100j", "--5",
    };
    for (const char* text : refused) EXPECT_FALSE(parseImpedance(text).has_value()) << text;
}

TEST(ImpedanceText, KeepsTheSignOfNegativeZero) {
    const std::optional<Complex> z = parseImpedance("-0-j0");
    ASSERT_TRUE(z.has_value());
    // Compares sign bits because -0.0 == 0.0 holds, so an equality check would not notice a lost
    // sign.
    EXPECT_TRUE(std::signbit(z->real()));
    EXPECT_TRUE(std::signbit(z->imag()));
}

}  // namespace
}  // namespace kelmora
