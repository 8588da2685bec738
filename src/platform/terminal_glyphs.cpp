#include "platform/terminal_glyphs.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace kelmora {
namespace {

inline constexpr char32_t BRAILLE_BLANK = 0x2800;
inline constexpr int MOSTLY_FULL = 7;  // dots from which a cell shows '#'
// Bits by row, then column: the braille numbering 1-2-3-7 down the left, 4-5-6-8 the right.
inline constexpr std::array<std::array<uint8_t, 2>, 4> BITS = {
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

}  // namespace

uint8_t brailleBit(int x, int y) { return BITS[size_t(y)][size_t(x)]; }

std::string brailleGlyph(uint8_t dots) { return utf8Bytes(BRAILLE_BLANK + dots); }

char asciiCell(uint8_t dots) {
    int first = CELL_DOTS_DOWN;
    int last = -1;
    int leftRows = 0;
    int rightRows = 0;
    int leftSum = 0;
    int rightSum = 0;
    for (int r = 0; r < CELL_DOTS_DOWN; ++r) {
        const bool left = (dots & brailleBit(0, r)) != 0;
        const bool right = (dots & brailleBit(1, r)) != 0;
        if (!left && !right) continue;
        first = std::min(first, r);
        last = std::max(last, r);
        if (left) {
            ++leftRows;
            leftSum += r;
        }
        if (right) {
            ++rightRows;
            rightSum += r;
        }
    }
    if (last < 0) return ' ';
    const int span = last - first + 1;
    if (leftRows == 0 || rightRows == 0) {  // one column of dots
        if (span >= 3) return '|';
        if (last <= 1) return '\'';
        if (first >= 2) return '.';
        return ':';
    }
    if (span <= 2) return first >= 2 && last == 3 ? '_' : '-';
    if (std::popcount(dots) >= MOSTLY_FULL) return '#';
    const bool leftLine = leftRows >= 3;
    const bool rightLine = rightRows >= 3;
    if (leftLine && rightLine) return '|';  // a vertical line on the cell's middle
    if (leftLine || rightLine) return '+';  // a vertical line with a stroke across it
    // Compare the mean rows of the two columns (scaled by both counts to stay in integers).
    const int leftMean = leftSum * rightRows;
    const int rightMean = rightSum * leftRows;
    const int tolerance = leftRows * rightRows;              // half a row either way, doubled below
    if (2 * (leftMean - rightMean) > tolerance) return '/';  // lower on the left
    if (2 * (rightMean - leftMean) > tolerance) return '\\';  // lower on the right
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
