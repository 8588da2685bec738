// The plot: one data column against frequency on the graphics screen. This folder serves the
// dialogue: its column plot and its Smith chart, drawn on the dialogue's 640 by 200 screen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/console.hpp"
#include "platform/screen.hpp"
#include "plot/plot_window.hpp"
#include "records/run_state.hpp"

namespace kelmora {

// The scaling of one plot, rebuilt by every plot.
struct PlotScaling {
    int16_t scaleExponent = 0;  // the plotted values are the column's values x 10^scaleExponent
    float xmin = 0.0f;          // frequency range
    float xmax = 0.0f;
    float ymin = 0.0f;  // range of the scaled values
    float ymax = 0.0f;
    float xstep = 0.0f;  // axis steps, a tenth of each range
    float ystep = 0.0f;
    // The plotted points, those whose value is a value and not a stand-in for infinity, in
    // table order: their frequencies and scaled values, the first plottedCount of each.
    std::array<float, MAX_POINTS> curveX = {};
    std::array<float, MAX_POINTS> curveY = {};
    int16_t plottedCount = 0;
};

// What "plot (1)" draws: one column against frequency, or the Smith chart of the table.
enum class PlotKind : uint8_t { Column, Smith };

// The plot's records for the whole run: the drawing layer's window and curve style and the
// scaling of the last plot.
struct PlotState {
    PlotWindow window;                 // the mapping onto the plot box
    CurveStyle style;                  // how the curve is drawn
    PlotScaling scaling;               // the scaling of the current plot
    PlotKind kind = PlotKind::Column;  // chosen on the command line
};

// The box of the plot on the graphics screen and where the axes cross.
inline constexpr int16_t PLOT_LEFT = 68;
inline constexpr int16_t PLOT_RIGHT = 625;
inline constexpr int16_t PLOT_BOTTOM = 25;
inline constexpr int16_t PLOT_TOP = 195;

// Whether a point's value in data column `column` is plotted: a value, not a stand-in for an
// infinite quantity, which would squeeze every other point onto one line.
bool plotted(const TablePoint& point, int column);

// Fills the scaling from the table and run.plotColumn: the frequency range, and the
// column times 10^scaleExponent with the exponent chosen so that the largest magnitude
// lies between 0.1 and 99000. Points whose value is a stand-in for an infinite quantity
// (INFINITE_MARK, INFINITE_VSWR) are left out of both ranges, and so out of the curve; a
// column of stand-ins only is scaled as a table without points. A column without a non-zero value,
// and a table without points, keep the exponent 0; the exponent never leaves -45..38, where the
// power of ten is a finite non-zero single-precision value.
void scalePlotColumn(PlotScaling& scaling, const RunState& run, const PointTable& table);

// The 8-character heading of the plotted column: the first heading of its notation for an
// odd column, the second for an even one; columns 1-2 input, 3-4 first output, 5-6 second.
std::string_view plotHeading(const RunState& run);

// Scales run.plotColumn, switches to the graphics screen and draws the axes, labels,
// heading and curve; leaves the cursor at column 0 of the bottom text line. An empty
// frequency or value range (and a table without points) is refused by the window set-up
// with its messages, then drawn on a range widened around its value (v -+ |v|/10, or -1 to
// 1 around 0).
void drawPlot(Console& console, Screen& screen, const RunState& run, const PointTable& table,
              PlotState& plot);

}  // namespace kelmora
