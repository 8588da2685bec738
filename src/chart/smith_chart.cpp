#include "chart/smith_chart.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "chart/chart_layout.hpp"
#include "chart/path_reduction.hpp"
#include "chart/readout.hpp"
#include "chart/smith_geometry.hpp"
#include "chart/smith_grid.hpp"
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
    size_t beyond = 0;     // points beyond it
    size_t missing = 0;    // points without a finite reflection coefficient
};

// Takes `gamma` into account for the chart's extent.
void reach(PlaneTraces& traces, Complex gamma) {
    const double magnitude = std::abs(gamma);
    if (magnitude <= MAX_SMITH_EXTENT) traces.largest = std::max(traces.largest, magnitude);
}

// The reflection coefficients of all traces, markers and match paths, and the extent.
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
                reach(traces, g);
            }
        }
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace < input.traces.size()) {
            reach(traces,
                  reflectionOf(input.traces[marker.trace].form, marker.point.value, input.zo));
        }
    }
    for (const MatchPath& path : input.matchPaths) {
        for (Complex g : path.reflections) reach(traces, g);
    }
    return traces;
}

// The notes the readout ends with.
std::vector<std::string> smithNotes(const ChartInput& input, const PlaneTraces& traces,
                                    double extent) {
    std::vector<std::string> notes;
    if (extent > 1.0) notes.push_back("chart extends to |G| " + readoutNumber(extent, 3));
    if (traces.beyond > 0) {
        notes.push_back(std::to_string(traces.beyond) + " points beyond |G| " +
                        compactText(MAX_SMITH_EXTENT) + " clipped");
    }
    if (traces.missing > 0) {
        notes.push_back(std::to_string(traces.missing) + " points without a value");
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) notes.push_back(marker.label + ": no such trace");
    }
    return notes;
}

// The |G| up to which points are drawn: the extent, and on a unit chart a rounding beyond the
// rim too.
double drawnRadius(const SmithFrame& frame) {
    return frame.extent == 1.0 ? 1.0 + RIM_SLACK : frame.extent;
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

// Appends a mark at `gamma` when it lies within the chart.
void addMark(std::vector<DrawItem>& items, const SmithFrame& frame, Complex gamma, MarkShape shape,
             double size, Ink ink) {
    if (!std::isfinite(gamma.real()) || !std::isfinite(gamma.imag())) return;
    if (std::abs(gamma) > drawnRadius(frame)) return;
    items.push_back(MarkItem{smithPoint(frame, gamma), shape, size, ink});
}

// Appends the match paths, each labelled at its load end.
void addMatchPaths(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                   const std::vector<MatchPath>& paths) {
    const Stroke stroke{Ink{InkRole::Match, 0}, canvas.traceWidth * 0.75, canvas.dash,
                        canvas.dashGap};
    for (const MatchPath& path : paths) {
        std::vector<std::vector<Point>> lines = traceLines(frame, path.reflections);
        for (std::vector<Point>& line : lines)
            items.push_back(PolylineItem{std::move(line), stroke});
        if (path.reflections.empty() || std::abs(path.reflections.front()) > frame.extent) continue;
        const Point at = smithPoint(frame, path.reflections.front());
        items.push_back(TextItem{{at.x + canvas.charWidth, at.y + 0.6 * canvas.lineHeight},
                                 path.label,
                                 TextAlign::Left,
                                 Ink{InkRole::Match, 0}});
    }
}

// Appends each trace, then the marks of its first and last points.
void addTraces(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
               const PlaneTraces& traces) {
    for (size_t t = 0; t < traces.gammas.size(); ++t) {
        const Stroke stroke{Ink{InkRole::Trace, uint8_t(t)}, canvas.traceWidth};
        for (std::vector<Point>& line : traceLines(frame, traces.gammas[t])) {
            items.push_back(PolylineItem{std::move(line), stroke});
        }
    }
    for (size_t t = 0; t < traces.gammas.size(); ++t) {
        const std::vector<Complex>& gammas = traces.gammas[t];
        if (gammas.empty()) continue;
        const Ink ink{InkRole::Marker, uint8_t(t)};
        addMark(items, frame, gammas.front(), MarkShape::Ring, canvas.markSize, ink);
        addMark(items, frame, gammas.back(), MarkShape::Square, canvas.markSize, ink);
    }
}

// Appends the caller's markers, each labelled.
void addMarkers(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                const ChartInput& input) {
    LabelPlacer labels(canvas);
    std::vector<std::optional<Point>> places;
    for (const ChartMarker& marker : input.markers) {
        places.emplace_back();
        if (marker.trace >= input.traces.size()) continue;
        const Complex g =
            reflectionOf(input.traces[marker.trace].form, marker.point.value, input.zo);
        const Ink ink{InkRole::Marker, uint8_t(marker.trace)};
        addMark(items, frame, g, MarkShape::Diamond, canvas.markSize * 1.2, ink);
        if (!std::isfinite(std::abs(g)) || std::abs(g) > frame.extent) continue;
        places.back() = smithPoint(frame, g);
        labels.addMark(*places.back());
    }
    for (size_t i = 0; i < input.markers.size(); ++i) {
        if (!places[i]) continue;
        const Point at = *places[i];
        const double x = at.x + canvas.markSize + canvas.charWidth;
        const double offset = 0.6 * canvas.lineHeight;
        const std::string& label = input.markers[i].label;
        items.push_back(TextItem{labels.place(at, {x, at.y - offset}, {x, at.y + offset}, label),
                                 label, TextAlign::Left, Ink{InkRole::Text, 0}});
    }
}

}  // namespace

Drawing buildSmithChart(const ChartInput& input, const Canvas& canvas) {
    Drawing drawing;
    drawing.canvas = canvas;
    drawing.kind = ChartKind::Smith;
    PlaneTraces traces = planeTraces(input);
    // As far as the points need, and as far as it goes when some are beyond it; the rounding
    // of points on the rim does not count as beyond it.
    const double needed = traces.largest <= 1.0 + RIM_SLACK ? 1.0 : traces.largest;
    const double extent =
        traces.beyond > 0 ? MAX_SMITH_EXTENT : std::clamp(needed, 1.0, MAX_SMITH_EXTENT);

    std::vector<ReadoutBlock> blocks = smithReadout(input, smithNotes(input, traces, extent));
    shortenLines(blocks, size_t(std::max(4.0, canvas.width / canvas.charWidth - 2.0)));
    const PlotMargins margins{LABEL_CHARS * canvas.charWidth, LABEL_CHARS * canvas.charWidth,
                              LABEL_LINES * canvas.lineHeight, LABEL_LINES * canvas.lineHeight};
    ChartLayout layout = layoutChart(canvas, blocks, ChartShape::Square, margins);

    const Region& region = layout.chart;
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
        addMarkers(drawing.items, frame, canvas, input);
    }
    for (TextItem& text : layout.readout) drawing.items.push_back(std::move(text));
    for (const ReadoutBlock& block : blocks) {
        for (const TextLine& line : block.lines) drawing.readout.push_back(line);
    }
    return drawing;
}

}  // namespace kelmora
