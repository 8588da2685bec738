// The chart's readout: a part that only a rounding error makes other than zero reads as zero,
// a VSWR of |G| above 1 in words; each marker's entry under its number with the frequency
// to the digits that tell its neighbours apart; each file named once.
#include "chart/readout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "chart/markers.hpp"
#include "chart/trace_names.hpp"

namespace kelmora {
namespace {

TEST(SmithValuePieces, RoundingErrorsReadAsZero) {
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
         "50.00 + j0.000 ohm",
         "VSWR 1.000"},
        {"matched, by its impedance",
         {ValueForm::Impedance, 50.0},
         {50.0, 6.123e-15},
         "50.00 + j0.000 ohm",
         "VSWR 1.000"},
        // Shown where it reaches the last digit: 0.006 ohm beside 50.00.
        {"small reactance",
         {ValueForm::Impedance, 50.0},
         {50.0, 0.006},
         "50.00 + j0.006000 ohm",
         "VSWR 1.000"},
        {"small reflection",
         {ValueForm::Reflection, 50.0},
         {0.0006, 0.0},
         "50.06 + j0.000 ohm",
         "VSWR 1.001"},
        {"mismatched",
         {ValueForm::Impedance, 50.0},
         {25.0, -10.0},
         "25.00 - j10.00 ohm",
         "VSWR 2.105"},
        // A point of negative resistance reflects more than it receives: no VSWR to read.
        {"reflecting more",
         {ValueForm::Impedance, 50.0},
         {-0.5, 30.0},
         "-0.5000 + j30.00 ohm",
         "VSWR |G| > 1"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> pieces = smithValuePieces(c.form, c.value, 50.0);
        ASSERT_EQ(pieces.size(), 2u) << c.name;
        EXPECT_EQ(pieces[0], c.impedance) << c.name;
        EXPECT_EQ(pieces[1], c.match) << c.name;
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
         {"R 50.00 ohm", "X 0.000 ohm", "G 20.00 mS", "B 0.000 mS", "|S11| 0.000",
          "Z angle 0.000 deg"}},
        {{50.0, 0.006},
         {"R 50.00 ohm", "X 0.006000 ohm", "G 20.00 mS", "B 0.000 mS", "|S11| 0.000",
          "Z angle 0.006875 deg"}},
        {{6.123e-15, -50.0},
         {"R 0.000 ohm", "X -50.00 ohm", "G 0.000 mS", "B 20.00 mS", "|S11| 1.000",
          "Z angle -90.00 deg"}},
    };
    for (const Case& c : cases) {
        const std::vector<SweepPoint> points = {{7.1e6, c.z}};
        ChartInput input;
        input.traces = {{"a.s1p", {ValueForm::Impedance, 50.0}, points}};
        const ChartMarker marker{MarkerKind::At, 0, points[0], ""};
        EXPECT_EQ(sweepValuePieces(input, marker, figures), c.lines) << c.z;
    }
}

// The readout's lines as text.
std::string readoutText(const std::vector<ReadoutBlock>& blocks) {
    std::string text;
    for (const ReadoutBlock& block : blocks) {
        for (const TextLine& line : block.lines) text += line.text() + "\n";
    }
    return text;
}

