// The graphics screen shown on a character terminal: pixels as Unicode braille cells, the
// characters drawn on the screen as characters, and the terminal kept sane at every end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/font8x8.hpp"
#include "platform/graphics_screen.hpp"

namespace kelmora {

// The graphics screen's grid of character cells: 80 by 25.
inline constexpr int GRID_COLUMNS = GRAPHICS_WIDTH / GLYPH_SIZE;
inline constexpr int GRID_ROWS = GRAPHICS_HEIGHT / GLYPH_SIZE;

// The bytes that begin every picture: attributes reset, the cursor home, the terminal cleared.
inline constexpr std::string_view PICTURE_START = "\x1b[0m\x1b[H\x1b[2J";

// What a glyph drawn on the screen shows on the terminal: its character when the font has
// one, else a blank (a control byte of a title must not act on the terminal).
inline char shownCharacter(char c) { return c >= ' ' && c <= '~' ? c : ' '; }

// A terminal's size in character cells.
struct TerminalSize {
    int columns;
    int rows;
};

// The size of the terminal on `fd`; 80 by 25 when it cannot be asked.
TerminalSize terminalSize(int fd);

// How pixels are drawn on the terminal: braille cells (UTF-8), or plain ASCII characters
// for a terminal whose locale does not use UTF-8.
enum class TerminalCharacters : uint8_t { Braille, Ascii };

// Which characters the locale allows, read once at start-up: LC_ALL, LC_CTYPE and LANG
// as the C library reads them (its character set), or, when the C library does not know
// the locale named, whether that name says UTF-8. The C library's locale is left as "C".
TerminalCharacters localeTerminalCharacters();

// The smallest terminal on which the picture is legible: 80 columns by 24 lines.
inline constexpr TerminalSize SMALLEST_PICTURE = {80, 24};

// Whether a terminal of `size` shows a legible picture.
bool pictureFits(TerminalSize size);

// Puts into `out` the bytes that show the graphics screen on a terminal of `size`: the
// terminal is cleared, then at most 80 columns by 25 lines show the screen's 80 by 25
// character grid. The upper 24 rows are squeezed into the lines the terminal has above
// its last image line when it is lower than 25; the bottom row (where the question after
// a plot stands) always gets a line of its own, and the terminal cursor is left in it at
// `cursorColumn`, shown. Each character cell shows a character drawn there, or else the
// pixels it covers as one braille cell of 2 by 4 dots, a dot lit when any pixel of its
// part of the cell is lit. With ASCII characters the same 2 by 4 dots choose one of
// ' . \' : - _ | / \\ + #' by the shape they make (asciiCell, platform/terminal_glyphs.hpp).
void renderTerminalImage(const GraphicsScreen& screen, TerminalSize size, int cursorColumn,
                         std::string& out,
                         TerminalCharacters characters = TerminalCharacters::Braille);

// Puts into `out` the bytes that show, on a terminal too small for the picture, the
// `notice` and, after an empty line, the bottom text row of the screen (where the question
// after a plot stands) up to the cursor or its last character, both wrapped at blanks to
// the terminal's width, with the cursor behind the bottom row's text, shown.
void renderTooSmallNotice(const GraphicsScreen& screen, TerminalSize size, int cursorColumn,
                          std::string_view notice, std::string& out);

// The bytes that hide the terminal cursor while the screen is drawn.
void hideTerminalCursor(std::string& out);

// Arranges that standard output, a terminal that is being changed, gets its cursor shown
// and its attributes reset at program end and on SIGINT or SIGTERM. The first call
// installs the handlers; later calls do nothing.
void armTerminalReset();

// The bytes that show the cursor and reset the character attributes.
void resetTerminal(std::string& out);

}  // namespace kelmora
