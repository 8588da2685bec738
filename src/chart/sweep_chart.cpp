#include "chart/sweep_chart.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "chart/chart_layout.hpp"
#include "chart/label_placer.hpp"
#include "chart/markers.hpp"
#include "chart/path_reduction.hpp"
#include "chart/readout.hpp"
#include "chart/styles.hpp"
#include "chart/sweep_axes.hpp"
#include "chart/sweep_scale.hpp"
#include "chart/text_boxes.hpp"
#include "chart/trace_names.hpp"
#include "text/readout_text.hpp"

namespace kelmora {
namespace {

// The figures of a sweep, their values at every point and how the axes are shared.
struct SweepData {
    std::vector<Figure> figures;  // one or two
    bool secondOnRight = false;
    std::vector<std::vector<std::vector<double>>> values;   // [trace][figure][point]
    std::vector<std::vector<std::vector<double>>> matched;  // [path][figure][point]
    size_t unplaceable = 0;  // points at or below 0 on a logarithmic axis
    size_t missing = 0;      // values that are not finite
};

// What was drawn beyond one value axis's span, for the notes.
struct Clipped {
    size_t above = 0;
    size_t below = 0;
    size_t reflectsMore = 0;  // VSWR points of |G| above 1, drawn at the top
};

// Whether figure k is on the right axis.
bool onRight(const SweepData& data, size_t k) { return k == 1 && data.secondOnRight; }

// Whether a point at `x` can be placed on the x axis.
bool placeable(double x, bool logarithmic) { return std::isfinite(x) && (!logarithmic || x > 0.0); }

// A value of figure k as drawn: a VSWR of |G| above 1 (which the formula gives as a negative
// ratio) as infinite, so that it is drawn at the top.
double plotted(const SweepData& data, size_t k, double value) {
    return isVswrFigure(data.figures[k]) && value < 0.0 ? INFINITY : value;
}

// The figures to draw and every value of them.
SweepData sweepData(const ChartInput& input) {
    const ChartOptions& options = input.options;
    SweepData data;
    data.figures = options.figures;
    if (data.figures.empty()) data.figures.push_back(DEFAULT_SWEEP_FIGURE);
    if (data.figures.size() > MAX_SWEEP_FIGURES) data.figures.resize(MAX_SWEEP_FIGURES);
    data.secondOnRight = data.figures.size() == MAX_SWEEP_FIGURES &&
                         figureUnit(data.figures[0]) != figureUnit(data.figures[1]);
    const auto valuesOf = [&](const SweepForm& form, std::span<const SweepPoint> points,
                              bool count) {
        // Every value of each figure, a whole-sweep figure's (gd) from the points around each.
        std::vector<std::vector<double>> all;
        for (size_t k = 0; k < data.figures.size(); ++k) {
            std::vector<double>& values =
                all.emplace_back(figureValues(data.figures[k], form, points, options.references));
            for (double& value : values) {
                value = plotted(data, k, value);
                if (count && std::isnan(value)) ++data.missing;
            }
        }
        return all;
    };
    for (const ChartTrace& trace : input.traces) {
        data.values.push_back(valuesOf(trace.form, trace.points, true));
        for (const SweepPoint& point : trace.points) {
            if (std::isfinite(point.frequencyHz) &&
                !placeable(point.frequencyHz, options.logFrequency)) {
                ++data.unplaceable;
            }
        }
    }
    for (const MatchPath& path : input.matchPaths) {
        data.matched.push_back(valuesOf(path.matchedForm, path.matched, false));
    }
    return data;
}

// The value of figure k at a marker.
double markerValue(const ChartInput& input, const SweepData& data, const ChartMarker& marker,
                   size_t k) {
    const ChartTrace& trace = input.traces[marker.trace];
    return plotted(data, k,
                   figureValueInSweep(data.figures[k], trace.form, trace.points, marker.point,
                                      input.options.references));
}

// The title of the figures on one axis: "R (ohm)", or "R, X (ohm)" when two share it.
std::string axisTitle(const ChartInput& input, const std::vector<Figure>& figures) {
    if (figures.size() == 1) return chartFigureTitle(input, figures[0]);
    const std::string_view unit = figureUnit(figures[0]);
    std::string title =
        chartFigureLabel(input, figures[0]) + ", " + chartFigureLabel(input, figures[1]);
    return unit.empty() ? title : title + " (" + std::string(unit) + ")";
}

// The axes: the x values of all placeable points and markers; each value axis scaled to its
// figures' values, its markers and the limits drawn on it.
SweepAxes sweepAxes(const ChartInput& input, const SweepData& data) {
    const ChartOptions& options = input.options;
    const bool logarithmic = options.logFrequency;
    double xLow = INFINITY;
    double xHigh = -INFINITY;
    const auto takeX = [&](double x) {
        if (!placeable(x, logarithmic)) return;
        xLow = std::min(xLow, x);
        xHigh = std::max(xHigh, x);
    };
    std::array<std::vector<double>, 2> values;
    std::array<std::vector<double>, 2> marks;
    std::array<std::vector<double>, 2> limits;
    std::array<std::vector<Figure>, 2> sideFigures;
    for (size_t k = 0; k < data.figures.size(); ++k) {
        sideFigures[onRight(data, k) ? 1 : 0].push_back(data.figures[k]);
    }
    // Every value of an axis scaled to its bulk; of any other, only its extremes.
    std::array<bool, 2> bulk{};
    for (size_t side = 0; side < 2; ++side) {
        bulk[side] = std::any_of(sideFigures[side].begin(), sideFigures[side].end(), scalesToBulk);
    }
    std::array<double, 2> lows{INFINITY, INFINITY};
    std::array<double, 2> highs{-INFINITY, -INFINITY};
    const auto takeValues = [&](std::span<const SweepPoint> points,
                                const std::vector<std::vector<double>>& figureValues) {
        for (size_t i = 0; i < points.size(); ++i) {
            if (!placeable(points[i].frequencyHz, logarithmic)) continue;
            takeX(points[i].frequencyHz);
            for (size_t k = 0; k < data.figures.size(); ++k) {
                const double value = figureValues[k][i];
                if (!std::isfinite(value)) continue;
                const size_t side = onRight(data, k) ? 1 : 0;
                if (bulk[side]) {
                    values[side].push_back(value);
                } else {
                    lows[side] = std::min(lows[side], value);
                    highs[side] = std::max(highs[side], value);
                }
            }
        }
    };
    for (size_t t = 0; t < input.traces.size(); ++t)
        takeValues(input.traces[t].points, data.values[t]);
    for (size_t p = 0; p < input.matchPaths.size(); ++p) {
        takeValues(input.matchPaths[p].matched, data.matched[p]);
    }
    for (size_t side = 0; side < 2; ++side) {
        if (lows[side] <= highs[side]) values[side] = {lows[side], highs[side]};
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) continue;
        takeX(marker.point.frequencyHz);
        for (size_t k = 0; k < data.figures.size(); ++k) {
            marks[onRight(data, k) ? 1 : 0].push_back(markerValue(input, data, marker, k));
        }
    }
    for (size_t k = 0; k < data.figures.size(); ++k) {
        std::vector<double>& side = limits[onRight(data, k) ? 1 : 0];
        if (isVswrFigure(data.figures[k])) {
            for (double limit : input.vswrLimits) side.push_back(limit);
        }
        for (const CheckBand& check : input.checks) {
            if (check.figure == data.figures[k]) side.push_back(check.limit);
        }
    }
    const auto scaled = [&](size_t side, bool asked) {
        const std::vector<Figure>& figures = sideFigures[side];
        AxisData axis;
        axis.values = values[side];
        axis.marks = marks[side];
        axis.limits = limits[side];
        axis.vswr = std::all_of(figures.begin(), figures.end(), isVswrFigure);
        axis.bulk = bulk[side];
        if (asked) {
            axis.low = options.yMin;
            axis.high = options.yMax;
        }
        return valueAxis(scaleAxis(axis), axisTitle(input, figures), axis.vswr);
    };
    SweepAxes axes;
    axes.logarithmic = logarithmic;
    axes.x = quantityAxis(xLow <= xHigh ? xLow : NAN, xLow <= xHigh ? xHigh : NAN, logarithmic,
                          options.xQuantity);
    axes.left = scaled(0, true);
    axes.hasRightAxis = data.secondOnRight;
    if (axes.hasRightAxis) axes.right = scaled(1, false);
    return axes;
}

// The y of `value` on the left or right axis, at the plot's edge when it lies beyond the
// axis's span; counts it in `clipped`.
double clampedY(const SweepFrame& frame, double value, bool right, Clipped* clipped) {
    const AxisRange& range = right ? frame.rightAxis : frame.leftAxis;
    if (value > range.high) {
        if (clipped) ++(std::isinf(value) ? clipped->reflectsMore : clipped->above);
        value = range.high;
    } else if (value < range.low) {
        if (clipped) ++clipped->below;
        value = range.low;
    }
    return sweepY(frame, value, right);
}

// The y of a label for a line at `y`: just above it, or just below when above would leave
// the plot; on a terminal a whole line away, so that the label does not cover the line.
double labelY(const Canvas& canvas, const SweepFrame& frame, double y) {
    const double offset = canvas.textCells ? canvas.lineHeight : 0.6 * canvas.lineHeight;
    const double above = y - offset;
    return above - 0.5 * canvas.lineHeight < frame.top ? y + offset : above;
}

// The x span within the plot of the x values from `low` to `high`; empty when none.
std::pair<double, double> bandSpan(const SweepFrame& frame, double low, double high) {
    const double from = std::max(std::min(low, high), frame.x.low);
    const double to = std::min(std::max(low, high), frame.x.high);
    if (!(from <= to) || !placeable(from, frame.logarithmic)) return {0.0, -1.0};
    return {sweepX(frame, from), sweepX(frame, to)};
}

// Whether `check` fails on a trace.
bool fails(const CheckBand& check) {
    return std::any_of(check.verdicts.begin(), check.verdicts.end(),
                       [](const CheckVerdict& v) { return !v.pass; });
}

// Appends the shading of each check band, in the colour of its outcome, and its edges.
void addBands(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
              const ChartInput& input) {
    const Stroke edge{Ink{InkRole::Frame, 0}, canvas.gridWidth, canvas.dash, canvas.dashGap};
    for (const CheckBand& check : input.checks) {
        const auto [x0, x1] = bandSpan(frame, check.lowHz, check.highHz);
        if (x1 < x0) continue;
        const Ink ink{fails(check) ? InkRole::FailedBand : InkRole::Band, 0};
        items.push_back(BoxItem{x0, frame.top, x1 - x0, frame.height, ink});
        for (double x : {x0, x1}) {
            items.push_back(PolylineItem{{{x, frame.top}, {x, frame.top + frame.height}}, edge});
        }
    }
}

// Appends the limit lines: the VSWR limits across the plot on the VSWR figure's axis and
// each check's limit across its band on its figure's axis, labelled.
void addLimits(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
               const ChartInput& input, const SweepData& data) {
    const Ink ink{InkRole::Limit, 0};
    const Stroke dashed{ink, canvas.gridWidth * 1.5, canvas.dash, canvas.dashGap};
    const Stroke solid{ink, canvas.traceWidth * 0.75};
    const double right = frame.left + frame.width;
    bool vswrDrawn = false;
    for (size_t k = 0; k < data.figures.size(); ++k) {
        if (isVswrFigure(data.figures[k]) && !vswrDrawn) {
            vswrDrawn = true;
            for (double limit : input.vswrLimits) {
                if (!std::isfinite(limit)) continue;
                const double y = clampedY(frame, limit, onRight(data, k), nullptr);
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
            const double y = clampedY(frame, check.limit, onRight(data, k), nullptr);
            items.push_back(PolylineItem{{{x0, y}, {x1, y}}, solid});
            items.push_back(TextItem{
                {x0 + 0.5 * canvas.charWidth, labelY(canvas, frame, y)},
                std::string(comparisonSymbol(check.comparison)) + " " + compactText(check.limit),
                TextAlign::Left,
                ink});
        }
    }
}

// Appends the lines of `values` (one per figure) of the points `points` in `strokeOf(k)`,
// points beyond an axis at its edge (counted in `clipped` when given).
template <typename StrokeOf>
void addLines(std::vector<DrawItem>& items, const SweepFrame& frame, const SweepData& data,
              std::span<const SweepPoint> points,
              const std::vector<std::vector<double>>& figureValues, StrokeOf strokeOf,
              std::array<Clipped, 2>* clipped) {
    for (size_t k = 0; k < data.figures.size(); ++k) {
        const std::vector<double>& values = figureValues[k];
        const bool right = onRight(data, k);
        ColumnPathReducer reducer;
        for (size_t i = 0; i < points.size(); ++i) {
            const double x = points[i].frequencyHz;
            if (!placeable(x, frame.logarithmic) || std::isnan(values[i]) ||
                values[i] == -INFINITY) {
                reducer.breakPath();
                continue;
            }
            reducer.add({sweepX(frame, x), clampedY(frame, values[i], right,
                                                    clipped ? &(*clipped)[right] : nullptr)});
        }
        const Stroke stroke = strokeOf(k);
        for (std::vector<Point>& line : reducer.finish()) {
            items.push_back(PolylineItem{std::move(line), stroke});
        }
    }
}

// Appends the marks of the markers (on each figure) and of the checks' worst points.
// Returns where each numbered marker's label goes with, if it is drawn.
std::vector<std::optional<Point>> addMarks(std::vector<DrawItem>& items, const Canvas& canvas,
                                           const SweepFrame& frame, const ChartInput& input,
                                           const SweepData& data,
                                           const std::vector<size_t>& order) {
    std::vector<std::optional<Point>> places;
    for (size_t i : order) {
        const ChartMarker& marker = input.markers[i];
        places.emplace_back();
        if (!placeable(marker.point.frequencyHz, frame.logarithmic)) continue;
        const double x = sweepX(frame, marker.point.frequencyHz);
        for (size_t k = 0; k < data.figures.size(); ++k) {
            const double value = markerValue(input, data, marker, k);
            if (std::isnan(value)) continue;
            const Point at{x, clampedY(frame, value, onRight(data, k), nullptr)};
            items.push_back(MarkItem{at, markerShape(marker.kind), canvas.markSize,
                                     Ink{InkRole::Marker, uint8_t(marker.trace)}});
            if (!places.back()) places.back() = at;
        }
    }
    for (const CheckBand& check : input.checks) {
        for (size_t k = 0; k < data.figures.size(); ++k) {
            if (check.figure != data.figures[k]) continue;
            for (const CheckVerdict& verdict : check.verdicts) {
                if (!verdict.haveWorst || !placeable(verdict.worstHz, frame.logarithmic)) continue;
                const double value = verdict.worstReflectsMore ? INFINITY : verdict.worstValue;
                if (std::isnan(value)) continue;
                items.push_back(MarkItem{{sweepX(frame, verdict.worstHz),
                                          clampedY(frame, value, onRight(data, k), nullptr)},
                                         WORST_SHAPE,
                                         canvas.markSize,
                                         Ink{verdict.pass ? InkRole::Pass : InkRole::Fail, 0}});
            }
        }
    }
    return places;
}

// Appends each marker's number, clear of the limits' labels, of every mark and of each
// other, within the plot.
void addLabels(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
               const std::vector<std::optional<Point>>& places) {
    LabelPlacer placer(canvas,
                       {frame.left, frame.top, frame.left + frame.width, frame.top + frame.height});
    placer.avoidItems(items);
    std::vector<DrawItem> labels;
    for (size_t k = 0; k < places.size(); ++k) {
        if (!places[k]) continue;
        const auto placed =
            placer.place(*places[k], canvas.markSize, std::to_string(k + 1), Ink{InkRole::Text, 0});
        if (!placed) continue;
        if (placed->leader) labels.push_back(*placed->leader);
        labels.push_back(placed->text);
    }
    for (DrawItem& label : labels) items.push_back(std::move(label));
}

// The notes: what was clipped and what could not be drawn.
std::vector<std::string> sweepNotes(const ChartInput& input, const SweepData& data,
                                    const SweepAxes& axes, const std::array<Clipped, 2>& clipped) {
    std::vector<std::string> notes;
    const std::array<const AxisPlan*, 2> sides{&axes.left, &axes.right};
    for (size_t side = 0; side < 2; ++side) {
        const Clipped& c = clipped[side];
        const AxisPlan& axis = *sides[side];
        const std::string lead = axis.title + ": ";
        if (c.above > 0) {
            notes.push_back(lead + countedText(c.above, "point", "points") + " above " +
                            compactText(axis.range.high) + " drawn at the top");
        }
        if (c.reflectsMore > 0) {
            notes.push_back(lead + countedText(c.reflectsMore, "point", "points") +
                            " of |G| 1 or more drawn at the top");
        }
        if (c.below > 0) {
            notes.push_back(lead + countedText(c.below, "point", "points") + " below " +
                            compactText(axis.range.low) + " drawn at the bottom");
        }
    }
    if (data.unplaceable > 0) {
        notes.push_back(countedText(data.unplaceable, "point", "points") +
                        " at or below 0 left off the log axis");
    }
    if (data.missing > 0) {
        notes.push_back(countedText(data.missing, "value", "values") + " without a value");
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) {
            notes.push_back(markerEntryWord(marker) + " marker: no such trace");
        }
    }
    return notes;
}

}  // namespace

