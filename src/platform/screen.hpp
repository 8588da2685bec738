// The screen model: the 80 by 25 text screen and the 640 by 200 two-colour graphics screen,
// with the text cursor. Rows and pixel lines are counted from the bottom.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/graphics_screen.hpp"
#include "platform/terminal_display.hpp"

namespace kelmora {

inline constexpr int16_t TEXT_MODE = 3;      // the 80 by 25 text screen
inline constexpr int16_t GRAPHICS_MODE = 6;  // the 640 by 200 two-colour graphics screen
inline constexpr int TEXT_COLUMNS = 80;
inline constexpr int TEXT_ROWS = 25;

// Where the graphics screen is shown: on standard output when it is a terminal (Auto), on
// standard output whatever it is (Terminal: the picture's bytes go into a pipe or a file too,
// for a terminal at its other end), or not at all (None).
enum class DisplayChoice : uint8_t { Auto, Terminal, None };

// The command-line options that decide how the graphics screen is shown.
struct DisplayOptions {
    std::string plotPng;                          // --plot-png=FILE: a PNG per plot, if not empty
    DisplayChoice display = DisplayChoice::Auto;  // --display=auto|terminal|none
};

// The screen of the run. When the picture is shown (standard output is a terminal, or the
// display is forced), `terminal` points at standard output and a mode switch clears it;
// otherwise nothing but the console bytes ever reaches standard output.
// The graphics screen is held here whole, so drawing never allocates.
struct Screen {
    int16_t mode = 0;                         // TEXT_MODE or GRAPHICS_MODE once set
    int16_t cursorColumn = 0;                 // text cursor column, 0 at the left
    int16_t cursorRow = TEXT_ROWS - 1;        // text cursor row, 0 at the bottom, 24 at the top
    std::ostream* terminal = nullptr;         // standard output when it is a terminal, else null
    DisplayOptions options;                   // how plots are shown and saved
    TerminalSize fixedTerminalSize = {0, 0};  // the terminal's size if known; 0 columns: ask it
    TerminalCharacters terminalCharacters = TerminalCharacters::Braille;  // from the locale
    std::string_view tooSmallNotice;  // shown instead of a picture the terminal cannot hold
    int plotNumber = 0;               // switches to the graphics screen so far (plot n of the run)
    std::string imageName;            // name of the current plot image (capacity kept)
    std::string imageProblem;         // why the current plot image could not be written
    std::string terminalBytes;        // bytes being sent to the terminal (capacity kept)
    // The pixels and glyphs of the graphics screen, last: in fresh pages, a run that never
    // plots touches only the pages of the members above.
    GraphicsScreen graphics;
};

// Whether the graphics screen is shown on the terminal: standard output is one and the
// display was not turned off.
bool showsOnTerminal(const Screen& screen);

// Switches to TEXT_MODE or GRAPHICS_MODE: clears the screen (the graphics screen included)
// and puts the cursor at the top left. On a terminal the terminal is cleared the same way.
void setVideoMode(Screen& screen, int16_t mode);

// Moves the text cursor to `column` (from 0 at the left) of `row` (from 0 at the bottom).
void setTextCursor(Screen& screen, int16_t column, int16_t row);

// Console bytes as they are written. On the graphics screen they are drawn at the cursor
// in the 8 by 8 font, lit on dark, and move it as on a text screen: CR to column 0, LF one
// row down (at the bottom row the whole screen moves up one row), FF clears the screen and
// homes the cursor, BS one column left, any other byte one cell (a blank glyph for bytes
// outside 32..126), wrapping to the next row after column 79. Returns whether the bytes
// must also go to standard output as they are: always, except on the graphics screen when
// it is shown on the terminal.
bool screenConsoleOutput(Screen& screen, std::string_view bytes);

// Called before an answer line is read. On the graphics screen: writes the plot image when
// one was asked for, and shows the screen on the terminal with the cursor behind the bottom
// text row; a terminal too small for a legible picture shows the notice and the bottom text
// row instead. Returns false when the image could not be written: imageName and
// imageProblem then say which and why, and the caller reports it; the run goes on either way.
bool screenBeforeAnswer(Screen& screen);

}  // namespace kelmora
