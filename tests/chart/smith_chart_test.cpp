// The Smith chart's display list: how far the chart extends, what is clipped and noted, the
// marks of the first and last points, and the readout's values.
#include "chart/smith_chart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart.hpp"

namespace kelmora {
namespace {

// The impedance sweep of the given points.
ChartTrace impedanceTrace(const std::vector<SweepPoint>& points, std::string name = "a.s1p") {
    return {std::move(name), {ValueForm::Impedance, 50.0}, points};
}

// The readout as one text, its lines joined and every run of blanks one blank, so that a
// wrapped line reads as it would unwrapped.
std::string readoutText(const Drawing& drawing) {
    std::string text;
    for (const TextLine& line : drawing.readout) {
        for (char c : line.text() + " ") {
            if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
        }
    }
    return text;
}

// The distance of `p` from the chart's centre in units of reflection.
double reflectionRadius(const SmithFrame& frame, Point p) {
    return std::hypot(p.x - frame.centre.x, p.y - frame.centre.y) / frame.unitRadius;
}

// The polylines of a trace's ink.
std::vector<const PolylineItem*> traceLines(const Drawing& drawing, uint8_t trace) {
    std::vector<const PolylineItem*> lines;
    for (const DrawItem& item : drawing.items) {
        const auto* line = std::get_if<PolylineItem>(&item);
        if (line && line->stroke.ink == Ink{InkRole::Trace, trace}) lines.push_back(line);
    }
    return lines;
}

TEST(SmithExtent, PassivePointsKeepTheUnitChart) {
    // Lossless points lie on the rim, |G| = 1 but for rounding.
    std::vector<SweepPoint> points = {{1e6, {10.0, 0.0}}, {2e6, {500.0, 300.0}}};
    for (int k = -200; k <= 200; ++k) points.push_back({3e6 + k, {0.0, 0.37 * k}});
    ChartInput input;
    input.traces = {impedanceTrace(points)};
    const Drawing drawing = buildPictureChart(input);
    EXPECT_EQ(drawing.smith.extent, 1.0);
    EXPECT_EQ(readoutText(drawing).find("note"), std::string::npos);
    EXPECT_EQ(traceLines(drawing, 0).size(), 1u);  // not cut at the rim
}

TEST(SmithExtent, PointsBeyondTwoAreClippedAtTheEdgeAndNoted) {
    // G = -4 (Z = -30 ohms) then G = 0 (50 ohms): the line enters the chart at |G| = 2.
    const std::vector<SweepPoint> points = {
        {1e6, {-30.0, 0.0}}, {2e6, {50.0, 0.0}}, {3e6, {-30.0, 0.0}}};
    ChartInput input;
    input.traces = {impedanceTrace(points)};
    const Drawing drawing = buildPictureChart(input);
    const SmithFrame& frame = drawing.smith;
    EXPECT_EQ(frame.extent, MAX_SMITH_EXTENT);
    const auto lines = traceLines(drawing, 0);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<Point>& drawn = lines[0]->points;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NEAR(reflectionRadius(frame, drawn.front()), 2.0, 1e-9);
    EXPECT_NEAR(drawn.front().x, frame.centre.x - 2.0 * frame.unitRadius, 1e-9);
    EXPECT_NEAR(reflectionRadius(frame, drawn[1]), 0.0, 1e-9);
    EXPECT_NEAR(reflectionRadius(frame, drawn.back()), 2.0, 1e-9);
    EXPECT_NE(readoutText(drawing).find("note: 2 points beyond |G| 2 clipped"), std::string::npos)
        << readoutText(drawing);
}

TEST(SmithExtent, NoDrawnPointLiesBeyondTheExtent) {
    // A spiral from the centre out to |G| = 3 and back.
    std::vector<SweepPoint> points;
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 400.0;
        const Complex gamma = std::polar(3.0 * std::sin(M_PI * t), 12.0 * t);
        points.push_back({1e6 + i, 50.0 * (1.0 + gamma) / (1.0 - gamma)});
    }
    ChartInput input;
    input.traces = {impedanceTrace(points)};
    const Drawing drawing = buildPictureChart(input);
    ASSERT_EQ(drawing.smith.extent, MAX_SMITH_EXTENT);
    size_t count = 0;
    for (const PolylineItem* line : traceLines(drawing, 0)) {
        for (Point p : line->points) {
            EXPECT_LE(reflectionRadius(drawing.smith, p), MAX_SMITH_EXTENT + 1e-9);
            ++count;
        }
    }
    EXPECT_GT(count, 40u);  // the spiral's turns, each of a few segments
}

TEST(SmithExtent, NegativeResistanceWithinTwoWidensTheChartAndSaysSo) {
    const std::vector<SweepPoint> points = {{1e6, {-10.0, 0.0}}, {2e6, {50.0, 0.0}}};
    ChartInput input;
    input.traces = {impedanceTrace(points)};
    const Drawing drawing = buildPictureChart(input);
    EXPECT_DOUBLE_EQ(drawing.smith.extent, 1.5);  // |(-10 - 50)/(-10 + 50)|
    EXPECT_NE(readoutText(drawing).find("note: chart extends to |G| 1.500"), std::string::npos);
}

TEST(SmithExtent, PointsJustBeyondTheRimAreDrawnWithoutShrinkingTheChart) {
    // A calibration leaves |G| 1.0011 at the sweep's end: drawn just outside the rim.
    const Complex g = std::polar(1.0011, 0.3);
    const std::vector<SweepPoint> points = {{1e6, {50.0, 0.0}},
                                            {2e6, 50.0 * (1.0 + g) / (1.0 - g)}};
    ChartInput input;
    input.traces = {impedanceTrace(points)};
    const Drawing drawing = buildPictureChart(input);
    EXPECT_EQ(drawing.smith.extent, 1.0);
    const auto lines = traceLines(drawing, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(reflectionRadius(drawing.smith, lines[0]->points.back()), 1.0011, 1e-9);
    // Rounded up, so that the bound is never understated.
    EXPECT_NE(readoutText(drawing).find("note: 1 point beyond the rim, |G| up to 1.002"),
              std::string::npos)
        << readoutText(drawing);
}

TEST(SmithMarks, EachKindOfMarkerHasItsSymbolInItsTracesColour) {
    const std::vector<SweepPoint> points = {
        {7.0e6, {73.0, 42.5}}, {7.1e6, {60.0, 0.0}}, {7.3e6, {25.0, -10.0}}};
    ChartInput input;
    input.traces = {impedanceTrace(points), impedanceTrace(points, "b.s1p")};
    input.markers = {
        {MarkerKind::First, 0, points[0], ""},   {MarkerKind::Last, 0, points[2], ""},
        {MarkerKind::MinVswr, 1, points[1], ""}, {MarkerKind::Resonance, 1, points[1], "series"},
        {MarkerKind::At, 1, points[2], ""},      {MarkerKind::Match, 1, points[0], ""}};
    const Drawing drawing = buildPictureChart(input);
    std::vector<const MarkItem*> marks;
    for (const DrawItem& item : drawing.items) {
        const auto* mark = std::get_if<MarkItem>(&item);
        // The chart's marks, not the readout's symbols.
        if (mark && mark->at.x < drawing.chart.left + drawing.chart.width) marks.push_back(mark);
    }
    ASSERT_EQ(marks.size(), 6u);
    // In the order they are numbered: by trace, then by frequency.
    const MarkShape shapes[] = {MarkShape::Ring,         MarkShape::Square,  MarkShape::Cross,
                                MarkShape::TriangleDown, MarkShape::Diamond, MarkShape::Plus};
    for (size_t k = 0; k < marks.size(); ++k) EXPECT_EQ(marks[k]->shape, shapes[k]) << k;
    std::vector<MarkShape> distinct(std::begin(shapes), std::end(shapes));
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const Complex firstGamma = (Complex(73.0, 42.5) - 50.0) / (Complex(73.0, 42.5) + 50.0);
    const SmithFrame& f = drawing.smith;
    EXPECT_EQ(marks[0]->ink, (Ink{InkRole::Marker, 0}));
    EXPECT_NEAR(marks[0]->at.x, f.centre.x + f.unitRadius * firstGamma.real(), 1e-9);
    EXPECT_NEAR(marks[0]->at.y, f.centre.y - f.unitRadius * firstGamma.imag(), 1e-9);
    EXPECT_EQ(marks[3]->ink, (Ink{InkRole::Marker, 1}));
}

TEST(SmithReadout, GivesEachMarkersNumberFrequencyImpedanceAndVswr) {
    const std::vector<SweepPoint> points = {
        {7.0e6, {73.0, 42.5}}, {7.1e6, {60.0, 0.0}}, {7.3e6, {25.0, -10.0}}};
    ChartInput input;
    input.traces = {impedanceTrace(points, "dipole.s1p")};
    input.markers = {{MarkerKind::First, 0, points[0], ""},
                     {MarkerKind::MinVswr, 0, points[1], ""},
                     {MarkerKind::Last, 0, points[2], ""},
                     {MarkerKind::At, 5, points[1], ""}};
    const Drawing drawing = buildPictureChart(input);
    const std::string text = readoutText(drawing);
    for (const std::string& expected : {std::string("1 first 7 MHz 73.00 + j42.50 ohm VSWR 2.181"),
                                        std::string("2 min 7.1 MHz 60.00 + j0.000 ohm VSWR 1.200"),
                                        std::string("3 last 7.3 MHz 25.00 - j10.00 ohm VSWR 2.105"),
                                        std::string("note: at marker: no such trace")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << "missing:\n"
                                                          << expected << "\nin:\n"
                                                          << text;
    }
    // One file: named in the title, not in the readout.
    EXPECT_EQ(text.find("dipole.s1p"), std::string::npos) << text;
}

TEST(SmithReadout, TraceWithoutPointsSaysSo) {
    ChartInput input;
    input.traces = {impedanceTrace({}, "empty.s1p")};
    const Drawing drawing = buildPictureChart(input);
    EXPECT_NE(readoutText(drawing).find("note: empty.s1p has no points"), std::string::npos)
        << readoutText(drawing);
}

TEST(SmithReadout, ValuesWithoutAFiniteReflectionAreCountedNotDrawn) {
    const std::vector<SweepPoint> points = {
        {1e6, {50.0, 0.0}}, {2e6, {NAN, 0.0}}, {3e6, {100.0, 0.0}}, {4e6, {25.0, 0.0}}};
    ChartInput input;
    input.traces = {impedanceTrace(points)};
    const Drawing drawing = buildPictureChart(input);
    EXPECT_NE(readoutText(drawing).find("note: 1 point without a value"), std::string::npos);
    const auto lines = traceLines(drawing, 0);
    ASSERT_EQ(lines.size(), 2u);  // broken where the value is missing
    EXPECT_EQ(lines[0]->points.size(), 1u);
    EXPECT_EQ(lines[1]->points.size(), 2u);
}

}  // namespace
}  // namespace kelmora
