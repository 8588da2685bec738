// Where text and marks land on a canvas, as boxes: a picture's text measured with the
// advances of the chart's typeface (DejaVu Sans, as Cairo sets it, unhinted and without
// kerning), a terminal's text and marks by the cells the terminal renderer fills. The
// layout, the label placer and the tests all measure through these, so that what they
// keep apart is kept apart in the rendering.
#pragma once

#include <string_view>

#include "chart/drawing.hpp"

namespace kelmora {

// A box of the canvas, right and bottom beyond its last point.
struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    // Whether the two boxes share any area.
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    // Whether `other` lies wholly within this box.
    bool contains(const Box& other) const {
        return other.left >= left && other.right <= right && other.top >= top &&
               other.bottom <= bottom;
    }
};

// The box of `region`.
Box regionBox(const Region& region);

// The advance of `text` (UTF-8) on `canvas`: a cell per character on a terminal.
double textWidth(const Canvas& canvas, std::string_view text);

// The number of characters (code points) of UTF-8 `text`.
size_t characterCount(std::string_view text);

// The first cell column and the cell line a terminal writes `item` at.
struct TextCells {
    long column = 0;
    long line = 0;
};
TextCells textCells(const TextItem& item);

// The box the letters of `item` cover on `canvas`.
Box textBox(const Canvas& canvas, const TextItem& item);

// The box a mark covers on `canvas`: its symbol (a character's cell on a terminal).
Box markBox(const Canvas& canvas, const MarkItem& item);

}  // namespace kelmora