Drawing buildSweepChart(const ChartInput& input, const Canvas& canvas) {
    Drawing drawing;
    drawing.canvas = canvas;
    drawing.kind = ChartKind::Sweep;
    const SweepData data = sweepData(input);
    const SweepAxes axes = sweepAxes(input, data);

    ReadoutContext context{canvas, 0.0, markerOrder(input), {}, {}, data.figures};
    std::vector<std::string> names;
    for (const ChartTrace& trace : input.traces) names.push_back(trace.name);
    context.names = shortestUniqueNames(names);
    const std::vector<std::string> title = chartTitle(input, context);

    const PlotMargins margins = sweepMargins(canvas, axes.hasRightAxis);
    const ChartPlan plan = planChart(canvas, ChartShape::Wide, title.size(), margins);
    context.width = readoutWidth(canvas, plan);
    drawing.title = plan.title;
    drawing.chart = plan.chart;
    drawing.panel = plan.panel;
    drawing.panelBeside = plan.beside;
    const SweepFrame frame = sweepFrame(canvas, plan.chart, margins, axes);
    drawing.sweep = frame;

    std::array<Clipped, 2> clipped;
    if (frame.width >= canvas.charWidth && frame.height >= canvas.lineHeight) {
        addBands(drawing.items, canvas, frame, input);
        addSweepGrid(drawing.items, canvas, frame, axes);
        addLimits(drawing.items, canvas, frame, input, data);
        for (size_t p = 0; p < input.matchPaths.size(); ++p) {
            const MatchPath& path = input.matchPaths[p];
            addLines(
                drawing.items, frame, data, path.matched, data.matched[p],
                [&](size_t k) { return matchStroke(canvas, path.trace, path.solution, k); },
                nullptr);
        }
        for (size_t t = 0; t < input.traces.size(); ++t) {
            addLines(
                drawing.items, frame, data, input.traces[t].points, data.values[t],
                [&](size_t k) { return traceStroke(canvas, t, k); }, &clipped);
        }
        const auto places = addMarks(drawing.items, canvas, frame, input, data, context.order);
        addLabels(drawing.items, canvas, frame, places);
        addSweepAxes(drawing.items, canvas, frame, margins, axes);
    }
    context.notes = sweepNotes(input, data, axes, clipped);
    addTitle(drawing.items, canvas, plan, title);
    PlacedReadout readout = placeReadout(canvas, plan, chartReadout(input, context));
    for (DrawItem& item : readout.items) drawing.items.push_back(std::move(item));
    drawing.readout = std::move(readout.shown);
    drawing.entriesLeftOut = readout.entriesLeftOut;
    return drawing;
}

}  // namespace kelmora
