#include "chart/sweep_chart.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "chart/chart_layout.hpp"
#include "chart/path_reduction.hpp"
#include "chart/readout.hpp"
#include "chart/sweep_axes.hpp"
#include "text/readout_text.hpp"

namespace kelmora {
namespace {

inline constexpr size_t MAX_FIGURES = 2;

// The smallest and largest of the values taken in.
struct Extremes {
    double low = INFINITY;
    double high = -INFINITY;
    // Takes `value` in when it is finite.
    void take(double value) {
        if (!std::isfinite(value)) return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The extremes, or NaN when no finite value was taken in.
    double lowOrNan() const { return low <= high ? low : NAN; }
    double highOrNan() const { return low <= high ? high : NAN; }
};

// The figures of a sweep, their values at every point and how the axes are shared.
struct SweepData {
    std::vector<Figure> figures;  // one or two
    bool secondOnRight = false;
    std::vector<std::vector<std::vector<double>>> values;  // [trace][figure][point]
    size_t unplaceable = 0;  // points at or below 0 Hz on a logarithmic axis
    size_t missing = 0;      // values that are not finite
    std::vector<std::string> notes;
};

// Whether `figure` is a VSWR, on whose axis the VSWR limits are drawn.
bool isVswr(Figure figure) { return figure == Figure::Vswr || figure == Figure::Vswr50; }

// Whether figure k is on the right axis.
bool onRight(const SweepData& data, size_t k) { return k == 1 && data.secondOnRight; }

// Whether a point at `hertz` can be placed on the frequency axis.
bool placeable(double hertz, bool logarithmic) {
    return std::isfinite(hertz) && (!logarithmic || hertz > 0.0);
}

// The figures to draw, every value of them and the counts the notes give.
SweepData sweepData(const ChartInput& input) {
    const ChartOptions& options = input.options;
    SweepData data;
    data.figures = options.figures;
    if (data.figures.empty()) data.figures.push_back(DEFAULT_SWEEP_FIGURE);
    if (data.figures.size() > MAX_FIGURES) {
        data.figures.resize(MAX_FIGURES);
        data.notes.push_back("only the first two figures are drawn");
    }
    data.secondOnRight = data.figures.size() == MAX_FIGURES &&
                         figureUnit(data.figures[0]) != figureUnit(data.figures[1]);
    for (const ChartTrace& trace : input.traces) {
        auto& traceValues = data.values.emplace_back();
        for (Figure figure : data.figures) {
            std::vector<double>& values = traceValues.emplace_back(
                figureValues(figure, trace.form, trace.points, options.references));
            for (const double value : values) {
                if (!std::isfinite(value)) ++data.missing;
            }
        }
        for (const SweepPoint& point : trace.points) {
            if (std::isfinite(point.frequencyHz) &&
                !placeable(point.frequencyHz, options.logFrequency)) {
                ++data.unplaceable;
            }
        }
    }
    if (data.unplaceable > 0) {
        data.notes.push_back(std::to_string(data.unplaceable) +
                             " points at or below 0 Hz left off the log axis");
    }
    if (data.missing > 0) data.notes.push_back(std::to_string(data.missing) + " values not finite");
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) {
            data.notes.push_back(marker.label + ": no such trace");
        }
    }
    return data;
}

// The value of figure k at a marker.
double markerValue(const ChartInput& input, const SweepData& data, const ChartMarker& marker,
                   size_t k) {
    const ChartTrace& trace = input.traces[marker.trace];
    return figureValueInSweep(data.figures[k], trace.form, trace.points, marker.point,
                              input.options.references);
}

// The title of the figures on one axis: "R (ohm)", or "R, X (ohm)" when two share it.
std::string axisTitle(const ChartInput& input, const std::vector<Figure>& figures) {
    const FigureReferences& references = input.options.references;
    if (figures.size() == 1) return figureTitle(figures[0], references);
    const std::string_view unit = figureUnit(figures[0]);
    std::string title =
        figureLabel(figures[0], references) + ", " + figureLabel(figures[1], references);
    return unit.empty() ? title : title + " (" + std::string(unit) + ")";
}

// The axes: frequencies of all placeable points and markers; on each value axis its
// figures' values, the markers' values and the limits drawn on it.
SweepAxes sweepAxes(const ChartInput& input, const SweepData& data) {
    const bool logarithmic = input.options.logFrequency;
    Extremes frequencies;
    std::array<Extremes, 2> sides;
    std::array<std::vector<Figure>, 2> sideFigures;
    for (size_t k = 0; k < data.figures.size(); ++k) {
        sideFigures[onRight(data, k) ? 1 : 0].push_back(data.figures[k]);
    }
    for (size_t t = 0; t < input.traces.size(); ++t) {
        const auto& points = input.traces[t].points;
        for (size_t i = 0; i < points.size(); ++i) {
            if (!placeable(points[i].frequencyHz, logarithmic)) continue;
            frequencies.take(points[i].frequencyHz);
            for (size_t k = 0; k < data.figures.size(); ++k) {
                sides[onRight(data, k) ? 1 : 0].take(data.values[t][k][i]);
            }
        }
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) continue;
        if (placeable(marker.point.frequencyHz, logarithmic))
            frequencies.take(marker.point.frequencyHz);
        for (size_t k = 0; k < data.figures.size(); ++k) {
            sides[onRight(data, k) ? 1 : 0].take(markerValue(input, data, marker, k));
        }
    }
    for (size_t k = 0; k < data.figures.size(); ++k) {
        Extremes& side = sides[onRight(data, k) ? 1 : 0];
        if (isVswr(data.figures[k])) {
            for (double limit : input.vswrLimits) side.take(limit);
        }
        for (const CheckBand& check : input.checks) {
            if (check.figure == data.figures[k]) side.take(check.limit);
        }
    }
    SweepAxes axes;
    axes.logarithmic = logarithmic;
    axes.frequency = frequencyAxis(frequencies.lowOrNan(), frequencies.highOrNan(), logarithmic);
    axes.left =
        valueAxis(sides[0].lowOrNan(), sides[0].highOrNan(), axisTitle(input, sideFigures[0]));
    axes.hasRightAxis = data.secondOnRight;
    if (axes.hasRightAxis) {
        axes.right =
            valueAxis(sides[1].lowOrNan(), sides[1].highOrNan(), axisTitle(input, sideFigures[1]));
    }
    return axes;
}

