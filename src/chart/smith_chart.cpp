#include "chart/smith_chart.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "chart/chart_layout.hpp"
#include "chart/label_placer.hpp"
#include "chart/markers.hpp"
#include "chart/path_reduction.hpp"
#include "chart/readout.hpp"
#include "chart/smith_geometry.hpp"
#include "chart/smith_grid.hpp"
#include "chart/styles.hpp"
#include "chart/text_boxes.hpp"
#include "chart/trace_names.hpp"
#include "smith/smith_plane.hpp"
#include "text/readout_text.hpp"

namespace kelmora {
namespace {

inline constexpr double LABEL_CHARS = 6.0;     // room for a rim label ("-j0.5") either side
inline constexpr double LABEL_LINES = 1.2;     // above and below the rim
inline constexpr double MIN_UNIT_LINES = 1.0;  // a chart smaller than this is not drawn
inline constexpr double RIM_SLACK = 1e-9;      // |G| this little above 1 is on the rim

// The reflection coefficients of every trace against zo, and what they show.
struct PlaneTraces {
    std::vector<std::vector<Complex>> gammas;
    double largest = 0.0;  // the largest |G| within MAX_SMITH_EXTENT
    size_t outside = 0;    // points beyond the rim within MAX_SMITH_EXTENT
    size_t beyond = 0;     // points beyond MAX_SMITH_EXTENT
    size_t missing = 0;    // points without a finite reflection coefficient
};

// Takes `gamma` into account for the chart's extent.
void reach(PlaneTraces& traces, Complex gamma) {
    const double magnitude = std::abs(gamma);
    if (magnitude <= MAX_SMITH_EXTENT) traces.largest = std::max(traces.largest, magnitude);
}

// The reflection coefficient of a point of trace `trace`.
Complex reflectionAt(const ChartInput& input, size_t trace, const SweepPoint& point) {
    return reflectionOf(input.traces[trace].form, point.value, input.zo);
}

// The reflection coefficients of all traces, markers, worst points and match paths.
PlaneTraces planeTraces(const ChartInput& input) {
    PlaneTraces traces;
    for (const ChartTrace& trace : input.traces) {
        std::vector<Complex>& gammas = traces.gammas.emplace_back();
        gammas.reserve(trace.points.size());
        for (const SweepPoint& point : trace.points) {
            const Complex g = reflectionOf(trace.form, point.value, input.zo);
            gammas.push_back(g);
            if (!std::isfinite(g.real()) || !std::isfinite(g.imag())) {
                ++traces.missing;
            } else if (std::abs(g) > MAX_SMITH_EXTENT) {
                ++traces.beyond;
            } else {
                traces.outside += std::abs(g) > 1.0 + RIM_SLACK ? 1 : 0;
                reach(traces, g);
            }
        }
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace < input.traces.size()) {
            reach(traces, reflectionAt(input, marker.trace, marker.point));
        }
    }
    for (const MatchPath& path : input.matchPaths) {
        for (Complex g : path.reflections) reach(traces, g);
    }
    return traces;
}

// The extent of the chart: the unit chart while every point lies within RIM_ROOM of the rim,
// else as far as the points need and as far as it goes when some are beyond it.
double chartExtent(const PlaneTraces& traces) {
    if (traces.beyond > 0) return MAX_SMITH_EXTENT;
    if (traces.largest <= 1.0 + RIM_ROOM) return 1.0;
    return std::min(traces.largest, MAX_SMITH_EXTENT);
}

// The notes the readout gives.
std::vector<std::string> smithNotes(const ChartInput& input, const PlaneTraces& traces,
                                    double extent) {
    std::vector<std::string> notes;
    if (extent > 1.0) {
        notes.push_back("chart extends to |G| " + readoutCeiling(extent));
    } else if (traces.outside > 0) {
        notes.push_back(countedText(traces.outside, "point", "points") +
                        " beyond the rim, |G| up to " + readoutCeiling(traces.largest));
    }
    if (traces.beyond > 0) {
        notes.push_back(countedText(traces.beyond, "point", "points") + " beyond |G| " +
                        compactText(MAX_SMITH_EXTENT) + " clipped");
    }
    if (traces.missing > 0) {
        notes.push_back(countedText(traces.missing, "point", "points") + " without a value");
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) {
            notes.push_back(markerEntryWord(marker) + " marker: no such trace");
        }
    }
    return notes;
}

