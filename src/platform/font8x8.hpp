// The built-in 8 by 8 font of the graphics screen: one upright glyph for every printable
// character from the blank (32) to the tilde (126).
#pragma once

#include <array>
#include <cstdint>

namespace kelmora {

inline constexpr int GLYPH_SIZE = 8;  // a glyph is 8 pixels wide and 8 pixel lines high

// The eight pixel rows of a glyph, top row first; bit 7 of a row is its leftmost pixel.
using GlyphRows = std::array<uint8_t, GLYPH_SIZE>;

// The glyph of `c`; a character outside 32..126 has the blank glyph.
GlyphRows glyphRows(char c);

}  // namespace kelmora
