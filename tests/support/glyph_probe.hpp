// Test helpers that read the graphics screen: which character a cell shows, and how many
// pixels of an area are lit.
#pragma once

#include <string>
#include <string_view>

#include "platform/font8x8.hpp"
#include "platform/graphics_screen.hpp"

namespace kelmora::testing {

// Whether the 8 by 8 cell with its lower left corner at (x, y) holds exactly the glyph of
// `c`, lit on dark.
inline bool cellShows(const GraphicsScreen& screen, int x, int y, char c) {
    const GlyphRows rows = glyphRows(c);
    for (int row = 0; row < GLYPH_SIZE; ++row) {
        for (int column = 0; column < GLYPH_SIZE; ++column) {
            const int expected = (rows[size_t(row)] >> (7 - column)) & 1;
            if (readPixel(screen, x + column, y + GLYPH_SIZE - 1 - row) != expected) return false;
        }
    }
    return true;
}

// Whether the cells from (x, y) rightwards, 8 pixels apart, show `text`.
inline bool rowShows(const GraphicsScreen& screen, int x, int y, std::string_view text) {
    for (size_t k = 0; k < text.size(); ++k) {
        if (!cellShows(screen, x + 8 * int(k), y, text[k])) return false;
    }
    return true;
}

// Lit pixels in the rectangle [x0, x1] x [y0, y1].
inline int litCount(const GraphicsScreen& screen, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) count += readPixel(screen, x, y);
    }
    return count;
}

// The screen as text, '#' for lit pixels, top line first (for failure messages).
inline std::string pictureOf(const GraphicsScreen& screen, int x0, int y0, int x1, int y1) {
    std::string picture;
    for (int y = y1; y >= y0; --y) {
        for (int x = x0; x <= x1; ++x) picture += readPixel(screen, x, y) ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

}  // namespace kelmora::testing
