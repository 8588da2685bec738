#include "chart/terminal_glyphs.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace kelmora {
namespace {

inline constexpr char32_t BRAILLE_BLANK = 0x2800;
inline constexpr int MOSTLY_FULL = 6;  // dots from which a cell shows '#'
// Bits by row, then column: the braille numbering 1-2-3-7 down the left, 4-5-6-8 the right.
inline constexpr std::array<std::array<uint8_t, 2>, 4> BITS = {
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

// The rows of the dots in column x: count and sum, and the lowest and highest row.
struct ColumnDots {
    int count = 0;
    int rowSum = 0;
    int top = CELL_DOTS_DOWN;
    int bottom = -1;
    // The average row of the dots (count > 0).
    double meanRow() const { return double(rowSum) / count; }
};

// The dots of `dots` in column x.
ColumnDots columnDots(uint8_t dots, int x) {
    ColumnDots column;
    for (int y = 0; y < CELL_DOTS_DOWN; ++y) {
        if (dots & brailleBit(x, y)) {
            ++column.count;
            column.rowSum += y;
            column.top = std::min(column.top, y);
            column.bottom = std::max(column.bottom, y);
        }
    }
    return column;
}

// The character of a short horizontal run or a lone dot at mean row `row`.
char levelGlyph(double row, bool lone) {
    if (row < 0.75) return '\'';
    if (row >= 2.5) return lone ? '.' : '_';
    return '-';
}

}  // namespace

uint8_t brailleBit(int x, int y) { return BITS[size_t(y)][size_t(x)]; }

std::string brailleGlyph(uint8_t dots) { return utf8Bytes(BRAILLE_BLANK + dots); }

char asciiGlyph(uint8_t dots) {
    if (dots == 0) return ' ';
    if (std::popcount(dots) >= MOSTLY_FULL) return '#';
    const ColumnDots left = columnDots(dots, 0);
    const ColumnDots right = columnDots(dots, 1);
    if (left.count == 0 || right.count == 0) {
        const ColumnDots& only = left.count ? left : right;
        if (only.bottom - only.top >= 2) return '|';
        return levelGlyph(only.meanRow(), true);
    }
    const int top = std::min(left.top, right.top);
    const int bottom = std::max(left.bottom, right.bottom);
    if (bottom - top <= 1)
        return levelGlyph(double(left.rowSum + right.rowSum) / (left.count + right.count), false);
    if (left.meanRow() - right.meanRow() >= 1.0) return '/';
    if (right.meanRow() - left.meanRow() >= 1.0) return '\\';
    if (left.bottom - left.top >= 2 && right.bottom - right.top >= 2) return '|';
    return '+';
}

std::string utf8Bytes(char32_t c) {
    std::string bytes;
    if (c < 0x80) {
        bytes += char(c);
    } else if (c < 0x800) {
        bytes += char(0xC0 | (c >> 6));
        bytes += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += char(0xE0 | (c >> 12));
        bytes += char(0x80 | ((c >> 6) & 0x3F));
        bytes += char(0x80 | (c & 0x3F));
    } else {
        bytes += char(0xF0 | (c >> 18));
        bytes += char(0x80 | ((c >> 12) & 0x3F));
        bytes += char(0x80 | ((c >> 6) & 0x3F));
        bytes += char(0x80 | (c & 0x3F));
    }
    return bytes;
}

}  // namespace kelmora
