// Sweeps against frequency: one or two figures of every trace on a shared frequency axis
// (a second value axis when the second figure has another unit, and drawn dashed), with the
// markers, the VSWR limits as lines when a VSWR figure is plotted, the check bands shaded
// with their limit lines, and the legend and readout beside or under the plot.
#pragma once

#include "chart/chart_input.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// The figures a sweep chart draws when the options name none.
inline constexpr Figure DEFAULT_SWEEP_FIGURE = Figure::Vswr;

// The sweep chart of `input` on `canvas`.
Drawing buildSweepChart(const ChartInput& input, const Canvas& canvas);

}  // namespace kelmora
