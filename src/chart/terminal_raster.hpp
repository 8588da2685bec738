// A chart's display list laid on a terminal's cells: lines and arcs as braille dots (2 by 4 a
// cell) coloured by the highest-ranking ink that passes through the cell, check bands as a
// cell background, marks as the character of their symbol, and text as characters that take
// the place of the dots.
#pragma once

#include <string>
#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {

// One character cell.
struct TerminalCell {
    uint8_t dots = 0;
    Ink ink;             // of the dots
    bool inked = false;  // whether any ink has reached the dots
    bool band = false;   // within a check band
    Ink bandInk;         // the band's (passing or failing)
    char32_t text = 0;   // a character written here, or 0
    Ink textInk;
};

// The cells of a terminal of `columns` by `lines` and the drawing on them.
class TerminalRaster {
public:
    TerminalRaster(int columns, int lines);

    // Lays `drawing`'s items on the cells in order, one canvas unit a dot.
    void draw(const Drawing& drawing);

    // The number of cells across and of lines down.
    int columns() const { return columns_; }
    int lines() const { return lines_; }
    // The cell in `column` and `line`.
    const TerminalCell& cell(int column, int line) const {
        return cells_[size_t(line) * size_t(columns_) + size_t(column)];
    }

private:
    // Raises the dot at (x, y) in `ink`; dots off the terminal are left out.
    void dot(double x, double y, Ink ink);
    // Dots along the segment from a to b, dashed by `stroke`, `phase` the length already
    // walked along the dashed line.
    void segment(Point a, Point b, const Stroke& stroke, double& phase);
    void polyline(const std::vector<Point>& points, const Stroke& stroke);
    void arc(const ArcItem& arc);
    void box(const BoxItem& box);
    void mark(const MarkItem& mark);
    void text(const TextItem& text);

    int columns_;
    int lines_;
    std::vector<TerminalCell> cells_;
};

// The code points of UTF-8 `text`; a byte that starts no valid sequence is one code point
// of its own value.
std::u32string codePoints(std::string_view text);

}  // namespace kelmora
