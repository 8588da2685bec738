/*
 * Both entry points only make a canvas and pass it to buildChart, the one place that chooses a
 * builder; a kind other than Smith gets the sweep chart.
 */
#include "chart/chart.hpp"

#include "chart/smith_chart.hpp"
#include "chart/sweep_chart.hpp"

namespace kelmora {

Drawing buildChart(const ChartInput& input, const Canvas& canvas) {
    return input.options.kind == ChartKind::Smith ? buildSmithChart(input, canvas)
                                                  : buildSweepChart(input, canvas);
}

Drawing buildPictureChart(const ChartInput& input) {
    return buildChart(input, pictureCanvas(input.options.widthPx, input.options.heightPx));
}

Drawing buildTerminalChart(const ChartInput& input, int columns, int lines) {
    return buildChart(input, terminalCanvas(columns, lines));
}

}  // namespace kelmora