// The |G| up to which points are drawn: the extent, and on a unit chart the room beyond the
// rim.
double drawnRadius(const SmithFrame& frame) {
    return frame.extent == 1.0 ? 1.0 + RIM_ROOM : frame.extent;
}

// Whether `gamma` is drawn on the chart.
bool onChart(const SmithFrame& frame, Complex gamma) {
    return std::isfinite(gamma.real()) && std::isfinite(gamma.imag()) &&
           std::abs(gamma) <= drawnRadius(frame);
}

// The points of one trace as lines within the chart's disc.
std::vector<std::vector<Point>> traceLines(const SmithFrame& frame,
                                           const std::vector<Complex>& gammas) {
    PlanePathReducer reducer;
    const double radius = drawnRadius(frame);
    bool havePrevious = false;
    Complex previous;
    for (Complex g : gammas) {
        if (!std::isfinite(g.real()) || !std::isfinite(g.imag())) {
            reducer.breakPath();
            havePrevious = false;
            continue;
        }
        if (!havePrevious) {
            if (std::abs(g) <= radius) reducer.add(smithPoint(frame, g));
        } else if (const auto span = spanWithinDisc(previous, g, radius)) {
            const Complex step = g - previous;
            if (span->first > 0.0) {
                reducer.breakPath();
                reducer.add(smithPoint(frame, previous + span->first * step));
            }
            reducer.add(smithPoint(frame, previous + span->second * step));
            if (span->second < 1.0) reducer.breakPath();
        } else {
            reducer.breakPath();
        }
        previous = g;
        havePrevious = true;
    }
    return reducer.finish();
}

// Appends the match paths, each in its solution's stroke.
void addMatchPaths(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                   const std::vector<MatchPath>& paths) {
    for (const MatchPath& path : paths) {
        const Stroke stroke = matchStroke(canvas, path.trace, path.solution);
        for (std::vector<Point>& line : traceLines(frame, path.reflections)) {
            items.push_back(PolylineItem{std::move(line), stroke});
        }
    }
}

// Appends each trace.
void addTraces(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
               const PlaneTraces& traces) {
    for (size_t t = 0; t < traces.gammas.size(); ++t) {
        const Stroke stroke = traceStroke(canvas, t, 0);
        for (std::vector<Point>& line : traceLines(frame, traces.gammas[t])) {
            items.push_back(PolylineItem{std::move(line), stroke});
        }
    }
}

// Appends the markers' marks in the order they are numbered, and the checks' worst points.
// Returns where each numbered marker's mark is, if it is drawn.
std::vector<std::optional<Point>> addMarks(std::vector<DrawItem>& items, const SmithFrame& frame,
                                           const Canvas& canvas, const ChartInput& input,
                                           const std::vector<size_t>& order) {
    std::vector<std::optional<Point>> places;
    for (size_t i : order) {
        const ChartMarker& marker = input.markers[i];
        const Complex g = reflectionAt(input, marker.trace, marker.point);
        places.emplace_back();
        if (!onChart(frame, g)) continue;
        places.back() = smithPoint(frame, g);
        items.push_back(MarkItem{*places.back(), markerShape(marker.kind), canvas.markSize,
                                 Ink{InkRole::Marker, uint8_t(marker.trace)}});
    }
    for (const CheckBand& check : input.checks) {
        for (const CheckVerdict& verdict : check.verdicts) {
            if (!verdict.worstPoint || verdict.trace >= input.traces.size()) continue;
            const Complex g = reflectionAt(input, verdict.trace, *verdict.worstPoint);
            if (!onChart(frame, g)) continue;
            items.push_back(MarkItem{smithPoint(frame, g), WORST_SHAPE, canvas.markSize,
                                     Ink{verdict.pass ? InkRole::Pass : InkRole::Fail, 0}});
        }
    }
    return places;
}

