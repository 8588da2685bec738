/*
 * Draws console bytes as glyphs on the graphics screen and shows the plot when an answer is
 * wanted. setVideoMode starts each plot with a dark screen and a new plot number;
 * screenConsoleOutput then draws byte by byte through consoleByte, which sends nothing to the
 * terminal; screenBeforeAnswer saves the image and sends the picture. Outside GRAPHICS_MODE the
 * last two do nothing and return true.
 */
#include "platform/screen.hpp"

#include <unistd.h>

#include <iostream>

#include "platform/font8x8.hpp"
#include "platform/png_image.hpp"

namespace kelmora {
namespace {

// drawGlyph looks only at the lowest bit of a colour, so 3 (binary 11) draws lit.
inline constexpr int CONSOLE_COLOUR = 3;  // console text is lit on dark

void sendToTerminal(Screen& screen) {
    screen.terminal->write(screen.terminalBytes.data(),
                           std::streamsize(screen.terminalBytes.size()));
    screen.terminal->flush();
}

// One text row down; at the bottom row the screen moves up instead.
void lineFeed(Screen& screen) {
    if (screen.cursorRow > 0) {
        --screen.cursorRow;
    } else {
        scrollGraphicsUp(screen.graphics, GLYPH_SIZE);
    }
}

void consoleByte(Screen& screen, char c) {
    switch (c) {
        case '\r':
            screen.cursorColumn = 0;
            return;
        case '\n':
            lineFeed(screen);
            return;
        case '\f':
            clearGraphics(screen.graphics);
            screen.cursorColumn = 0;
            screen.cursorRow = TEXT_ROWS - 1;
            return;
        case '\b':
            if (screen.cursorColumn > 0) --screen.cursorColumn;
            return;
        default:
            break;
    }
    // This function never leaves a column of 80 behind, but setTextCursor stores its arguments
    // unchecked.
    if (screen.cursorColumn >= TEXT_COLUMNS) {
        screen.cursorColumn = 0;
        lineFeed(screen);
    }
    drawGlyph(screen.graphics, screen.cursorColumn * GLYPH_SIZE, screen.cursorRow * GLYPH_SIZE, c,
              CONSOLE_COLOUR);
    // The wrap follows the byte itself: a character drawn at column 79 of row 0 scrolls the screen
    // at once and ends up in row 1.
    if (++screen.cursorColumn == TEXT_COLUMNS) {
        screen.cursorColumn = 0;
        lineFeed(screen);
    }
}

// Writes the image of the current plot. Returns false, with the reason in imageProblem,
// when it could not be written.
bool savePlotImage(Screen& screen) {
    plotImageName(screen.imageName, screen.options.plotPng, screen.plotNumber);
    return writeScreenPng(screen.graphics, screen.imageName.c_str(), screen.imageProblem);
}

}  // namespace

bool showsOnTerminal(const Screen& screen) {
    return screen.terminal != nullptr && screen.options.display != DisplayChoice::None;
}

void setVideoMode(Screen& screen, int16_t mode) {
    screen.mode = mode;
    screen.cursorColumn = 0;
    screen.cursorRow = TEXT_ROWS - 1;
    clearGraphics(screen.graphics);
    // Counted at each switch, even from graphics to graphics, so that the next plot gets its own
    // image name.
    if (mode == GRAPHICS_MODE) ++screen.plotNumber;
    if (showsOnTerminal(screen)) {
        screen.terminalBytes.clear();
        if (mode == GRAPHICS_MODE) {
            // The reset at the end writes to standard output: armed only when that is
            // the terminal being changed.
            if (screen.terminal == &std::cout) armTerminalReset();
            hideTerminalCursor(screen.terminalBytes);
        } else {
            resetTerminal(screen.terminalBytes);
        }
        screen.terminalBytes.append("\x1b[H\x1b[2J");
        sendToTerminal(screen);
    }
}

void setTextCursor(Screen& screen, int16_t column, int16_t row) {
    screen.cursorColumn = column;
    screen.cursorRow = row;
}

bool screenConsoleOutput(Screen& screen, std::string_view bytes) {
    if (screen.mode != GRAPHICS_MODE) return true;
    for (char c : bytes) consoleByte(screen, c);
    return !showsOnTerminal(screen);
}

bool screenBeforeAnswer(Screen& screen) {
    if (screen.mode != GRAPHICS_MODE) return true;
    // Saving comes first, and a failure does not stop the display. Further answers in the same
    // plot write the same file name again, as plotNumber has not changed.
    const bool saved = screen.options.plotPng.empty() || savePlotImage(screen);
    if (showsOnTerminal(screen)) {
        // Without a fixed size the terminal is asked each time, so a window resized between
        // answers is noticed.
        const TerminalSize size = screen.fixedTerminalSize.columns > 0
                                      ? screen.fixedTerminalSize
                                      : terminalSize(STDOUT_FILENO);
        if (pictureFits(size)) {
            renderTerminalImage(screen.graphics, size, screen.cursorColumn, screen.terminalBytes,
                                screen.terminalCharacters);
        } else {
            renderTooSmallNotice(screen.graphics, size, screen.cursorColumn, screen.tooSmallNotice,
                                 screen.terminalBytes);
        }
        sendToTerminal(screen);
    }
    return saved;
}

}  // namespace kelmora