// The y of a label for a line at `y`: just above it, or just below when above would leave
// the plot; on a terminal a whole line away, so that the label does not cover the line.
double labelY(const Canvas& canvas, const SweepFrame& frame, double y) {
    const double offset = canvas.textCells ? canvas.lineHeight : 0.6 * canvas.lineHeight;
    const double above = y - offset;
    return above - 0.5 * canvas.lineHeight < frame.top ? y + offset : above;
}

// The x span within the plot of the frequencies from lowHz to highHz; empty when none.
std::pair<double, double> bandSpan(const SweepFrame& frame, double lowHz, double highHz) {
    const double low = std::max(std::min(lowHz, highHz), frame.frequencyHz.low);
    const double high = std::min(std::max(lowHz, highHz), frame.frequencyHz.high);
    if (!(low <= high) || !placeable(low, frame.logarithmic)) return {0.0, -1.0};
    return {sweepX(frame, low), sweepX(frame, high)};
}

// Appends the shading of each check band and its edges.
void addBands(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
              const ChartInput& input) {
    const Stroke edge{Ink{InkRole::Frame, 0}, canvas.gridWidth, canvas.dash, canvas.dashGap};
    for (const CheckBand& check : input.checks) {
        const auto [x0, x1] = bandSpan(frame, check.lowHz, check.highHz);
        if (x1 < x0) continue;
        items.push_back(BoxItem{x0, frame.top, x1 - x0, frame.height, Ink{InkRole::Band, 0}});
        for (double x : {x0, x1}) {
            items.push_back(PolylineItem{{{x, frame.top}, {x, frame.top + frame.height}}, edge});
        }
    }
}

// Appends the limit lines: the VSWR limits across the plot on each VSWR figure's axis and
// each check's limit across its band on its figure's axis, labelled.
void addLimits(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
               const ChartInput& input, const SweepData& data) {
    const Ink ink{InkRole::Limit, 0};
    const Stroke dashed{ink, canvas.gridWidth * 1.5, canvas.dash, canvas.dashGap};
    const Stroke solid{ink, canvas.traceWidth * 0.75};
    const double right = frame.left + frame.width;
    bool vswrDrawn = false;
    for (size_t k = 0; k < data.figures.size(); ++k) {
        if (isVswr(data.figures[k]) && !vswrDrawn) {
            vswrDrawn = true;
            for (double limit : input.vswrLimits) {
                if (!std::isfinite(limit)) continue;
                const double y = sweepY(frame, limit, onRight(data, k));
                items.push_back(PolylineItem{{{frame.left, y}, {right, y}}, dashed});
                items.push_back(TextItem{{right - 0.5 * canvas.charWidth, labelY(canvas, frame, y)},
                                         "VSWR " + compactText(limit),
                                         TextAlign::Right,
                                         ink});
            }
        }
        for (const CheckBand& check : input.checks) {
            if (check.figure != data.figures[k] || !std::isfinite(check.limit)) continue;
            const auto [x0, x1] = bandSpan(frame, check.lowHz, check.highHz);
            if (x1 < x0) continue;
            const double y = sweepY(frame, check.limit, onRight(data, k));
            items.push_back(PolylineItem{{{x0, y}, {x1, y}}, solid});
            items.push_back(TextItem{
                {x0 + 0.5 * canvas.charWidth, labelY(canvas, frame, y)},
                std::string(comparisonSymbol(check.comparison)) + " " + compactText(check.limit),
                TextAlign::Left,
                ink});
        }
    }
}

