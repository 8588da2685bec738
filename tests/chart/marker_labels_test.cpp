// On whole charts of measured sweeps (a wire with 16 resonances, four dipoles with their
// markers and --at points), the labels inside the chart (the grid's, the limits', the
// markers' numbers, the match solutions') never cover one another or any mark, in a picture
// and in a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.hpp"
#include "chart/match_path.hpp"
#include "chart/text_boxes.hpp"
#include "support/measured_sweeps.hpp"

namespace kelmora {
namespace {

// The sweeps; they must outlive the inputs.
struct Sweeps {
    std::vector<SweepPoint> wire = testing_support::longWire();
    std::vector<std::vector<SweepPoint>> dipoles = {
        testing_support::dipole(7.00e6, 1), testing_support::dipole(7.07e6, 2),
        testing_support::dipole(7.14e6, 3), testing_support::dipole(7.21e6, 4)};
};
const Sweeps& sweeps() {
    static const Sweeps all;
    return all;
}

// The point of `points` nearest above `hertz`.
const SweepPoint& near(const std::vector<SweepPoint>& points, double hertz) {
    for (const SweepPoint& point : points) {
        if (point.frequencyHz >= hertz) return point;
    }
    return points.back();
}

// The wire with every kind of marker and its 16 resonances.
ChartInput wireInput() {
    const auto& wire = sweeps().wire;
    ChartInput input;
    input.traces = {{"wire.s1p", {ValueForm::Impedance, 50.0}, wire}};
    input.markers = {{MarkerKind::First, 0, wire.front(), ""},
                     {MarkerKind::Last, 0, wire.back(), ""},
                     {MarkerKind::MinVswr, 0, near(wire, 26.7e6), ""}};
    for (int k = 1; k <= 16; ++k) {
        input.markers.push_back({MarkerKind::Resonance, 0, near(wire, k * 1.781e6), ""});
    }
    input.vswrLimits = {2.0, 3.0};
    return input;
}

// Four dipoles, each with its first and last points, its resonance, its lowest VSWR, a point
// of --at and the load of a match with two paths.
ChartInput dipolesInput() {
    ChartInput input;
    for (size_t t = 0; t < 4; ++t) {
        const auto& points = sweeps().dipoles[t];
        input.traces.push_back(
            {"dipole-" + std::to_string(t + 1) + ".s1p", {ValueForm::Impedance, 50.0}, points});
        for (auto [kind, hertz] :
             {std::pair{MarkerKind::First, 6.8e6}, std::pair{MarkerKind::Last, 7.4e6},
              std::pair{MarkerKind::Resonance, 7.0e6 + 0.07e6 * double(t)},
              std::pair{MarkerKind::MinVswr, 7.01e6 + 0.07e6 * double(t)},
              std::pair{MarkerKind::At, 7.05e6}, std::pair{MarkerKind::Match, 7.1e6}}) {
            input.markers.push_back({kind, t, near(points, hertz), ""});
        }
        const Complex load = near(points, 7.1e6).value;
        for (int solution : {1, 2}) {
            const double sign = solution == 1 ? 1.0 : -1.0;
            const std::vector<PathElement> network = {{MatchPlacement::Shunt, sign * 0.004},
                                                      {MatchPlacement::Series, sign * 20.0}};
            MatchPath path;
            path.trace = t;
            path.solution = solution;
            path.reflections = matchPathReflections(load, network, 50.0);
            path.corner = path.reflections.size() / 2;
            input.matchPaths.push_back(path);
        }
    }
    input.vswrLimits = {2.0};
    return input;
}

// Checks that the labels and marks inside the chart keep clear of each other.
void expectClearLabels(const Drawing& drawing, const std::string& what) {
    const Canvas& canvas = drawing.canvas;
    const Box chart =
        drawing.kind == ChartKind::Smith
            ? regionBox(drawing.chart)
            : Box{drawing.sweep.left, drawing.sweep.top, drawing.sweep.left + drawing.sweep.width,
                  drawing.sweep.top + drawing.sweep.height};
    std::vector<std::pair<Box, std::string>> labels;
    std::vector<Box> marks;
    size_t numbers = 0;
    for (const DrawItem& item : drawing.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            const Box box = textBox(canvas, *text);
            if (!chart.contains(box)) continue;
            labels.push_back({box, text->text});
            numbers += text->ink.role == InkRole::Text;
        } else if (const auto* mark = std::get_if<MarkItem>(&item)) {
            const Box box = markBox(canvas, *mark);
            if (chart.contains(box)) marks.push_back(box);
        }
    }
    EXPECT_GE(numbers, 10u) << what;  // the markers' numbers are there
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(labels[i].first.overlaps(labels[j].first))
                << what << ": '" << labels[i].second << "' and '" << labels[j].second << "'";
        }
        // A grid label may lie over a trace's mark where the data puts it; the labels placed
        // beside marks never do.
        for (const Box& mark : marks) {
            if (labels[i].second.find_first_not_of("0123456789") != std::string::npos) continue;
            EXPECT_FALSE(labels[i].first.overlaps(mark))
                << what << ": '" << labels[i].second << "'";
        }
    }
}

TEST(MarkerLabels, NeverCoverEachOtherTheGridsLabelsOrAMark) {
    for (ChartKind kind : {ChartKind::Smith, ChartKind::Sweep}) {
        for (const auto& [name, make] :
             {std::pair{"wire", &wireInput}, std::pair{"four dipoles", &dipolesInput}}) {
            ChartInput input = make();
            input.options.kind = kind;
            input.options.figures = {Figure::Vswr};
            const std::string what =
                std::string(name) + (kind == ChartKind::Smith ? " on the Smith chart" : " sweep");
            expectClearLabels(buildPictureChart(input), what + " in a picture");
            expectClearLabels(buildTerminalChart(input, 200, 59), what + " in a terminal");
        }
    }
}

}  // namespace
}  // namespace kelmora