// How often `part` occurs in `text`.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ChartReadout, NumbersEntriesNamesEachFileOnceAndWritesFrequenciesToTheirStep) {
    // Two sweeps of one name in two folders, points 10 kHz apart; markers given out of order.
    std::vector<SweepPoint> points;
    for (int i = 0; i <= 60; ++i) points.push_back({6.8e6 + 1e4 * i, {60.0, 2.0 * i - 60.0}});
    ChartInput input;
    input.traces = {{"/data/meas/2024/a.s1p", {ValueForm::Impedance, 50.0}, points},
                    {"/data/meas/2025/a.s1p", {ValueForm::Impedance, 50.0}, points}};
    input.markers = {{MarkerKind::Last, 1, points.back(), ""},
                     {MarkerKind::Resonance, 0, {7.0812345e6, {60.0, 0.0}}, "series"},
                     {MarkerKind::First, 0, points.front(), ""},
                     {MarkerKind::At, 1, {7.05e6, {60.0, -10.0}}, ""}};
    ReadoutContext context{pictureCanvas(1200, 900), 2000.0, markerOrder(input), {}, {}, {}};
    context.names = shortestUniqueNames({input.traces[0].name, input.traces[1].name});
    const std::string text = readoutText(chartReadout(input, context));
    EXPECT_EQ(occurrences(text, "2024/a.s1p"), 1u) << text;
    EXPECT_EQ(occurrences(text, "2025/a.s1p"), 1u) << text;
    EXPECT_EQ(occurrences(text, "/data/"), 0u) << text;
    EXPECT_NE(text.find("2024/a.s1p  1-2\n2025/a.s1p  3-4\n"), std::string::npos) << text;
    // By trace, then by frequency; the resonance between points 10 kHz apart to 10 kHz.
    for (const char* entry :
         {"1 first 6.8 MHz\n", "2 series 7.08 MHz\n", "3 at 7.05 MHz\n", "4 last 7.4 MHz\n"}) {
        EXPECT_NE(text.find(entry), std::string::npos) << entry << "\nin\n" << text;
    }
    EXPECT_LT(text.find("2 series"), text.find("3 at"));
}

TEST(ChartReadout, SaysWhatTheMarksMeanAndEachCheckPassesOrFails) {
    const std::vector<SweepPoint> points = {{7.0e6, {40.0, -20.0}}, {7.2e6, {75.0, 30.0}}};
    ChartInput input;
    input.traces = {{"a.s1p", {ValueForm::Impedance, 50.0}, points}};
    input.markers = {{MarkerKind::MinVswr, 0, points[0], ""}};
    input.checks = {{Figure::Vswr,
                     Comparison::AtMost,
                     1.5,
                     7e6,
                     7.2e6,
                     "vswr<=1.5@7M:7.2M",
                     {{0, false, true, 7.2e6, 1.9, false, points[1], "worst 1.9 at 7.2 MHz"}}},
                    {Figure::Vswr,
                     Comparison::AtMost,
                     3.0,
                     7e6,
                     7.2e6,
                     "vswr<=3@7M:7.2M",
                     {{0, true, true, 7.2e6, 1.9, false, points[1], "worst 1.9 at 7.2 MHz"}}}};
    ReadoutContext context{pictureCanvas(1200, 900), 2000.0, markerOrder(input), {"a.s1p"}, {}, {}};
    const std::vector<ReadoutBlock> blocks = chartReadout(input, context);
    const std::string text = readoutText(blocks);
    EXPECT_NE(text.find("min VSWR  worst\n"), std::string::npos) << text;
    EXPECT_NE(text.find("FAIL vswr<=1.5@7M:7.2M\nworst 1.9 at 7.2 MHz\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("PASS vswr<=3@7M:7.2M\n"), std::string::npos) << text;
    // Each symbol drawn before its word, the check's patch in the colour of its outcome.
    std::vector<Swatch> swatches;
    for (const ReadoutBlock& block : blocks) {
        for (const TextLine& line : block.lines) {
            for (const TextSpan& span : line.spans) {
                if (span.swatch.kind != SwatchKind::None) swatches.push_back(span.swatch);
            }
        }
    }
    ASSERT_GE(swatches.size(), 5u);
    EXPECT_EQ(swatches[0].shape, markerShape(MarkerKind::MinVswr));
    EXPECT_EQ(swatches[1].shape, WORST_SHAPE);
    EXPECT_EQ(swatches[2].ink.role, InkRole::FailedBand);
    EXPECT_EQ(swatches[3].ink.role, InkRole::Fail);
    EXPECT_EQ(swatches[4].ink.role, InkRole::Band);
}

}  // namespace
}  // namespace kelmora
