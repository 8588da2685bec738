/*
 * Plans and draws the axes of a sweep plot. quantityAxis and valueAxis choose a range, ticks and
 * title for each axis; sweepMargins and sweepFrame then fix the plot's rectangle and copy the
 * ranges into the frame. From there sweepX and sweepY map values to the canvas using the frame
 * alone, and addSweepGrid and addSweepAxes place lines and labels through them. The frame has to
 * be built from the same axes and margins that are later passed for drawing, or ticks and titles
 * no longer line up with it.
 */
#include "chart/sweep_axes.hpp"

#include <algorithm>
#include <cmath>

#include "chart/text_boxes.hpp"
#include "text/readout_text.hpp"
#include "text/si_prefix.hpp"

namespace kelmora {
namespace {

inline constexpr double LABEL_GAP_CHARS = 1.0;  // between neighbouring x labels

// Appends the labels of a value axis beside the plot, skipping any closer than a line to
// the one before.
void addValueLabels(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                    const AxisPlan& axis, bool right) {
    const double x = right ? frame.left + frame.width + 0.5 * canvas.charWidth
                           : frame.left - 0.5 * canvas.charWidth;
    // Infinitely far from any tick, so the first label is always placed.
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

// The prefix of `quantity`'s unit that suits values up to `magnitude`.
SiPrefix unitPrefix(double magnitude, const AxisQuantity& quantity) {
    const SiPrefix prefix = siPrefixFor(magnitude);
    // A quantity can forbid small prefixes: with lowestPrefix 0, a magnitude that would suit milli
    // is written in the plain unit. If the table has no entry for the lowest exponent, the plain
    // unit is used as well.
    if (prefix.exponent >= quantity.lowestPrefix) return prefix;
    for (const SiPrefix& other : SI_PREFIXES) {
        if (other.exponent == quantity.lowestPrefix) return other;
    }
    return {"", 0};
}

}  // namespace

AxisPlan quantityAxis(double low, double high, bool logarithmic, const AxisQuantity& quantity) {
    AxisPlan plan;
    if (logarithmic) {
        // A logarithm needs positive, finite ends, so any other input falls back to the decade
        // from 1 to 10.
        plan.range = std::isfinite(low) && std::isfinite(high) && low > 0.0 ? drawnRange(low, high)
                                                                            : AxisRange{1.0, 10.0};
        plan.ticks = logTicks(plan.range.low, plan.range.high, quantity.lowestPrefix);
        // One prefix goes into the title only when the ticks are linear; otherwise the title names
        // the bare unit.
        const std::string unit =
            logTicksAreLinear(plan.range.low, plan.range.high)
                ? std::string(unitPrefix(plan.range.high, quantity).letter) + quantity.unit
                : quantity.unit;
        plan.title = quantity.name + " (" + unit + ")";
        return plan;
    }
    plan.range = drawnRange(low, high);
    // The end farther from zero sets the prefix, so a range from -5000 to 10 is scaled for 5000.
    const SiPrefix prefix =
        unitPrefix(std::max(std::fabs(plan.range.low), std::fabs(plan.range.high)), quantity);
    // The ticks are given the same power of ten as the title's prefix, 1e6 for an exponent of 6,
    // so labels and title have to change together.
    plan.ticks = linearTicks(plan.range, std::pow(10.0, prefix.exponent));
    plan.title = quantity.name + " (" + std::string(prefix.letter) + quantity.unit + ")";
    return plan;
}

AxisPlan valueAxis(AxisRange range, std::string title, bool tickLow) {
    AxisPlan plan;
    plan.range = range;
    plan.ticks = linearTicks(range, 1.0);
    // Adds a tick at the low end when none is there, including when there are no ticks at all.
    // Inserting it at the front keeps the ticks in increasing order.
    if (tickLow && (plan.ticks.empty() || plan.ticks.front().value > range.low)) {
        // Labelled as the ticks' decimals would write it: "1" beside "2", "4", ...
        plan.ticks.insert(plan.ticks.begin(), Tick{range.low, compactText(range.low), true});
    }
    plan.title = std::move(title);
    return plan;
}

PlotMargins sweepMargins(const Canvas& canvas, bool hasRightAxis) {
    PlotMargins margins;
    // addValueLabels starts half a character from the plot, so a label of VALUE_LABEL_CHARS
    // characters leaves another half at the outer edge.
    margins.left = (VALUE_LABEL_CHARS + 1.0) * canvas.charWidth;
    margins.right =
        hasRightAxis ? (VALUE_LABEL_CHARS + 1.0) * canvas.charWidth : 3.0 * canvas.charWidth;
    margins.top = canvas.lineHeight * (canvas.textCells ? 1.0 : 1.5);
    // Holds the x labels and, one line lower, the title: addSweepAxes puts them 0.5 and 1.5 lines
    // below the plot in text cells, 0.8 and 1.8 otherwise.
    margins.bottom = canvas.lineHeight * (canvas.textCells ? 2.0 : 2.6);
    return margins;
}

SweepFrame sweepFrame(const Canvas& canvas, const Region& region, const PlotMargins& margins,
                      const SweepAxes& axes) {
    SweepFrame frame;
    frame.left = region.left + margins.left;
    frame.top = region.top + margins.top;
    // A region smaller than its margins gives an empty plot rather than a negative size.
    frame.width = std::max(0.0, region.width - margins.left - margins.right);
    frame.height = std::max(0.0, region.height - margins.top - margins.bottom);
    if (canvas.textCells) {
        // The right and bottom edges on the last dots of the plot's cells.
        frame.width = std::max(0.0, frame.width - 1.0);
        frame.height = std::max(0.0, frame.height - 1.0);
    }
    frame.x = axes.x.range;
    frame.logarithmic = axes.logarithmic;
    frame.leftAxis = axes.left.range;
    frame.rightAxis = axes.right.range;
    frame.hasRightAxis = axes.hasRightAxis;
    return frame;
}

double sweepX(const SweepFrame& frame, double x) {
    const AxisRange& range = frame.x;
    // On a logarithmic axis equal ratios take equal widths: with a range from 1 to 100, x = 10
    // lands halfway. There x has to be positive, and in both cases the ends of the range must
    // differ.
    const double fraction = frame.logarithmic ? (std::log10(x) - std::log10(range.low)) /
                                                    (std::log10(range.high) - std::log10(range.low))
                                              : (x - range.low) / (range.high - range.low);
    return frame.left + frame.width * fraction;
}

double sweepY(const SweepFrame& frame, double value, bool rightAxis) {
    const AxisRange& range = rightAxis ? frame.rightAxis : frame.leftAxis;
    // Measured down from the high end, as canvas y grows downwards: on a range from 0 to 10 and a
    // height of 200, the value 2.5 lies 150 below the top.
    return frame.top + frame.height * (range.high - value) / (range.high - range.low);
}

void addSweepGrid(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const SweepAxes& axes) {
    const Stroke grid{Ink{InkRole::Grid, 0}, canvas.gridWidth, canvas.gridDash, canvas.gridGap};
    for (const Tick& tick : axes.x.ticks) {
        const double x = sweepX(frame, tick.value);
        items.push_back(PolylineItem{{{x, frame.top}, {x, frame.top + frame.height}}, grid});
    }
    // Horizontal lines follow the left axis only; the right axis gets labels but no lines.
    for (const Tick& tick : axes.left.ticks) {
        const double y = sweepY(frame, tick.value, false);
        items.push_back(PolylineItem{{{frame.left, y}, {frame.left + frame.width, y}}, grid});
    }
}

void addSweepAxes(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const PlotMargins& margins, const SweepAxes& axes) {
    const double right = frame.left + frame.width;
    const double bottom = frame.top + frame.height;
    // The first corner is repeated at the end to close the outline.
    items.push_back(PolylineItem{{{frame.left, frame.top},
                                  {right, frame.top},
                                  {right, bottom},
                                  {frame.left, bottom},
                                  {frame.left, frame.top}},
                                 {Ink{InkRole::Frame, 0}, canvas.frameWidth}});

    // The x labels: the major ticks', then the minor ones' where they leave room.
    const double labelY = bottom + canvas.lineHeight * (canvas.textCells ? 0.5 : 0.8);
    std::vector<Box> placed;
    const double gap = LABEL_GAP_CHARS * canvas.charWidth;
    // Two passes over the same ticks, so that a minor label can never take the room of a major
    // one. A tick whose label is dropped still has its line from addSweepGrid.
    for (const bool major : {true, false}) {
        for (const Tick& tick : axes.x.ticks) {
            if (tick.major != major) continue;
            const TextItem item{{sweepX(frame, tick.value), labelY},
                                tick.label,
                                TextAlign::Centre,
                                Ink{InkRole::Label, 0}};
            Box box = textBox(canvas, item);
            box.left -= gap;
            box.right += gap;
            if (std::any_of(placed.begin(), placed.end(),
                            [&box](const Box& other) { return box.overlaps(other); })) {
                continue;
            }
            // Dropped labels are not recorded, so they block no later one.
            placed.push_back(box);
            items.push_back(item);
        }
    }
    addValueLabels(items, canvas, frame, axes.left, false);
    if (axes.hasRightAxis) addValueLabels(items, canvas, frame, axes.right, true);

    items.push_back(TextItem{{frame.left + 0.5 * frame.width, labelY + canvas.lineHeight},
                             axes.x.title,
                             TextAlign::Centre,
                             Ink{InkRole::Text, 0}});
    const double titleY = frame.top - canvas.lineHeight * (canvas.textCells ? 0.5 : 0.7);
    // Taking the left margin off again gives the region's edge, so the title starts above the
    // value labels rather than above the plot.
    items.push_back(TextItem{{frame.left - margins.left + 0.5 * canvas.charWidth, titleY},
                             axes.left.title,
                             TextAlign::Left,
                             Ink{InkRole::Text, 0}});
    if (axes.hasRightAxis) {
        // Over the right axis's labels, clear of what lies beyond the chart.
        items.push_back(TextItem{{right + 0.5 * canvas.charWidth, titleY},
                                 axes.right.title,
                                 TextAlign::Left,
                                 Ink{InkRole::Text, 0}});
    }
}

}  // namespace kelmora
