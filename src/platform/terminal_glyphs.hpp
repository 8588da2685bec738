// The characters a terminal cell of 2 by 4 dots is shown as, for every picture drawn in a
// terminal (the dialogue's graphics screen and the file tools' charts): a braille character
// (U+2800 plus one bit a dot) in a UTF-8 terminal, otherwise the ASCII character closest to
// the shape the dots make.
#pragma once

#include <cstdint>
#include <string>

namespace kelmora {

inline constexpr int CELL_DOTS_ACROSS = 2;
inline constexpr int CELL_DOTS_DOWN = 4;

// The bit of the dot in column `x` (0, 1) and row `y` (0 to 3, downwards) of a braille cell:
// bit k is braille dot k + 1, dots 1-3 and 7 down the left column, 4-6 and 8 down the right.
uint8_t brailleBit(int x, int y);

// The UTF-8 bytes of the braille character with `dots` raised.
std::string brailleGlyph(uint8_t dots);

// The ASCII character for `dots`: ' ' for none; in one column '|' for dots over three rows
// or more, '\'' high, '.' low and ':' across the middle; over both columns '-' for dots
// within two rows ('_' when they reach the bottom one), '#' for seven dots or more, '|'
// for a line down each column, '+' for a line down one with a stroke across, '/' and '\\'
// for slopes and '+' for anything else.
char asciiCell(uint8_t dots);

// The UTF-8 bytes of a code point.
std::string utf8Bytes(char32_t codePoint);

}  // namespace kelmora
