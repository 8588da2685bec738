// Where a chart's title, the chart itself and its readout panel go on a canvas. The plan is
// fixed by the canvas and the shape of chart alone, never by the data: two charts of the same
// size and options have their disc or plot in the same place, whatever their readouts say.
// The readout panel lies beside the chart when that leaves the chart at least as much room,
// and under it otherwise (a third of the height at most); its lines are packed into the
// panel's columns, and the entries that do not fit are left out, a last line saying how many.
#pragma once

#include <string>
#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {

// The shape of chart a plan makes room for: a square (the Smith chart) or as large an area
// as may be (a sweep).
enum class ChartShape : uint8_t { Square, Wide };

// Room the chart needs around its plot, in canvas units, on each side.
struct PlotMargins {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

// The regions of a chart and of its readout panel.
struct ChartPlan {
    Region title;  // the title's lines across the top
    Region chart;  // the chart with its margins
    Region panel;  // the readout
    bool beside = false;
    size_t columns = 1;        // columns of readout in the panel
    double columnWidth = 0.0;  // each column's width
    size_t lines = 0;          // the lines a column holds
};

// The plan of a chart of `shape` with `margins` and `titleLines` lines of title on `canvas`.
ChartPlan planChart(const Canvas& canvas, ChartShape shape, size_t titleLines,
                    const PlotMargins& margins);

// The width a readout line of the plan's columns may take.
double readoutWidth(const Canvas& canvas, const ChartPlan& plan);

// The width a swatch and the space after it take before a span's text.
double swatchWidth(const Canvas& canvas);

// The width of `line` as drawn: its swatches and texts.
double lineWidth(const Canvas& canvas, const TextLine& line);

// A block of readout lines that belong together, kept in one column when it fits; an entry
// (a marker's) is left out whole when the panel has no room for it.
struct ReadoutBlock {
    std::vector<TextLine> lines;
    bool entry = false;
};

// `spans` as lines no wider than `width`: as many spans on a line as fit, a line's later
// lines starting with `indent` spaces; a span wider than a line alone is shortened at its
// start ("...long/name.s1p").
std::vector<TextLine> wrapSpans(const Canvas& canvas, double width, std::vector<TextSpan> spans,
                                size_t indent);

// The readout as placed in the plan's panel: its items (texts and swatches), the lines shown
// and the number of entries left out.
struct PlacedReadout {
    std::vector<DrawItem> items;
    std::vector<TextLine> shown;
    size_t entriesLeftOut = 0;
};

// Packs `blocks` into the panel's columns in order and places them: a block starts a new
// column when it does not fit in what is left of the current one, a block longer than a
// column runs on into the next; once the panel is full, the entries left are left out and
// the last line says how many.
PlacedReadout placeReadout(const Canvas& canvas, const ChartPlan& plan,
                           const std::vector<ReadoutBlock>& blocks);

// Appends the title's lines in the plan's title region.
void addTitle(std::vector<DrawItem>& items, const Canvas& canvas, const ChartPlan& plan,
              const std::vector<std::string>& lines);

}  // namespace kelmora
