// The Smith chart of whole files: the grid normalised to the chart's reference, each trace
// in its own colour with its first and last points marked, the markers, the VSWR circles
// and the match paths, and the readout beside or under it.
#pragma once

#include "chart/chart_input.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// The largest |G| the chart extends to for points of negative resistance; points beyond it
// are clipped and a note says how many.
inline constexpr double MAX_SMITH_EXTENT = 2.0;

// The Smith chart of `input` on `canvas`.
Drawing buildSmithChart(const ChartInput& input, const Canvas& canvas);

}  // namespace kelmora
