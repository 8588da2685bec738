// Where the chart and its readout go on a canvas: the readout beside the chart when the
// width allows and under it otherwise, in as many columns as it needs, every line whole;
// the choice that leaves the chart the most room wins.
#pragma once

#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {

// A block of readout lines that belong together (a trace's first and last points, a marker),
// kept in one column when it fits.
struct ReadoutBlock {
    std::vector<TextLine> lines;
};

// A rectangle of the canvas.
struct Region {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The shape of chart a layout makes room for: a square (the Smith chart) or as large an
// area as may be (a sweep).
enum class ChartShape : uint8_t { Square, Wide };

// Room the chart needs around its plot, in canvas units, on each side.
struct PlotMargins {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

// A chart region and the readout's lines placed as text.
struct ChartLayout {
    Region chart;
    std::vector<TextItem> readout;
    bool beside = false;  // the readout is beside the chart, not under it
};

// Lines longer than `maxChars` shortened to their last maxChars - 3 characters after "...".
void shortenLines(std::vector<ReadoutBlock>& blocks, size_t maxChars);

// The lines of `blocks` in columns of at most `maxLines` lines: a block starts a new column
// when it does not fit in what is left of the current one, and is split only when it is
// longer than a column.
std::vector<std::vector<TextLine>> packColumns(const std::vector<ReadoutBlock>& blocks,
                                               size_t maxLines);

// The layout of a chart of `shape` with `margins` and the readout `blocks` on `canvas`.
// When no arrangement leaves room for a chart, the readout goes under a chart of no height
// and, if it still does not fit, its last line says how many lines are left out.
ChartLayout layoutChart(const Canvas& canvas, const std::vector<ReadoutBlock>& blocks,
                        ChartShape shape, const PlotMargins& margins);

}  // namespace kelmora
