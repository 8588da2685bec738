#include "platform/graphics_screen.hpp"

#include <algorithm>
#include <cstring>

#include "platform/font8x8.hpp"

namespace kelmora {
namespace {

bool onScreen(int x, int y) {
    return x >= 0 && x < GRAPHICS_WIDTH && y >= 0 && y < GRAPHICS_HEIGHT;
}

// Index of the byte holding pixel (x, y) and the mask of its bit.
size_t byteIndex(int x, int y) {
    return size_t(GRAPHICS_HEIGHT - 1 - y) * GRAPHICS_LINE_BYTES + size_t(x / 8);
}
uint8_t bitMask(int x) { return uint8_t(0x80 >> (x % 8)); }

void putBit(std::array<uint8_t, GRAPHICS_LINE_BYTES * GRAPHICS_HEIGHT>& plane, int x, int y,
            bool set) {
    uint8_t& byte = plane[byteIndex(x, y)];
    byte = set ? uint8_t(byte | bitMask(x)) : uint8_t(byte & ~bitMask(x));
}

// Remembers a glyph for the terminal display. A glyph drawn at the place of an earlier one
// replaces it; when the list is full, further glyphs are drawn but not remembered.
void rememberCell(GraphicsScreen& screen, int x, int y, char c) {
    for (int i = 0; i < screen.cellCount; ++i) {
        TextCell& cell = screen.cells[size_t(i)];
        if (cell.x == x && cell.y == y) {
            // Move it to the end, so that the list stays in drawing order.
            std::rotate(screen.cells.begin() + i, screen.cells.begin() + i + 1,
                        screen.cells.begin() + screen.cellCount);
            screen.cells[size_t(screen.cellCount - 1)] = TextCell{int16_t(x), int16_t(y), c};
            return;
        }
    }
    if (screen.cellCount < MAX_TEXT_CELLS) {
        screen.cells[size_t(screen.cellCount++)] = TextCell{int16_t(x), int16_t(y), c};
    }
}

}  // namespace

void clearGraphics(GraphicsScreen& screen) {
    screen.cellCount = 0;
    if (!screen.drawnOn) return;  // dark already: its pages need not be touched
    screen.drawnOn = false;
    screen.lit.fill(0);
    screen.glyphPixel.fill(0);
}

void setPixel(GraphicsScreen& screen, int x, int y, int colour) {
    if (!onScreen(x, y)) return;
    screen.drawnOn = true;
    putBit(screen.lit, x, y, (colour & 1) != 0);
    putBit(screen.glyphPixel, x, y, false);
}

int readPixel(const GraphicsScreen& screen, int x, int y) {
    if (!onScreen(x, y)) return 0;
    return (screen.lit[byteIndex(x, y)] & bitMask(x)) != 0 ? 1 : 0;
}

bool isGlyphPixel(const GraphicsScreen& screen, int x, int y) {
    if (!onScreen(x, y)) return false;
    return (screen.glyphPixel[byteIndex(x, y)] & bitMask(x)) != 0;
}

void drawGlyph(GraphicsScreen& screen, int x, int y, char c, int colour) {
    screen.drawnOn = true;
    const bool lit = (colour & 1) != 0;
    const GlyphRows rows = glyphRows(c);
    if (x % 8 == 0 && x >= 0 && x + GLYPH_SIZE <= GRAPHICS_WIDTH && y >= 0 &&
        y + GLYPH_SIZE <= GRAPHICS_HEIGHT) {
        // A cell on whole bytes, all of it on the screen: a byte per pixel line.
        for (int row = 0; row < GLYPH_SIZE; ++row) {
            const size_t at = byteIndex(x, y + GLYPH_SIZE - 1 - row);
            screen.lit[at] = lit ? rows[size_t(row)] : uint8_t(0);
            screen.glyphPixel[at] = 0xFF;
        }
        rememberCell(screen, x, y, lit ? c : ' ');
        return;
    }
    for (int row = 0; row < GLYPH_SIZE; ++row) {
        const int py = y + GLYPH_SIZE - 1 - row;  // row 0 is the top of the cell
        for (int column = 0; column < GLYPH_SIZE; ++column) {
            const int px = x + column;
            if (!onScreen(px, py)) continue;
            const bool foreground = (rows[size_t(row)] & (0x80 >> column)) != 0;
            putBit(screen.lit, px, py, lit && foreground);
            putBit(screen.glyphPixel, px, py, true);
        }
    }
    if (x > -GLYPH_SIZE && x < GRAPHICS_WIDTH && y > -GLYPH_SIZE && y < GRAPHICS_HEIGHT) {
        rememberCell(screen, x, y, lit ? c : ' ');
    }
}

void scrollGraphicsUp(GraphicsScreen& screen, int lines) {
    if (lines <= 0 || !screen.drawnOn) return;
    if (lines >= GRAPHICS_HEIGHT) {
        clearGraphics(screen);
        return;
    }
    // Storage runs from the top line down: moving up is moving towards the front.
    const size_t shift = size_t(lines) * GRAPHICS_LINE_BYTES;
    const size_t size = screen.lit.size();
    for (auto* plane : {&screen.lit, &screen.glyphPixel}) {
        std::memmove(plane->data(), plane->data() + shift, size - shift);
        std::memset(plane->data() + size - shift, 0, shift);
    }
    int kept = 0;
    for (int i = 0; i < screen.cellCount; ++i) {
        TextCell cell = screen.cells[size_t(i)];
        cell.y = int16_t(cell.y + lines);
        if (cell.y < GRAPHICS_HEIGHT) screen.cells[size_t(kept++)] = cell;
    }
    screen.cellCount = kept;
}

}  // namespace kelmora
