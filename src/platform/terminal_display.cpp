#include "platform/terminal_display.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/font8x8.hpp"
#include "platform/terminal_glyphs.hpp"

namespace kelmora {
namespace {

inline constexpr int UPPER_LINES = GRAPHICS_HEIGHT - GLYPH_SIZE;  // pixel lines above row 0
inline constexpr std::string_view RESET_BYTES = "\x1b[0m\x1b[?25h";

// Whether the terminal has been changed and must be put right at the end. A signal
// handler reads it, so it is a process-wide flag of the one terminal.
volatile std::sig_atomic_t terminalChanged = 0;

void writeReset() {
    if (terminalChanged == 0) return;
    ssize_t written = ::write(STDOUT_FILENO, RESET_BYTES.data(), RESET_BYTES.size());
    (void)written;
}

// Resets the terminal and ends the program as the signal would have: async-signal-safe.
extern "C" void onTerminatingSignal(int signal) {
    writeReset();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

extern "C" void onExit() { writeReset(); }

void installReset() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(onExit);
    std::signal(SIGINT, onTerminatingSignal);
    std::signal(SIGTERM, onTerminatingSignal);
}

// The pixel-line span (from the top of the screen) of terminal line `line` of `lines`.
void lineSpan(int line, int lines, int& top, int& bottom) {
    if (line == lines - 1) {
        top = UPPER_LINES;
        bottom = GRAPHICS_HEIGHT;
        return;
    }
    top = line * UPPER_LINES / (lines - 1);
    bottom = (line + 1) * UPPER_LINES / (lines - 1);
}

// The terminal line that shows the pixel line `fromTop` (counted from the top).
int lineOf(int fromTop, int lines) {
    if (fromTop >= UPPER_LINES) return lines - 1;
    return fromTop * (lines - 1) / UPPER_LINES;
}

// Whether any pixel of the block is lit and was not written by a glyph.
bool blockLit(const GraphicsScreen& screen, int x0, int x1, int top, int bottom) {
    for (int t = top; t < bottom; ++t) {
        const int y = GRAPHICS_HEIGHT - 1 - t;
        for (int x = x0; x < x1; ++x) {
            if (readPixel(screen, x, y) != 0 && !isGlyphPixel(screen, x, y)) return true;
        }
    }
    return false;
}

// The braille dots of one cell: its left and right halves, each in four bands of lines.
uint8_t brailleDots(const GraphicsScreen& screen, int x0, int x1, int top, int bottom) {
    const int xm = (x0 + x1) / 2;
    uint8_t dots = 0;
    for (int r = 0; r < CELL_DOTS_DOWN; ++r) {
        const int t0 = top + r * (bottom - top) / CELL_DOTS_DOWN;
        const int t1 = top + (r + 1) * (bottom - top) / CELL_DOTS_DOWN;
        if (blockLit(screen, x0, xm, t0, t1)) dots |= brailleBit(0, r);
        if (blockLit(screen, xm, x1, t0, t1)) dots |= brailleBit(1, r);
    }
    return dots;
}

void appendCursorMove(std::string& out, int line, int column) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "\x1b[%d;%dH", line, column);
    out.append(text, size_t(length));
}

}  // namespace

TerminalSize terminalSize(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        return {size.ws_col, size.ws_row};
    }
    return {GRID_COLUMNS, GRID_ROWS};
}

void renderTerminalImage(const GraphicsScreen& screen, TerminalSize size, int cursorColumn,
                         std::string& out, TerminalCharacters characters) {
    const int columns = std::clamp(size.columns, 1, GRID_COLUMNS);
    const int lines = std::clamp(size.rows, 2, GRID_ROWS);

    // The characters drawn on the screen, each in the cell that holds its centre; a later
    // glyph wins over an earlier one.
    char overlay[GRID_ROWS][GRID_COLUMNS] = {};
    for (int i = 0; i < screen.cellCount; ++i) {
        const TextCell& cell = screen.cells[size_t(i)];
        const int cx = cell.x + GLYPH_SIZE / 2;
        const int cy = cell.y + GLYPH_SIZE / 2;
        if (cx < 0 || cx >= GRAPHICS_WIDTH || cy < 0 || cy >= GRAPHICS_HEIGHT) continue;
        overlay[lineOf(GRAPHICS_HEIGHT - 1 - cy, lines)][cx * columns / GRAPHICS_WIDTH] =
            shownCharacter(cell.c);
    }

    out.clear();
    out.append(PICTURE_START);
    for (int line = 0; line < lines; ++line) {
        int top = 0;
        int bottom = 0;
        lineSpan(line, lines, top, bottom);
        appendCursorMove(out, line + 1, 1);
        // Trailing empty cells are left out, so that no line reaches the terminal's margin.
        int last = columns - 1;
        uint8_t dots[GRID_COLUMNS] = {};
        for (int column = 0; column < columns; ++column) {
            if (overlay[line][column] != 0) continue;
            const int x0 = column * GRAPHICS_WIDTH / columns;
            const int x1 = (column + 1) * GRAPHICS_WIDTH / columns;
            dots[column] = brailleDots(screen, x0, x1, top, bottom);
        }
        while (last >= 0 && dots[last] == 0 &&
               (overlay[line][last] == 0 || overlay[line][last] == ' ')) {
            --last;
        }
        for (int column = 0; column <= last; ++column) {
            const char c = overlay[line][column];
            if (c != 0) {
                out.push_back(c);
            } else if (dots[column] != 0 && characters == TerminalCharacters::Ascii) {
                out.push_back(asciiCell(dots[column]));
            } else if (dots[column] != 0) {
                out.append(brailleGlyph(dots[column]));
            } else {
                out.push_back(' ');
            }
        }
    }
    const int column = std::clamp(cursorColumn, 0, GRID_COLUMNS - 1) * columns / GRID_COLUMNS;
    appendCursorMove(out, lines, column + 1);
    out.append("\x1b[?25h");
}

void hideTerminalCursor(std::string& out) { out.append("\x1b[?25l"); }

void armTerminalReset() {
    installReset();
    terminalChanged = 1;
}

void resetTerminal(std::string& out) { out.append(RESET_BYTES); }

}  // namespace kelmora
