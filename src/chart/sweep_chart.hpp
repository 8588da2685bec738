// Sweeps against frequency: one or two figures of every trace on a shared x axis (a second
// value axis when the second figure has another unit, and drawn dashed), each match
// solution's sweep through its network, the markers numbered with their symbols, the VSWR
// limits as lines when a VSWR figure is plotted, the check bands shaded as they pass or fail
// with their limit lines and worst points, and the title above and the readout beside or
// under the plot. The plot has the same place and size for any input on the same canvas with
// the same options.
#pragma once

#include "chart/chart_input.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// The figures a sweep chart draws when the options name none.
inline constexpr Figure DEFAULT_SWEEP_FIGURE = Figure::Vswr;

// The most figures a sweep chart draws.
inline constexpr size_t MAX_SWEEP_FIGURES = 2;

// The sweep chart of `input` on `canvas`.
Drawing buildSweepChart(const ChartInput& input, const Canvas& canvas);

}  // namespace kelmora
