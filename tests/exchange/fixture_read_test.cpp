// A fixture's file: two-port S in any format against its references, Z and Y (version 1
// normalised) turned into S, and the files that are not a fixture refused with their line.
#include "exchange/fixture_read.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace kelmora {
namespace {

constexpr double PI = std::numbers::pi;

FixtureReading readText(std::string_view text, std::string_view name = "fix.s2p") {
    MemoryLines lines(text);
    return readFixture(lines, text, name);
}

TEST(FixtureRead, SParametersAsWrittenAgainstTheirReferences) {
    const FixtureReading r = readText(
        "! fixture\n# MHz S MA R 75\n"
        "1 0.1 90 0.9 -10 0.8 -20 0.2 180\n"
        "2 0.2 0 0.5 0 0.5 0\n"
        "  0.3 45\n");
    ASSERT_EQ(r.fault, FixtureFault::None);
    EXPECT_EQ(r.fixture.reference, (std::array{75.0, 75.0}));
    ASSERT_EQ(r.fixture.points.size(), 2u);
    EXPECT_EQ(r.fixture.points[0].frequencyHz, 1e6);
    const TwoPortMatrix& s = r.fixture.points[0].s;
    EXPECT_LT(std::abs(s[P11] - Complex(0.0, 0.1)), 1e-16);
    EXPECT_LT(std::abs(s[P21] - std::polar(0.9, -10.0 * PI / 180.0)), 1e-16);
    EXPECT_LT(std::abs(s[P12] - std::polar(0.8, -20.0 * PI / 180.0)), 1e-16);
    EXPECT_LT(std::abs(s[P22] - Complex(-0.2, 0.0)), 1e-16);
    EXPECT_LT(std::abs(r.fixture.points[1].s[P22] - std::polar(0.3, PI / 4.0)), 1e-16);
}

TEST(FixtureRead, ImpedancesAndAdmittancesBecomeS) {
    // A series resistor of 50 ohms between 50-ohm ports: S11 = S22 = 1/3, S21 = S12 = 2/3.
    // Its Z matrix does not exist; a 100-ohm shunt resistor's does: S11 = S22 = -1/5, S21 =
    // S12 = 4/5; its Y matrix does not.
    const FixtureReading z = readText("# Hz Z RI R 50\n1e6 2 0 2 0 2 0 2 0\n");
    const FixtureReading y = readText("# Hz Y RI R 50\n1e6 1 0 -1 0 -1 0 1 0\n");
    ASSERT_EQ(z.fault, FixtureFault::None);
    ASSERT_EQ(y.fault, FixtureFault::None);
    const TwoPortMatrix shunt = {Complex(-0.2), Complex(0.8), Complex(0.8), Complex(-0.2)};
    const TwoPortMatrix series = {Complex(1.0 / 3.0), Complex(2.0 / 3.0), Complex(2.0 / 3.0),
                                  Complex(1.0 / 3.0)};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LT(std::abs(z.fixture.points[0].s[i] - shunt[i]), 1e-15) << i;
        EXPECT_LT(std::abs(y.fixture.points[0].s[i] - series[i]), 1e-15) << i;
    }
}

TEST(FixtureRead, WhatIsNoFixtureIsRefusedWithItsLine) {
    struct Case {
        const char* text;
        const char* name;
        FixtureFault fault;
        int line;
    };
    for (const Case& c : {
             Case{"! one port\n# MHz S RI R 50\n1 0.1 0.2\n", "fix.s1p", FixtureFault::OnePort, 3},
             Case{"# MHz S RI R 50\n\n1 0.1 0.2\n2 0.1 0.2\n", "fix.dat", FixtureFault::OnePort, 3},
             Case{"TITLE\n", "fix.dat", FixtureFault::NotTouchstone, 1},
             Case{"# MHz S RI R 50\n1 0.1 0.2 x 0 0 0 0 0\n", "fix.s2p", FixtureFault::Unreadable,
                  2},
             Case{"# MHz S RI R 50\n! nothing\n", "fix.s2p", FixtureFault::Unreadable, 0},
         }) {
        const FixtureReading r = readText(c.text, c.name);
        EXPECT_EQ(r.fault, c.fault) << c.text;
        if (c.line > 0) {
            EXPECT_EQ(r.line, c.line) << c.text;
        }
    }
    EXPECT_EQ(readText("# MHz S RI R 50\n1 0.1 0.2 x 0 0 0 0 0\n").status,
              ReadStatus::TouchstoneWord);
}

}  // namespace
}  // namespace kelmora
