// The characters a terminal cell of 2 by 4 dots is shown as: a braille character (U+2800
// plus one bit a dot) in a UTF-8 terminal, otherwise the ASCII character closest to the
// shape the dots make.
#pragma once

#include <cstdint>
#include <string>

namespace kelmora {

inline constexpr int CELL_DOTS_ACROSS = 2;
inline constexpr int CELL_DOTS_DOWN = 4;

// The bit of the dot in column `x` (0, 1) and row `y` (0 to 3, downwards) of a braille cell.
uint8_t brailleBit(int x, int y);

// The UTF-8 bytes of the braille character with `dots` raised.
std::string brailleGlyph(uint8_t dots);

// The ASCII character for `dots`: ' ' for none, '|' for a vertical run, '-', '_' or '\''
// for a horizontal one (middle, bottom, top), '/' and '\\' for slopes, '.' for a dot low
// in the cell, '#' for a cell mostly full and '+' for anything else.
char asciiGlyph(uint8_t dots);

// The UTF-8 bytes of a code point.
std::string utf8Bytes(char32_t codePoint);

}  // namespace kelmora
