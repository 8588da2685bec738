// Sweeps against frequency: traces, spikes, limits and bands where the axes' own labels say
// they belong, a second axis only for a second unit, and logarithmic frequency.
#include "chart/sweep_chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/chart.hpp"
#include "chart_pictures.hpp"

namespace kelmora {
namespace {

using testing::colourNear;
using testing::impedanceSweep;
using testing::Picture;
using testing::renderedPicture;

// Passed to colourNear for pixels of lines. The shading checks in the band test pass 4 instead,
// where a wide tolerance could take a pale shade for white.
inline constexpr int TOLERANCE = 40;

// A labelled tick: where its label sits along the axis and the value the label reads.
struct Labelled {
    // In the drawing's own units: an x for the frequency axis, a y for a value axis.
    double at = 0.0;
    double value = 0.0;
};

// The value a tick label reads, with an SI letter multiplying it ("100k").
double labelValue(const std::string& label) {
    // strtod leaves `end` at the first character it cannot use, which is the multiplier letter or
    // the closing null, so reading *end is valid even for a plain number. "100k" gives 100 with
    // `end` at 'k', then 1e5.
    char* end = nullptr;
    double value = std::strtod(label.c_str(), &end);
    if (*end == 'k') value *= 1e3;
    if (*end == 'M') value *= 1e6;
    if (*end == 'G') value *= 1e9;
    if (*end == 'e') value = std::strtod(label.c_str(), nullptr);  // "1.5e9"
    return value;
}

// The labels of the frequency axis (under the plot) in hertz, using the unit of its title.
std::vector<Labelled> frequencyLabels(const Drawing& drawing) {
    // Stays 1 when no title names kHz, MHz or GHz. The unit is found in a pass of its own because
    // the title may come after the labels in `items`.
    double unit = 1.0;
    for (const DrawItem& item : drawing.items) {
        const auto* text = std::get_if<TextItem>(&item);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (!text || text->text.rfind("Frequency (", 0) != 0) continue;
        if (text->text == "Frequency (kHz)") unit = 1e3;
        if (text->text == "Frequency (MHz)") unit = 1e6;
        if (text->text == "Frequency (GHz)") unit = 1e9;
    }
    std::vector<Labelled> labels;
    // y grows downwards, so the plot's lower edge is its top plus its height and the labels under
    // it have a greater y.
    const double bottom = drawing.sweep.top + drawing.sweep.height;
    for (const DrawItem& item : drawing.items) {
        const auto* text = std::get_if<TextItem>(&item);
        // Being centred tells these labels from those of the value axes, which valueLabels picks
        // out by their left or right alignment.
        if (text && text->ink.role == InkRole::Label && text->align == TextAlign::Centre &&
            text->at.y > bottom) {
            // The label alone is not the frequency: "7.1" under a title in MHz becomes 7.1e6.
            labels.push_back({text->at.x, labelValue(text->text) * unit});
        }
    }
    return labels;
}

// The labels of the left (or right) value axis: their heights and values.
std::vector<Labelled> valueLabels(const Drawing& drawing, bool right) {
    std::vector<Labelled> labels;
    for (const DrawItem& item : drawing.items) {
        const auto* text = std::get_if<TextItem>(&item);
        if (!text || text->ink.role != InkRole::Label) continue;
        // Text beside the left axis ends at the axis and so is right-aligned; text beside the
        // right axis starts there and is left-aligned. The alignment alone decides which axis a
        // label belongs to.
        if (text->align != (right ? TextAlign::Left : TextAlign::Right)) continue;
        // Labels keep the order of `items`. The second-axis test relies on that order running from
        // the least value to the greatest.
        labels.push_back({text->at.y, labelValue(text->text)});
    }
    return labels;
}

// Where `value` lies between the first and last labels, linearly or by logarithm.
double placeBetween(const std::vector<Labelled>& labels, double value, bool logarithmic = false) {
    // Needs at least two labels of different values: front() and back() are undefined on an empty
    // vector, and equal values would divide by zero. Callers that cannot be sure assert the size
    // first.
    const Labelled& a = labels.front();
    const Labelled& b = labels.back();
    const auto f = [logarithmic](double v) { return logarithmic ? std::log10(v) : v; };
    // Works for both directions, since b.at - a.at is simply negative where y falls as the value
    // rises, and it extends past the end labels too. With labels at 7.0e6 and 7.3e6, the value
    // 7.15e6 lands halfway. By logarithm every value must be above zero.
    return a.at + (b.at - a.at) * (f(value) - f(a.value)) / (f(b.value) - f(a.value));
}

// A chart of one impedance trace from 7.0 to 7.3 MHz plotting `figures`.
ChartInput sweepInput(const std::vector<SweepPoint>& points, std::vector<Figure> figures) {
    ChartInput input;
    // The 50.0 is the reference impedance in ohms, on which the expected VSWR and |S11| values of
    // these tests depend.
    input.traces = {{"dipole.s1p", {ValueForm::Impedance, 50.0}, points}};
    input.options.kind = ChartKind::Sweep;
    input.options.figures = std::move(figures);
    return input;
}

TEST(SweepPicture, TraceFollowsItsValuesAgainstTheAxisLabels) {
    // Resistance rises in a straight line with t, so the expected point is known without looking
    // it up in the sweep: t = 0.25 means 45 ohm at 7.075 MHz.
    const auto points =
        impedanceSweep(301, 7.0e6, 7.3e6, [](double t) { return Complex(40.0 + 20.0 * t, 0.0); });
    const Drawing drawing = buildPictureChart(sweepInput(points, {Figure::Resistance}));
    const Picture picture = renderedPicture(drawing);
    const auto across = frequencyLabels(drawing);
    const auto up = valueLabels(drawing, false);
    // Fatal assertions, because front(), back() and placeBetween below must not run on empty
    // vectors.
    ASSERT_GE(across.size(), 4u);
    ASSERT_GE(up.size(), 4u);
    // The end labels sit on the sweep's own ends. This also proves that the title's unit was
    // applied, as the label text by itself reads far less than 7.0e6.
    EXPECT_DOUBLE_EQ(across.front().value, 7.0e6);
    EXPECT_DOUBLE_EQ(across.back().value, 7.3e6);
    for (double t : {0.05, 0.25, 0.5, 0.75, 0.95}) {
        const double x = placeBetween(across, 7.0e6 + 0.3e6 * t);
        const double y = placeBetween(up, 40.0 + 20.0 * t);
        EXPECT_TRUE(colourNear(picture, x, y, 1, inkRgb({InkRole::Trace, 0}), TOLERANCE)) << t;
    }
}

TEST(SweepPicture, SpikeAmongAMillionPointsSurvives) {
    // Far more points than the plot has columns, so the drawing has to thin them, and a single odd
    // point is easily lost if a column keeps just one sample.
    const size_t count = 1000000;
    const size_t spike = 500000;
    // |S11| 0.2 everywhere but 0.5 at one point.
    auto points = impedanceSweep(count, 7.0e6, 7.3e6, [](double) { return Complex(75.0, 0.0); });
    // |S11| is |Z - 50| / |Z + 50|: 25 / 125 = 0.2 for 75 ohm and 100 / 200 = 0.5 for 150 ohm.
    points[spike].value = Complex(150.0, 0.0);
    const Drawing drawing = buildPictureChart(sweepInput(points, {Figure::S11Magnitude}));
    size_t drawn = 0;
    for (const DrawItem& item : drawing.items) {
        const auto* line = std::get_if<PolylineItem>(&item);
        // Summed over all trace polylines, so the bound holds even if the curve is drawn in
        // several pieces.
        if (line && line->stroke.ink.role == InkRole::Trace) drawn += line->points.size();
    }
    // At most four points for each unit of plot width, with two units to spare: a plot 600 wide
    // may hold 2408 points, not a million.
    EXPECT_LE(drawn, size_t(4 * (drawing.sweep.width + 2)));
    const Picture picture = renderedPicture(drawing);
    // Takes the frequency from the point itself, so the check does not depend on how
    // impedanceSweep spaces its points.
    const double x = placeBetween(frequencyLabels(drawing), points[spike].frequencyHz);
    const double y = placeBetween(valueLabels(drawing, false), 0.5);
    EXPECT_TRUE(colourNear(picture, x, y, 2, inkRgb({InkRole::Trace, 0}), TOLERANCE));
}

TEST(SweepPicture, VswrLimitLineAndShadedCheckBand) {
    // A constant 75 ohm is a VSWR of 1.5, which keeps the trace level and below both limits, 1.8
    // and 2.0.
    const auto points =
        impedanceSweep(301, 7.0e6, 7.3e6, [](double) { return Complex(75.0, 0.0); });
    ChartInput input = sweepInput(points, {Figure::Vswr});
    input.vswrLimits = {2.0};
    input.checks = {
        {Figure::Vswr, Comparison::AtMost, 1.8, 7.1e6, 7.2e6, "vswr<=1.8@7.1M:7.2M", {}}};
    const Drawing drawing = buildPictureChart(input);
    const Picture picture = renderedPicture(drawing);
    const auto across = frequencyLabels(drawing);
    const auto up = valueLabels(drawing, false);
    const Rgb limit = inkRgb({InkRole::Limit, 0});
    // The VSWR 2 line runs across the whole plot, dashed: look along a stretch outside the band.
    int onLimit = 0;
    const double limitY = placeBetween(up, 2.0);
    // Forty samples from 7.01 to 7.088 MHz, all left of the band that starts at 7.1 MHz.
    for (double f = 7.01e6; f < 7.09e6; f += 0.002e6) {
        onLimit += colourNear(picture, placeBetween(across, f), limitY, 1, limit, TOLERANCE);
    }
    // Some samples fall in the gaps between dashes, so only more than 15 of the 40 have to hit the
    // line.
    EXPECT_GT(onLimit, 15);
    // The check's limit across its band only.
    const double checkY = placeBetween(up, 1.8);
    // 7.16 MHz is inside the check's band of 7.1 to 7.2 MHz and 7.26 MHz is outside, so a limit
    // drawn across the whole plot would fail the second line.
    EXPECT_TRUE(colourNear(picture, placeBetween(across, 7.16e6), checkY, 1, limit, TOLERANCE));
    EXPECT_FALSE(colourNear(picture, placeBetween(across, 7.26e6), checkY, 1, limit, TOLERANCE));
    // Between grid lines: shaded within the band, white outside it.
    const double gapY = placeBetween(up, 0.5 * (up[0].value + up[1].value));
    const Rgb band = inkRgb({InkRole::Band, 0});
    EXPECT_TRUE(colourNear(picture, placeBetween(across, 7.125e6), gapY, 0, band, 4));
    EXPECT_TRUE(colourNear(picture, placeBetween(across, 7.225e6), gapY, 0, {255, 255, 255}, 4));
}

TEST(SweepDrawing, SecondAxisOnlyForASecondUnitAndTheSecondFigureDashed) {
    const auto points =
        impedanceSweep(51, 7.0e6, 7.3e6, [](double t) { return Complex(50.0, -30.0 + 60.0 * t); });
    const Drawing shared =
        buildPictureChart(sweepInput(points, {Figure::Resistance, Figure::Reactance}));
    // R and X are both in ohms, so one axis serves the two of them.
    EXPECT_FALSE(shared.sweep.hasRightAxis);
    EXPECT_TRUE(valueLabels(shared, true).empty());
    const Drawing twoUnits =
        buildPictureChart(sweepInput(points, {Figure::Vswr, Figure::Reactance}));
    // VSWR is a bare ratio while X is in ohms, so the second figure needs an axis of its own.
    EXPECT_TRUE(twoUnits.sweep.hasRightAxis);
    const auto right = valueLabels(twoUnits, true);
    ASSERT_GE(right.size(), 4u);
    EXPECT_LE(right.front().value, -30.0);  // the labels reach X's least and greatest
    EXPECT_GE(right.back().value, 30.0);
    bool titled = false;
    size_t solid = 0;
    size_t dashed = 0;
    for (const DrawItem& item : twoUnits.items) {
        // The title shows that the right axis belongs to the reactance and not to the VSWR.
        if (const auto* text = std::get_if<TextItem>(&item)) titled |= text->text == "X (ohm)";
        if (const auto* line = std::get_if<PolylineItem>(&item)) {
            // Leaves out grid, axis and other lines, which would upset the count of solid and
            // dashed curves.
            if (line->stroke.ink.role != InkRole::Trace) continue;
            (line->stroke.dash > 0.0 ? dashed : solid) += 1;
        }
    }
    EXPECT_TRUE(titled);
    // One trace with two figures makes two curves, and each must be a single unbroken polyline for
    // these counts to hold.
    EXPECT_EQ(solid, 1u);
    EXPECT_EQ(dashed, 1u);
}

TEST(SweepDrawing, LegendNamesEachFileWithItsLineAndTheFiguresWithTheirs) {
    const auto points =
        impedanceSweep(51, 7.0e6, 7.3e6, [](double) { return Complex(50.0, 10.0); });
    ChartInput input = sweepInput(points, {Figure::Resistance, Figure::Reactance});
    input.traces.push_back({"second.s1p", {ValueForm::Impedance, 50.0}, points});
    // The marker sits on trace 1, so its number is expected after the second file's name and not
    // the first's. Point 17 of 51 is at 7.0 + 0.3 * 17 / 50 = 7.102 MHz, the frequency the readout
    // has to show.
    input.markers = {{MarkerKind::At, 1, points[17], ""}};
    const Drawing drawing = buildPictureChart(input);
    // Two file lines, one line of figures and two lines for the marker. The assertion is fatal
    // because the lines are indexed below.
    ASSERT_GE(drawing.readout.size(), 5u);
    EXPECT_EQ(drawing.readout[0].text(), "dipole.s1p");
    EXPECT_EQ(drawing.readout[1].text(), "second.s1p  1");
    // Each file's line sample is its trace's stroke; the figures' samples solid and dashed.
    const Swatch& second = drawing.readout[1].spans.front().swatch;
    EXPECT_EQ(second.kind, SwatchKind::Line);
    EXPECT_EQ(second.stroke.ink, (Ink{InkRole::Trace, 1}));
    const TextLine& figures = drawing.readout[2];
    ASSERT_EQ(figures.spans.size(), 2u);
    EXPECT_EQ(figures.spans[0].swatch.stroke.dash, 0.0);
    EXPECT_GT(figures.spans[1].swatch.stroke.dash, 0.0);
    std::string text;
    // Joined with newlines so that the search below also proves the marker's values come on the
    // line right after its heading, indented by four spaces.
    for (const TextLine& line : drawing.readout) text += line.text() + "\n";
    EXPECT_NE(text.find("1 at 7.102 MHz\n    R 50.00 ohm  X 10.00 ohm\n"), std::string::npos)
        << text;
}

TEST(SweepDrawing, LogarithmicAxisSpacesDecadesEvenly) {
    std::vector<SweepPoint> points =
        impedanceSweep(200, 1e3, 1e7, [](double t) { return Complex(50.0 + t, 0.0); });
    // Its logarithm would be minus infinity. The point must be dropped without disturbing the
    // axis, and the readout must say so.
    points.push_back({0.0, {50.0, 0.0}});  // no place on a logarithmic axis
    ChartInput input = sweepInput(points, {Figure::Resistance});
    input.options.logFrequency = true;
    // 10 to the power 4.5, about 31.6 kHz: by logarithm exactly midway between 10k and 100k, where
    // a linear placement would be plainly off.
    const double between = std::sqrt(10.0) * 1e4;
    input.markers = {{MarkerKind::At, 0, {between, {50.5, 0.0}}, ""}};
    const Drawing drawing = buildPictureChart(input);
    std::vector<Labelled> across;  // the decades' labels
    for (const Labelled& label : frequencyLabels(drawing)) {
        const double decade = std::log10(label.value);
        // Keeps whole powers of ten only. 20k has a logarithm of about 4.301 and is dropped; the
        // small margin absorbs rounding in log10.
        if (std::fabs(decade - std::round(decade)) < 1e-9) across.push_back(label);
    }
    ASSERT_EQ(across.size(), 5u);                    // 1k, 10k, 100k, 1M, 10M
    EXPECT_GT(frequencyLabels(drawing).size(), 5u);  // and 2 and 5 between them
    const double decade = across[1].at - across[0].at;
    for (size_t i = 1; i < across.size(); ++i) {
        EXPECT_DOUBLE_EQ(across[i].value, across[i - 1].value * 10.0);
        EXPECT_NEAR(across[i].at - across[i - 1].at, decade, 1e-6);
    }
    bool marked = false;
    for (const DrawItem& item : drawing.items) {
        const auto* mark = std::get_if<MarkItem>(&item);
        // Marks beyond the chart's right edge are passed over, since the frequency axis does not
        // govern their x.
        if (mark && mark->at.x < drawing.chart.left + drawing.chart.width) {
            // Measured between the 1k and 10M labels, the marker belongs at (4.5 - 3) / (7 - 3) =
            // 0.375 of the way.
            EXPECT_NEAR(mark->at.x, placeBetween(across, between, true), 1e-6);
            marked = true;
        }
    }
    // Without this the test would pass when no mark was drawn at all.
    EXPECT_TRUE(marked);
    std::string text;
    for (const TextLine& line : drawing.readout) {
        // A note may be wrapped over several indented readout lines. Adding a space after each
        // line and collapsing runs of spaces lets the search find it wherever it was broken.
        for (char c : line.text() + " ") {
            if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;  // as one line
        }
    }
    EXPECT_NE(text.find("note: 1 point at or below 0 left off the log axis"), std::string::npos)
        << text;
}

// Each match solution's sweep through its network, in its trace's colour family with a dash
// of its own; the legend's line samples stroked as the lines are.
TEST(SweepDrawing, EachSolutionsSweepInItsOwnDash) {
    const auto points =
        impedanceSweep(61, 7.0e6, 7.3e6, [](double t) { return Complex(60.0, -40.0 + 80.0 * t); });
    ChartInput input = sweepInput(points, {Figure::Vswr});
    for (int solution : {1, 2}) {
        MatchPath path;
        path.solution = solution;
        path.frequencyHz = 7.15e6;
        path.parts = solution == 1 ? "shunt C 150 pF, series L 620 nH" : "shunt L 2200 nH";
        path.matchedForm = {ValueForm::Impedance, 50.0};
        for (const SweepPoint& point : points) {
            // Factors of 0.9 and 1.0 stand in for the networks' real effect, which this test does
            // not compute; the text in `parts` need not agree with them.
            path.matched.push_back({point.frequencyHz, point.value * (0.8 + 0.1 * solution)});
        }
        input.matchPaths.push_back(path);
    }
    const Drawing drawing = buildPictureChart(input);
    // Indexed by the solution's own number, 1 or 2, so slot 0 is never read.
    std::vector<Stroke> drawn[3];  // by solution
    for (const DrawItem& item : drawing.items) {
        const auto* line = std::get_if<PolylineItem>(&item);
        if (!line || line->stroke.ink.role != InkRole::Match) continue;
        // The ink's index is that of the trace the solution belongs to, here the only one, while
        // its variant carries the solution's number.
        EXPECT_EQ(line->stroke.ink.index, 0);
        // Swept curves have many points; lines of one or two points in the same ink are not taken
        // for them.
        if (line->points.size() > 2) drawn[line->stroke.ink.variant].push_back(line->stroke);
    }
    // Fatal, as front() is called on both lists from here on.
    ASSERT_FALSE(drawn[1].empty());
    ASSERT_FALSE(drawn[2].empty());
    EXPECT_NE(drawn[1].front().dash, drawn[2].front().dash);
    EXPECT_GT(drawn[1].front().dash, 0.0);
    // The legend's sample of each solution is its line's stroke.
    for (int solution : {1, 2}) {
        bool found = false;
        for (const TextLine& line : drawing.readout) {
            const TextSpan& first = line.spans.front();
            // A solution's legend line is recognised by a first span such as "1:", and that same
            // span carries the line sample.
            if (first.text == std::to_string(solution) + ":") {
                found = true;
                EXPECT_EQ(first.swatch.stroke.dash, drawn[solution].front().dash);
            }
        }
        // Guards against a legend with no line for the solution, for which the comparison above
        // would never run.
        EXPECT_TRUE(found) << solution;
    }
}

}  // namespace
}  // namespace kelmora
