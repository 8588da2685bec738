#include "chart/sweep_axes.hpp"

#include <algorithm>
#include <cmath>

#include "text/frequency_text.hpp"

namespace kelmora {
namespace {

inline constexpr double LABEL_GAP_CHARS = 1.0;  // between neighbouring frequency labels
inline constexpr double VALUE_PADDING = 0.05;   // of a value axis's span, above and below

// The width on `canvas` of `text`.
double textWidth(const Canvas& canvas, const std::string& text) {
    return double(text.size()) * canvas.charWidth;
}

// The widest label of `ticks`, in characters.
size_t widestLabel(const std::vector<Tick>& ticks) {
    size_t widest = 0;
    for (const Tick& tick : ticks) widest = std::max(widest, tick.label.size());
    return widest;
}

// Appends the labels of a value axis beside the plot, skipping any closer than a line to
// the one before.
void addValueLabels(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                    const AxisPlan& axis, bool right) {
    const double x = right ? frame.left + frame.width + 0.5 * canvas.charWidth
                           : frame.left - 0.5 * canvas.charWidth;
    double lastY = INFINITY;
    for (const Tick& tick : axis.ticks) {
        const double y = sweepY(frame, tick.value, right);
        if (std::fabs(y - lastY) < canvas.lineHeight) continue;
        items.push_back(TextItem{{x, y},
                                 tick.label,
                                 right ? TextAlign::Left : TextAlign::Right,
                                 Ink{InkRole::Label, 0}});
        lastY = y;
    }
}

}  // namespace

AxisPlan frequencyAxis(double lowHz, double highHz, bool logarithmic) {
    AxisPlan plan;
    if (logarithmic) {
        plan.range = std::isfinite(lowHz) && std::isfinite(highHz) && lowHz > 0.0
                         ? drawnRange(lowHz, highHz)
                         : AxisRange{1.0, 10.0};
        plan.ticks = logFrequencyTicks(plan.range.low, plan.range.high);
        plan.title = logFrequencyTicksAreLinear(plan.range.low, plan.range.high)
                         ? "Frequency (" + std::string(frequencyUnitFor(plan.range.high).name) + ")"
                         : "Frequency (Hz)";
        return plan;
    }
    plan.range = drawnRange(lowHz, highHz);
    const FrequencyUnit unit =
        frequencyUnitFor(std::max(std::fabs(plan.range.low), std::fabs(plan.range.high)));
    plan.ticks = linearTicks(plan.range, unit.hertz());
    plan.title = "Frequency (" + std::string(unit.name) + ")";
    return plan;
}

AxisPlan valueAxis(double low, double high, std::string title) {
    AxisPlan plan;
    AxisRange range = drawnRange(low, high);
    // Room above and below, so that no value or limit lies on the plot's frame; a range on
    // one side of zero stays there.
    const double pad = VALUE_PADDING * (range.high - range.low);
    range = {range.low >= 0.0 ? std::max(0.0, range.low - pad) : range.low - pad,
             range.high <= 0.0 ? std::min(0.0, range.high + pad) : range.high + pad};
    plan.range = roundedOutRange(range);
    plan.ticks = linearTicks(plan.range, 1.0);
    plan.title = std::move(title);
    return plan;
}

PlotMargins sweepMargins(const Canvas& canvas, const SweepAxes& axes) {
    PlotMargins margins;
    margins.left = double(widestLabel(axes.left.ticks) + 1) * canvas.charWidth;
    const double lastLabel =
        axes.frequency.ticks.empty() ? 0.0 : textWidth(canvas, axes.frequency.ticks.back().label);
    margins.right = axes.hasRightAxis
                        ? double(widestLabel(axes.right.ticks) + 1) * canvas.charWidth
                        : std::max(2.0 * canvas.charWidth, 0.5 * lastLabel + canvas.charWidth);
    margins.top = canvas.lineHeight * (canvas.textCells ? 1.0 : 1.5);
    margins.bottom = canvas.lineHeight * (canvas.textCells ? 2.0 : 2.6);
    if (canvas.textCells) {
        // Whole cells, so that labels and the plot's edges do not share a cell.
        margins.left = std::ceil(margins.left / canvas.charWidth) * canvas.charWidth;
        margins.right = std::ceil(margins.right / canvas.charWidth) * canvas.charWidth;
    }
    return margins;
}

SweepFrame sweepFrame(const Canvas& canvas, const Region& region, const PlotMargins& margins,
                      const SweepAxes& axes) {
    SweepFrame frame;
    frame.left = region.left + margins.left;
    frame.top = region.top + margins.top;
    frame.width = std::max(0.0, region.width - margins.left - margins.right);
    frame.height = std::max(0.0, region.height - margins.top - margins.bottom);
    if (canvas.textCells) {
        // The right and bottom edges on the last dots of the plot's cells.
        frame.width = std::max(0.0, frame.width - 1.0);
        frame.height = std::max(0.0, frame.height - 1.0);
    }
    frame.frequencyHz = axes.frequency.range;
    frame.logarithmic = axes.logarithmic;
    frame.leftAxis = axes.left.range;
    frame.rightAxis = axes.right.range;
    frame.hasRightAxis = axes.hasRightAxis;
    return frame;
}

double sweepX(const SweepFrame& frame, double hertz) {
    const AxisRange& range = frame.frequencyHz;
    const double fraction = frame.logarithmic ? (std::log10(hertz) - std::log10(range.low)) /
                                                    (std::log10(range.high) - std::log10(range.low))
                                              : (hertz - range.low) / (range.high - range.low);
    return frame.left + frame.width * fraction;
}

double sweepY(const SweepFrame& frame, double value, bool rightAxis) {
    const AxisRange& range = rightAxis ? frame.rightAxis : frame.leftAxis;
    return frame.top + frame.height * (range.high - value) / (range.high - range.low);
}

void addSweepGrid(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const SweepAxes& axes) {
    const Stroke grid{Ink{InkRole::Grid, 0}, canvas.gridWidth, canvas.gridDash, canvas.gridGap};
    for (const Tick& tick : axes.frequency.ticks) {
        const double x = sweepX(frame, tick.value);
        items.push_back(PolylineItem{{{x, frame.top}, {x, frame.top + frame.height}}, grid});
    }
    for (const Tick& tick : axes.left.ticks) {
        const double y = sweepY(frame, tick.value, false);
        items.push_back(PolylineItem{{{frame.left, y}, {frame.left + frame.width, y}}, grid});
    }
}

void addSweepAxes(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const PlotMargins& margins, const SweepAxes& axes) {
    const double right = frame.left + frame.width;
    const double bottom = frame.top + frame.height;
    items.push_back(PolylineItem{{{frame.left, frame.top},
                                  {right, frame.top},
                                  {right, bottom},
                                  {frame.left, bottom},
                                  {frame.left, frame.top}},
                                 {Ink{InkRole::Frame, 0}, canvas.frameWidth}});

    const double labelY = bottom + canvas.lineHeight * (canvas.textCells ? 0.5 : 0.8);
    double lastRight = -INFINITY;
    for (const Tick& tick : axes.frequency.ticks) {
        const double x = sweepX(frame, tick.value);
        const double half = 0.5 * textWidth(canvas, tick.label);
        if (x - half < lastRight + LABEL_GAP_CHARS * canvas.charWidth) continue;
        items.push_back(
            TextItem{{x, labelY}, tick.label, TextAlign::Centre, Ink{InkRole::Label, 0}});
        lastRight = x + half;
    }
    addValueLabels(items, canvas, frame, axes.left, false);
    if (axes.hasRightAxis) addValueLabels(items, canvas, frame, axes.right, true);

    items.push_back(TextItem{{frame.left + 0.5 * frame.width, labelY + canvas.lineHeight},
                             axes.frequency.title,
                             TextAlign::Centre,
                             Ink{InkRole::Text, 0}});
    const double titleY = frame.top - canvas.lineHeight * (canvas.textCells ? 0.5 : 0.7);
    items.push_back(TextItem{{frame.left - margins.left + 0.5 * canvas.charWidth, titleY},
                             axes.left.title,
                             TextAlign::Left,
                             Ink{InkRole::Text, 0}});
    if (axes.hasRightAxis) {
        items.push_back(TextItem{{right + margins.right - 0.5 * canvas.charWidth, titleY},
                                 axes.right.title,
                                 TextAlign::Right,
                                 Ink{InkRole::Text, 0}});
    }
}

}  // namespace kelmora
