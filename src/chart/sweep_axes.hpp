// The axes of a sweep chart: the frequency axis (linear in the unit that suits its range, or
// logarithmic) and one or two value axes, their ticks and titles, where a frequency and a
// value land in the plot, and the grid, frame, labels and titles drawn for them.
#pragma once

#include <string>
#include <vector>

#include "chart/chart_layout.hpp"
#include "chart/drawing.hpp"
#include "chart/ticks.hpp"

namespace kelmora {

// One axis's span, ticks and title.
struct AxisPlan {
    AxisRange range;
    std::vector<Tick> ticks;
    std::string title;
};

// The axes of a sweep chart before they are placed.
struct SweepAxes {
    AxisPlan frequency;
    bool logarithmic = false;
    AxisPlan left;
    AxisPlan right;
    bool hasRightAxis = false;
};

// The frequency axis over the frequencies from lowHz to highHz (finite, and positive when
// `logarithmic`; NaN when there are none).
AxisPlan frequencyAxis(double lowHz, double highHz, bool logarithmic);

// A value axis over the values from `low` to `high` (NaN when there are none), widened by a
// twentieth of its span each way (not across zero) and then to round ticks.
AxisPlan valueAxis(double low, double high, std::string title);

// The room the axes need around the plot on `canvas`.
PlotMargins sweepMargins(const Canvas& canvas, const SweepAxes& axes);

// The frame of the plot that `margins` leave in `region`, with the axes' spans.
SweepFrame sweepFrame(const Canvas& canvas, const Region& region, const PlotMargins& margins,
                      const SweepAxes& axes);

// The x of a frequency in hertz within the plot.
double sweepX(const SweepFrame& frame, double hertz);

// The y of a value on the left or the right axis.
double sweepY(const SweepFrame& frame, double value, bool rightAxis);

// Appends the grid at the ticks of the frequency axis and the left axis.
void addSweepGrid(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const SweepAxes& axes);

// Appends the frame of the plot, the tick labels (those that would overlap the one before
// are left out) and the axis titles.
void addSweepAxes(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const PlotMargins& margins, const SweepAxes& axes);

}  // namespace kelmora