// Appends the labels: each match solution's number at its corner, then each marker's number,
// clear of the grid's labels, of every mark and of each other.
void addLabels(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
               const Region& bounds, const ChartInput& input,
               const std::vector<std::optional<Point>>& places) {
    LabelPlacer placer(canvas, regionBox(bounds));
    placer.avoidItems(items);
    std::vector<DrawItem> labels;
    const auto add = [&labels](const std::optional<PlacedLabel>& placed) {
        if (!placed) return;
        if (placed->leader) labels.push_back(*placed->leader);
        labels.push_back(placed->text);
    };
    for (const MatchPath& path : input.matchPaths) {
        if (path.corner >= path.reflections.size()) continue;
        const Complex g = path.reflections[path.corner];
        if (!onChart(frame, g)) continue;
        add(placer.place(smithPoint(frame, g), canvas.traceWidth, std::to_string(path.solution),
                         Ink{InkRole::Match, uint8_t(path.trace), uint8_t(path.solution)}));
    }
    for (size_t k = 0; k < places.size(); ++k) {
        if (!places[k]) continue;
        add(placer.place(*places[k], canvas.markSize, std::to_string(k + 1),
                         Ink{InkRole::Text, 0}));
    }
    for (DrawItem& label : labels) items.push_back(std::move(label));
}

}  // namespace

Drawing buildSmithChart(const ChartInput& input, const Canvas& canvas) {
    Drawing drawing;
    drawing.canvas = canvas;
    drawing.kind = ChartKind::Smith;
    const PlaneTraces traces = planeTraces(input);
    const double extent = chartExtent(traces);

    ReadoutContext context{canvas, 0.0, markerOrder(input), {}, smithNotes(input, traces, extent),
                           {}};
    std::vector<std::string> names;
    for (const ChartTrace& trace : input.traces) names.push_back(trace.name);
    context.names = shortestUniqueNames(names);
    const std::vector<std::string> title = chartTitle(input, context);

    const PlotMargins margins{LABEL_CHARS * canvas.charWidth, LABEL_CHARS * canvas.charWidth,
                              LABEL_LINES * canvas.lineHeight, LABEL_LINES * canvas.lineHeight};
    const ChartPlan plan = planChart(canvas, ChartShape::Square, title.size(), margins);
    context.width = readoutWidth(canvas, plan);
    drawing.title = plan.title;
    drawing.chart = plan.chart;
    drawing.panel = plan.panel;
    drawing.panelBeside = plan.beside;

    const Region& region = plan.chart;
    const double side = std::min(region.width - margins.left - margins.right,
                                 region.height - margins.top - margins.bottom);
    SmithFrame& frame = drawing.smith;
    frame.centre = {region.left + 0.5 * region.width, region.top + 0.5 * region.height};
    if (canvas.textCells) {
        // The centre on a dot, so that the chart is symmetric on the terminal's grid.
        frame.centre = {std::floor(frame.centre.x) + 0.5, std::floor(frame.centre.y) + 0.5};
    }
    frame.unitRadius = std::max(0.0, 0.5 * side / extent);
    frame.extent = extent;

    if (frame.unitRadius >= MIN_UNIT_LINES * canvas.lineHeight) {
        addSmithGrid(drawing.items, frame, canvas, input.options.admittanceGrid);
        addVswrCircles(drawing.items, frame, canvas, input.vswrLimits);
        addMatchPaths(drawing.items, frame, canvas, input.matchPaths);
        addTraces(drawing.items, frame, canvas, traces);
        const auto places = addMarks(drawing.items, frame, canvas, input, context.order);
        addLabels(drawing.items, frame, canvas, region, input, places);
    }
    addTitle(drawing.items, canvas, plan, title);
    PlacedReadout readout = placeReadout(canvas, plan, chartReadout(input, context));
    for (DrawItem& item : readout.items) drawing.items.push_back(std::move(item));
    drawing.readout = std::move(readout.shown);
    drawing.entriesLeftOut = readout.entriesLeftOut;
    return drawing;
}

}  // namespace kelmora
