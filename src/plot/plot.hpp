// The plot: one data column against frequency on the graphics screen.
#pragma once

#include <array>
#include <cstdint>

#include "dialogue/run_state.hpp"
#include "platform/screen.hpp"
#include "textio/console.hpp"

namespace kelmora {

// The scaling of one plot, rebuilt by every plot.
struct PlotScaling {
    int16_t scaleExponent = 0;  // the plotted values are the column's values x 10^scaleExponent
    float xmin = 0.0f;          // frequency range
    float xmax = 0.0f;
    float ymin = 0.0f;          // range of the scaled values
    float ymax = 0.0f;
    float xstep = 0.0f;         // axis steps, a tenth of each range
    float ystep = 0.0f;
    int16_t windowStatus = 0;   // option in, status out of the window set-up
    std::array<float, MAX_POINTS + 1> plotValues = {};  // element i for point i
};

struct PlotState;  // the drawing layer's window, curve style and this plot's scaling

// Fills the scaling from the table and run.plotColumn.
void scalePlotColumn(PlotScaling& scaling, const RunState& run, const PointTable& table);

// The Plot state: asks for the column (guarded; the end of input stops the run), scales
// it, switches to the graphics screen and draws; returns with the cursor at column 0 of
// the bottom text line for the question after the plot.
void runPlot(Console& console, Screen& screen, RunState& run, const PointTable& table,
             PlotState& plot);

}  // namespace kelmora
