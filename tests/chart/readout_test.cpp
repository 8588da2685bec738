// The values of a point in the chart's readout: a part that only a rounding error makes other
// than zero reads as zero, everything else as it is.
#include "chart/readout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kelmora {
namespace {

TEST(SmithValueLines, RoundingErrorsReadAsZero) {
    struct Case {
        const char* name;
        SweepForm form;
        Complex value;
        const char* impedance;
        const char* match;
    };
    // A matched point given as magnitude and angle: 1e-16 at 90 degrees leaves a reflection
    // of 6.1e-33 + j1e-16, and an impedance 50 + j1e-14.
    const Complex polar = std::polar(1e-16, std::numbers::pi / 2.0);
    const Case cases[] = {
        {"matched, from its reflection",
         {ValueForm::Reflection, 50.0},
         polar,
         "   50.00 + j0.000 ohm",
         "   |G| 0.000  VSWR 1.000"},
        {"matched, by its impedance",
         {ValueForm::Impedance, 50.0},
         {50.0, 6.123e-15},
         "   50.00 + j0.000 ohm",
         "   |G| 0.000  VSWR 1.000"},
        // Shown where they reach the last digit: 0.006 ohm beside 50.00, |G| 0.0006 beside 1;
        // the |G| of 50 + j0.006, 6e-5, does not.
        {"small reactance",
         {ValueForm::Impedance, 50.0},
         {50.0, 0.006},
         "   50.00 + j0.006000 ohm",
         "   |G| 0.000  VSWR 1.000"},
        {"small reflection",
         {ValueForm::Reflection, 50.0},
         {0.0006, 0.0},
         "   50.06 + j0.000 ohm",
         "   |G| 0.0006000  VSWR 1.001"},
        {"mismatched",
         {ValueForm::Impedance, 50.0},
         {25.0, -10.0},
         "   25.00 - j10.00 ohm",
         "   |G| 0.3559  VSWR 2.105"},
    };
    for (const Case& c : cases) {
        const std::vector<TextLine> lines = smithValueLines(c.form, c.value, 50.0);
        ASSERT_EQ(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[0].text, c.impedance) << c.name;
        EXPECT_EQ(lines[1].text, c.match) << c.name;
    }
}

// The marker's figures of a sweep chart: R and X as the parts of Z, G and B as those of Y,
// |S11| against its scale of 1; the other figures as they are. Each part against its own
// partner: 0.006 ohm shows beside 50.00 ohm, the 0.0024 mS it makes does not beside 20.00 mS.
TEST(SweepReadout, MarkerFiguresReadRoundingErrorsAsZero) {
    const Figure figures[] = {Figure::Resistance,  Figure::Reactance,    Figure::Conductance,
                              Figure::Susceptance, Figure::S11Magnitude, Figure::ZAngle};
    struct Case {
        Complex z;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{50.0, 6.123e-15},
         {"   R 50.00 ohm", "   X 0.000 ohm", "   G 20.00 mS", "   B 0.000 mS", "   |S11| 0.000",
          "   Z angle 0.000 deg"}},
        {{50.0, 0.006},
         {"   R 50.00 ohm", "   X 0.006000 ohm", "   G 20.00 mS", "   B 0.000 mS", "   |S11| 0.000",
          "   Z angle 0.006875 deg"}},
        {{6.123e-15, -50.0},
         {"   R 0.000 ohm", "   X -50.00 ohm", "   G 0.000 mS", "   B 20.00 mS", "   |S11| 1.000",
          "   Z angle -90.00 deg"}},
    };
    for (const Case& c : cases) {
        const std::vector<SweepPoint> points = {{7.1e6, c.z}};
        ChartInput input;
        input.traces = {{"a.s1p", {ValueForm::Impedance, 50.0}, points}};
        input.markers = {{"m", 0, points[0]}};
        const std::vector<ReadoutBlock> blocks = sweepReadout(input, figures, {});
        ASSERT_EQ(blocks.size(), 2u);  // the legend, the marker
        const std::vector<TextLine>& lines = blocks[1].lines;
        ASSERT_EQ(lines.size(), c.lines.size() + 1) << c.z;
        for (size_t k = 0; k < c.lines.size(); ++k) {
            EXPECT_EQ(lines[k + 1].text, c.lines[k]) << c.z;
        }
    }
}

}  // namespace
}  // namespace kelmora
