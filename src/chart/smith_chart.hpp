// The Smith chart of whole files: the grid normalised to the chart's reference, each trace
// in its own colour, the markers numbered with their symbols, the worst points of the
// checks, the VSWR circles and each match solution's path, with the title above and the
// readout beside or under it. The disc has the same place and size for any input on the same
// canvas with the same options.
#pragma once

#include "chart/chart_input.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// The largest |G| the chart extends to for points of negative resistance; points beyond it
// are clipped and a note says how many.
inline constexpr double MAX_SMITH_EXTENT = 2.0;

// How far beyond the rim (in |G|) points are drawn in the room around it, without the chart
// being extended: the rounding and calibration errors of passive loads.
inline constexpr double RIM_ROOM = 0.05;

// The Smith chart of `input` on `canvas`.
Drawing buildSmithChart(const ChartInput& input, const Canvas& canvas);

}  // namespace kelmora