// Appends every trace's figures, the second dashed.
void addTraces(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
               const ChartInput& input, const SweepData& data) {
    for (size_t t = 0; t < input.traces.size(); ++t) {
        const auto& points = input.traces[t].points;
        for (size_t k = 0; k < data.figures.size(); ++k) {
            const std::vector<double>& values = data.values[t][k];
            const bool right = onRight(data, k);
            ColumnPathReducer reducer;
            for (size_t i = 0; i < points.size(); ++i) {
                const double hertz = points[i].frequencyHz;
                if (!placeable(hertz, frame.logarithmic) || !std::isfinite(values[i])) {
                    reducer.breakPath();
                    continue;
                }
                reducer.add({sweepX(frame, hertz), sweepY(frame, values[i], right)});
            }
            Stroke stroke{Ink{InkRole::Trace, uint8_t(t)}, canvas.traceWidth};
            if (k == 1) {
                stroke.dash = canvas.dash;
                stroke.gap = canvas.dashGap;
            }
            for (std::vector<Point>& line : reducer.finish()) {
                items.push_back(PolylineItem{std::move(line), stroke});
            }
        }
    }
}

// Appends the markers on each figure, each labelled once, at its first figure.
void addMarkers(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                const ChartInput& input, const SweepData& data) {
    LabelPlacer labels(canvas);
    std::vector<std::optional<Point>> labelled;  // the mark each marker's label goes with
    for (const ChartMarker& marker : input.markers) {
        labelled.emplace_back();
        if (marker.trace >= input.traces.size()) continue;
        if (!placeable(marker.point.frequencyHz, frame.logarithmic)) continue;
        const double x = sweepX(frame, marker.point.frequencyHz);
        for (size_t k = 0; k < data.figures.size(); ++k) {
            const double value = markerValue(input, data, marker, k);
            if (!std::isfinite(value)) continue;
            const Point at{x, sweepY(frame, value, onRight(data, k))};
            items.push_back(MarkItem{at, MarkShape::Diamond, canvas.markSize * 1.2,
                                     Ink{InkRole::Marker, uint8_t(marker.trace)}});
            labels.addMark(at);
            if (!labelled.back()) labelled.back() = at;
        }
    }
    const double offset = canvas.textCells ? canvas.lineHeight : 0.6 * canvas.lineHeight;
    for (size_t i = 0; i < input.markers.size(); ++i) {
        if (!labelled[i]) continue;
        const Point at = *labelled[i];
        const double x = at.x + canvas.markSize + 0.5 * canvas.charWidth;
        const Point above{x, labelY(canvas, frame, at.y)};
        // Below, unless that leaves the plot.
        const Point below{x, at.y + offset + 0.5 * canvas.lineHeight > frame.top + frame.height
                                 ? above.y
                                 : at.y + offset};
        const std::string& label = input.markers[i].label;
        items.push_back(TextItem{labels.place(at, above, below, label), label, TextAlign::Left,
                                 Ink{InkRole::Text, 0}});
    }
}

}  // namespace

Drawing buildSweepChart(const ChartInput& input, const Canvas& canvas) {
    Drawing drawing;
    drawing.canvas = canvas;
    drawing.kind = ChartKind::Sweep;
    const SweepData data = sweepData(input);
    const SweepAxes axes = sweepAxes(input, data);

    std::vector<ReadoutBlock> blocks = sweepReadout(input, data.figures, data.notes);
    shortenLines(blocks, size_t(std::max(4.0, canvas.width / canvas.charWidth - 2.0)));
    const PlotMargins margins = sweepMargins(canvas, axes);
    ChartLayout layout = layoutChart(canvas, blocks, ChartShape::Wide, margins);
    const SweepFrame frame = sweepFrame(canvas, layout.chart, margins, axes);
    drawing.sweep = frame;

    if (frame.width >= canvas.charWidth && frame.height >= canvas.lineHeight) {
        addBands(drawing.items, canvas, frame, input);
        addSweepGrid(drawing.items, canvas, frame, axes);
        addLimits(drawing.items, canvas, frame, input, data);
        addTraces(drawing.items, canvas, frame, input, data);
        addMarkers(drawing.items, canvas, frame, input, data);
        addSweepAxes(drawing.items, canvas, frame, margins, axes);
    }
    for (TextItem& text : layout.readout) drawing.items.push_back(std::move(text));
    for (const ReadoutBlock& block : blocks) {
        for (const TextLine& line : block.lines) drawing.readout.push_back(line);
    }
    return drawing;
}

}  // namespace kelmora
