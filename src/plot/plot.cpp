#include "plot/plot.hpp"

#include <algorithm>
#include <cmath>

#include "convert/notations.hpp"
#include "fields/table_lines.hpp"
#include "plot/plot_drawing.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr int16_t LIT = 3;
inline constexpr int16_t LABEL_DECIMALS = 1;  // the plot's labels show one decimal

// Widens an empty range [v, v] to v -+ |v|/10, or to -1..1 when that is still empty (v 0).
void widenEmptyRange(float& lo, float& hi) {
    if (hi - lo != 0.0f) return;
    const float v = lo;
    const float spread = std::fabs(v) / 10.0f;
    lo = v - spread;
    hi = v + spread;
    if (hi - lo == 0.0f) {
        lo = v - 1.0f;
        hi = v + 1.0f;
    }
}

// Sets the steps to a tenth of each range and the plot window onto the plot box, the axes
// crossing at (xmin, ymin); `status` is the window set-up's option in and status out.
void setUpWindow(Console& console, PlotState& plot, int16_t& status) {
    PlotScaling& s = plot.scaling;
    const float xr = s.xmax - s.xmin;
    const float yr = s.ymax - s.ymin;
    s.xstep = xr / 10.0f;
    s.ystep = yr / 10.0f;
    setPlotWindow(console, plot.window, plot.style, PLOT_LEFT, PLOT_RIGHT, PLOT_BOTTOM, PLOT_TOP,
                  s.xmin, s.xmax, s.ymin, s.ymax, s.xmin, s.ymin, status);
}

// After the window set-up refused a range (or no point is plotted, whose passes leave the
// ranges reversed), gives the plot sound ranges and sets the window up again; this second
// set-up accepts both ranges and writes nothing.
void settleRanges(Console& console, PlotState& plot) {
    PlotScaling& s = plot.scaling;
    if (s.plottedCount == 0) {
        s.xmin = s.xmax = 0.0f;
        s.ymin = s.ymax = 0.0f;
    }
    widenEmptyRange(s.xmin, s.xmax);
    widenEmptyRange(s.ymin, s.ymax);
    int16_t status = 0;
    setUpWindow(console, plot, status);
}

}  // namespace

std::string_view plotHeading(const RunState& run) {
    const int16_t notations[3] = {run.inputFormat, run.outputFormat1, run.outputFormat2};
    const int column = run.plotColumn >= 1 && run.plotColumn <= 6 ? run.plotColumn : 1;
    return formatHeading(notations[(column - 1) / 2], column % 2 == 1 ? 1 : 2);
}

void drawPlot(Console& console, Screen& screen, const RunState& run, const PointTable& table,
              PlotState& plot) {
    PlotScaling& s = plot.scaling;
    scalePlotColumn(s, run, table);
    setVideoMode(screen, GRAPHICS_MODE);

    int16_t windowStatus = 0;
    setUpWindow(console, plot, windowStatus);
    if (s.plottedCount == 0 || s.xmax - s.xmin == 0.0f || s.ymax - s.ymin == 0.0f) {
        settleRanges(console, plot);
    }
    setCurveStyle(plot.style, 0, 1, NO_MARKER, 1);

    if (s.scaleExponent != 0) {
        setTextCursor(screen, 56, 24);
        LineText line;
        buildScaleLine(line, s.scaleExponent);
        showLine(console, line.view(), true);
    }

    GraphicsScreen& g = screen.graphics;
    drawXAxis(g, plot.window, s.xmin, s.xmax, s.xstep, 0, 1, LABEL_DECIMALS);
    drawTextAt(g, 2, PLOT_UNIT_LEAD, LIT, 20, 13, 0);
    drawTextAt(g, 1, std::string_view(&run.unitLetter, 1), LIT, 36, 13, 0);
    drawTextAt(g, 5, PLOT_UNIT_TAIL, LIT, 44, 13, 0);
    drawYAxis(g, plot.window, s.ymin, s.ymax, s.ystep, 0, 1, LABEL_DECIMALS);
    drawTextAt(g, 8, plotHeading(run), LIT, 0, 190, -1);
    // The curve joins the plotted points in table order, passing over stand-ins.
    drawCurve(g, plot.window, plot.style, 1, s.plottedCount, s.curveX.data(), s.curveY.data());

    setTextCursor(screen, 0, 0);
}

}  // namespace kelmora
