// The axes of a sweep chart: the x axis (linear in the SI-prefixed unit of its quantity that
// suits its range, or logarithmic) and one or two value axes, their ticks and titles, where a
// value lands in the plot, and the grid, frame, labels and titles drawn for them. The plot's
// margins are fixed by the canvas and whether there is a second axis, never by the labels.
#pragma once

#include <string>
#include <vector>

#include "chart/chart_layout.hpp"
#include "chart/drawing.hpp"
#include "chart/ticks.hpp"

namespace kelmora {

// The characters a value axis's labels have beside the plot; longer labels reach into the
// margin's edge.
inline constexpr double VALUE_LABEL_CHARS = 7.0;

// One axis's span, ticks and title.
struct AxisPlan {
    AxisRange range;
    std::vector<Tick> ticks;
    std::string title;
};

// The axes of a sweep chart before they are placed.
struct SweepAxes {
    AxisPlan x;
    bool logarithmic = false;
    AxisPlan left;
    AxisPlan right;
    bool hasRightAxis = false;
};

// The x axis of `quantity` over the values from `low` to `high` (finite, and positive when
// `logarithmic`; NaN when there are none).
AxisPlan quantityAxis(double low, double high, bool logarithmic, const AxisQuantity& quantity);

// A value axis over `range`, as it is, with its ticks and title; with a tick at the range's
// low end too when `tickLow` (the 1 of a VSWR axis).
AxisPlan valueAxis(AxisRange range, std::string title, bool tickLow = false);

// The room the axes need around the plot on `canvas`: fixed, for one axis or two.
PlotMargins sweepMargins(const Canvas& canvas, bool hasRightAxis);

// The frame of the plot that `margins` leave in `region`, with the axes' spans.
SweepFrame sweepFrame(const Canvas& canvas, const Region& region, const PlotMargins& margins,
                      const SweepAxes& axes);

// The x of a value of the x axis within the plot.
double sweepX(const SweepFrame& frame, double x);

// The y of a value on the left or the right axis.
double sweepY(const SweepFrame& frame, double value, bool rightAxis);

// Appends the grid at the ticks of the x axis and the left axis.
void addSweepGrid(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const SweepAxes& axes);

// Appends the frame of the plot, the tick labels (minor ones where the others leave room,
// any that would overlap one before left out) and the axis titles.
void addSweepAxes(std::vector<DrawItem>& items, const Canvas& canvas, const SweepFrame& frame,
                  const PlotMargins& margins, const SweepAxes& axes);

}  // namespace kelmora
