// The 640 by 200 two-colour graphics screen: its pixels, with y counted from the BOTTOM
// line, and the characters drawn on it in the built-in 8 by 8 font.
#pragma once

#include <array>
#include <cstdint>

namespace kelmora {

inline constexpr int GRAPHICS_WIDTH = 640;
inline constexpr int GRAPHICS_HEIGHT = 200;
inline constexpr int GRAPHICS_LINE_BYTES = GRAPHICS_WIDTH / 8;  // eight pixels to a byte
inline constexpr int MAX_TEXT_CELLS = 4096;  // glyphs remembered for the terminal display

// One glyph drawn on the screen, by the pixel of its lower left corner.
struct TextCell {
    int16_t x;  // pixel column of the cell's left edge
    int16_t y;  // pixel line of the cell's bottom edge, counted from the bottom
    char c;     // the character; a blank for a glyph drawn in the dark colour
};

// The screen's storage, held in the screen itself: nothing is allocated while drawing. The
// three tables have no initializer of their own: a screen made by value-initialization
// (`GraphicsScreen{}`, make_unique) or placed in fresh pages (FreshPages) starts all dark,
// and in fresh pages a run that never plots never touches them.
struct GraphicsScreen {
    int cellCount = 0;     // cells in use
    bool drawnOn = false;  // a pixel may have been written since the screen was last dark
    // Pixel lines from the top (line 199 - y first), bit 7 of each byte the leftmost pixel;
    // a set bit is a lit pixel.
    std::array<uint8_t, GRAPHICS_LINE_BYTES * GRAPHICS_HEIGHT> lit;
    // The same layout: a set bit marks a pixel last written by a glyph, not by a line.
    std::array<uint8_t, GRAPHICS_LINE_BYTES * GRAPHICS_HEIGHT> glyphPixel;
    // The glyphs drawn since the last clear, in drawing order (those up to cellCount).
    std::array<TextCell, MAX_TEXT_CELLS> cells;
};

// Makes every pixel dark and forgets the glyphs.
void clearGraphics(GraphicsScreen& screen);

// Sets pixel (x, y) to `colour`: lit when its lowest bit is set, else dark. Pixels outside
// the screen are ignored.
void setPixel(GraphicsScreen& screen, int x, int y, int colour);

// The colour of pixel (x, y): 1 lit, 0 dark; 0 outside the screen.
int readPixel(const GraphicsScreen& screen, int x, int y);

// Draws the glyph of `c` opaque with its lower left corner at (x, y): its lit pixels take
// `colour`, the others go dark. The parts outside the screen are ignored.
void drawGlyph(GraphicsScreen& screen, int x, int y, char c, int colour);

// Moves the whole screen up by `lines` pixel lines; the lines that come in at the bottom
// are dark, the glyphs that leave at the top are forgotten.
void scrollGraphicsUp(GraphicsScreen& screen, int lines);

// Whether the pixel at (x, y) was written by a glyph rather than by a line (false outside).
bool isGlyphPixel(const GraphicsScreen& screen, int x, int y);

}  // namespace kelmora
