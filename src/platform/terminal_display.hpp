// The graphics screen shown on a character terminal: pixels as Unicode braille cells, the
// characters drawn on the screen as characters, and the terminal kept sane at every end.
#pragma once

#include <string>

#include "platform/graphics_screen.hpp"

namespace kelmora {

// A terminal's size in character cells.
struct TerminalSize {
    int columns;
    int rows;
};

// The size of the terminal on `fd`; 80 by 25 when it cannot be asked.
TerminalSize terminalSize(int fd);

// Puts into `out` the bytes that show the graphics screen on a terminal of `size`: the
// terminal is cleared, then at most 80 columns by 25 lines show the screen's 80 by 25
// character grid. The upper 24 rows are squeezed into the lines the terminal has above
// its last image line when it is lower than 25; the bottom row (where the question after
// a plot stands) always gets a line of its own, and the terminal cursor is left in it at
// `cursorColumn`, shown. Each character cell shows a character drawn there, or else the
// pixels it covers as one braille cell of 2 by 4 dots, a dot lit when any pixel of its
// part of the cell is lit.
void renderTerminalImage(const GraphicsScreen& screen, TerminalSize size, int cursorColumn,
                         std::string& out);

// The bytes that hide the terminal cursor while the screen is drawn.
void hideTerminalCursor(std::string& out);

// Arranges that standard output, a terminal that is being changed, gets its cursor shown
// and its attributes reset at program end and on SIGINT or SIGTERM. The first call
// installs the handlers; later calls do nothing.
void armTerminalReset();

// The bytes that show the cursor and reset the character attributes.
void resetTerminal(std::string& out);

}  // namespace kelmora
