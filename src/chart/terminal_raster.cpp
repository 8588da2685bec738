/*
 * Turns a display list into a grid of cells stored line after line. Arcs become polylines,
 * polylines become segments, and segments become single dots, which alone decide a cell's dot ink.
 * Bands, marks and text skip that path and write their own fields of the cell, so a later item
 * replaces an earlier one only within the same field. Nothing clears the cells, so a second
 * drawing adds to the first.
 */
#include "chart/terminal_raster.hpp"

#include <algorithm>
#include <cmath>

#include "chart/markers.hpp"
#include "chart/palette.hpp"
#include "chart/text_boxes.hpp"
#include "platform/terminal_glyphs.hpp"

namespace kelmora {
namespace {

inline constexpr int MIN_ARC_STEPS = 8;

}  // namespace

// The cell count is computed from the clamped members, so columns_ and lines_ must stay declared
// before cells_.
TerminalRaster::TerminalRaster(int columns, int lines)
    : columns_(std::max(columns, 1)),
      lines_(std::max(lines, 1)),
      cells_(size_t(columns_) * size_t(lines_)) {}

void TerminalRaster::draw(const Drawing& drawing) {
    for (const DrawItem& item : drawing.items) {
        if (const auto* p = std::get_if<PolylineItem>(&item)) polyline(p->points, p->stroke);
        if (const auto* a = std::get_if<ArcItem>(&item)) arc(*a);
        if (const auto* b = std::get_if<BoxItem>(&item)) box(*b);
        if (const auto* m = std::get_if<MarkItem>(&item)) mark(*m);
        if (const auto* t = std::get_if<TextItem>(&item)) text(*t);
    }
}

void TerminalRaster::dot(double x, double y, Ink ink) {
    if (!(x >= 0.0 && y >= 0.0)) return;
    const long ix = long(x);
    const long iy = long(y);
    if (ix >= long(columns_) * CELL_DOTS_ACROSS || iy >= long(lines_) * CELL_DOTS_DOWN) return;
    TerminalCell& cell =
        cells_[size_t(iy / CELL_DOTS_DOWN) * size_t(columns_) + size_t(ix / CELL_DOTS_ACROSS)];
    cell.dots |= brailleBit(int(ix % CELL_DOTS_ACROSS), int(iy % CELL_DOTS_DOWN));
    // Until a first dot arrives the cell's ink is only a default, so its priority is not
    // consulted. On equal priority the later ink wins.
    if (!cell.inked || inkPriority(ink) >= inkPriority(cell.ink)) cell.ink = ink;
    cell.inked = true;
}

void TerminalRaster::segment(Point a, Point b, const Stroke& stroke, double& phase) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // One step per unit of the longer axis leaves no gaps: dx 10 and dy 3 give 10 steps and 11
    // dots. The minimum of 1 avoids dividing by zero when both ends coincide.
    const int steps = std::max(1, int(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))));
    const double period = stroke.dash + stroke.gap;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // With dash 4 and gap 2, a dot 5 along is skipped and one 7 along is drawn, as 7 mod 6 is
        // 1. A dash of 0 means a solid line and keeps fmod from running.
        if (stroke.dash > 0.0 && std::fmod(phase + t * length, period) >= stroke.dash) continue;
        dot(a.x + t * dx, a.y + t * dy, stroke.ink);
    }
    // Carried into the next segment so that the dash pattern does not restart at each corner.
    phase += length;
}

void TerminalRaster::polyline(const std::vector<Point>& points, const Stroke& stroke) {
    double phase = 0.0;
    // A lone point has no segment to draw it.
    if (points.size() == 1) dot(points[0].x, points[0].y, stroke.ink);
    for (size_t i = 1; i < points.size(); ++i) segment(points[i - 1], points[i], stroke, phase);
}

void TerminalRaster::arc(const ArcItem& arc) {
    // About a dot a step along the arc.
    const double sweep = arc.endAngle - arc.startAngle;
    const int steps = std::max(MIN_ARC_STEPS, int(std::ceil(arc.radius * sweep)));
    std::vector<Point> points;
    points.reserve(size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double angle = arc.startAngle + sweep * i / steps;
        points.push_back({arc.centre.x + arc.radius * std::cos(angle),
                          arc.centre.y + arc.radius * std::sin(angle)});
    }
    polyline(points, arc.stroke);
}

void TerminalRaster::box(const BoxItem& box) {
    // Partly covered cells count as covered: left 3 and width 4 give columns 1 to 3. A box wholly
    // off the grid leaves an empty range, so the loops do nothing.
    const int first = std::max(0, int(std::floor(box.left / CELL_DOTS_ACROSS)));
    const int last =
        std::min(columns_ - 1, int(std::ceil((box.left + box.width) / CELL_DOTS_ACROSS)) - 1);
    const int top = std::max(0, int(std::floor(box.top / CELL_DOTS_DOWN)));
    const int bottom =
        std::min(lines_ - 1, int(std::ceil((box.top + box.height) / CELL_DOTS_DOWN)) - 1);
    for (int line = top; line <= bottom; ++line) {
        for (int column = first; column <= last; ++column) {
            TerminalCell& cell = cells_[size_t(line) * size_t(columns_) + size_t(column)];
            cell.band = true;
            cell.bandInk = box.ink;
        }
    }
}

void TerminalRaster::mark(const MarkItem& mark) {
    // The symbol's character in the cell of the marked point.
    if (!(mark.at.x >= 0.0 && mark.at.y >= 0.0)) return;
    const long column = long(mark.at.x) / CELL_DOTS_ACROSS;
    const long line = long(mark.at.y) / CELL_DOTS_DOWN;
    if (column >= columns_ || line >= lines_) return;
    TerminalCell& cell = cells_[size_t(line) * size_t(columns_) + size_t(column)];
    // Shares the field that text writes, so whichever comes later in the list shows.
    cell.text = char32_t(markSymbol(mark.shape));
    cell.textInk = mark.ink;
}

void TerminalRaster::text(const TextItem& item) {
    const std::u32string characters = codePoints(item.text);
    const TextCells at = textCells(item);
    if (at.line < 0 || at.line >= lines_) return;
    for (size_t k = 0; k < characters.size(); ++k) {
        const long column = at.column + long(k);
        // Skipped characters still use up their column: text starting at column -2 shows from its
        // third character, at column 0.
        if (column < 0 || column >= columns_) continue;
        TerminalCell& target = cells_[size_t(at.line) * size_t(columns_) + size_t(column)];
        target.text = characters[k];
        target.textInk = item.ink;
    }
}

std::u32string codePoints(std::string_view text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80    ? 1
                           : lead >= 0xF0 ? 4
                           : lead >= 0xE0 ? 3
                           : lead >= 0xC0 ? 2
                                          : 0;
        char32_t c = lead;
        bool valid = length > 0 && i + size_t(length) <= text.size();
        if (valid && length > 1) {
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
            // Bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9.
            c = lead & (0x7F >> length);
            for (int k = 1; k < length && valid; ++k) {
                const unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
                valid = (next & 0xC0) == 0x80;
                c = (c << 6) | (next & 0x3F);
            }
        }
        if (!valid) {
            result.push_back(lead);
            // Advancing by one byte lets the bytes after a broken lead be decoded afresh: E2 41
            // gives 0xE2 and then 'A'.
            ++i;
            continue;
        }
        result.push_back(c);
        i += size_t(length);
    }
    return result;
}

}  // namespace kelmora
