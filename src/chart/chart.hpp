// A chart of whole files, built once from the data as a display list for one canvas: the
// Smith chart or sweeps against frequency, as the options say. This folder serves the file
// tools (--plot), whose charts Cairo or the terminal renders.
#pragma once

#include "chart/chart_input.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// The chart of `input` on `canvas`, of the kind its options name.
Drawing buildChart(const ChartInput& input, const Canvas& canvas);

// The chart of `input` for a chart file of the options' size in pixels.
Drawing buildPictureChart(const ChartInput& input);

// The chart of `input` for a terminal of `columns` by `lines` character cells.
Drawing buildTerminalChart(const ChartInput& input, int columns, int lines);

}  // namespace kelmora
