#include "chart/terminal_render.hpp"

#include <cmath>

#include "chart/chart.hpp"
#include "chart/palette.hpp"
#include "chart/terminal_raster.hpp"
#include "platform/terminal_glyphs.hpp"

namespace kelmora {
namespace {

// What one cell shows: its bytes and the SGR parameters of its colours.
struct ShownCell {
    std::string glyph;
    std::string colour;  // foreground and background parameters, empty for the default
    bool blank = true;   // nothing but the default background
};

// The SGR parameters of a foreground `fore` over the background of `cell`'s band, if any.
std::string colourOf(std::string_view fore, const TerminalCell& cell, TerminalColour mode) {
    std::string colour(fore);
    const std::string_view back =
        cell.band ? bandBackgroundSgr(cell.bandInk, mode) : std::string_view();
    if (!back.empty()) colour += (colour.empty() ? "" : ";") + std::string(back);
    return colour;
}

// What `cell` shows in `style`: its text, else its dots, else a space.
ShownCell shownCell(const TerminalCell& cell, const TerminalStyle& style) {
    ShownCell shown;
    shown.blank = !cell.band || bandBackgroundSgr(cell.bandInk, style.colour).empty();
    std::string_view fore;
    if (cell.text != 0) {
        shown.glyph = cell.text < 0x80 || style.utf8 ? utf8Bytes(cell.text) : "?";
        fore = inkSgr(cell.textInk, style.colour);
        shown.blank = false;
    } else if (cell.dots != 0) {
        // In ASCII a trace's cells take its own character, which the grid's never are.
        const bool traced = cell.ink.role == InkRole::Trace || cell.ink.role == InkRole::Match;
        shown.glyph = style.utf8 ? brailleGlyph(cell.dots)
                      : traced   ? std::string(1, asciiTraceCharacter(cell.ink))
                                 : std::string(1, asciiCell(cell.dots));
        fore = inkSgr(cell.ink, style.colour);
        shown.blank = false;
    } else {
        shown.glyph = " ";
    }
    shown.colour = colourOf(fore, cell, style.colour);
    return shown;
}

}  // namespace

std::string renderTerminal(const Drawing& drawing, const TerminalStyle& style) {
    const int columns = int(std::lround(drawing.canvas.width / CELL_DOTS_ACROSS));
    const int lines = int(std::lround(drawing.canvas.height / CELL_DOTS_DOWN));
    TerminalRaster raster(columns, lines);
    raster.draw(drawing);

    std::string out;
    std::vector<ShownCell> row(size_t(raster.columns()));
    for (int line = 0; line < raster.lines(); ++line) {
        size_t used = 0;
        for (int column = 0; column < raster.columns(); ++column) {
            row[size_t(column)] = shownCell(raster.cell(column, line), style);
            if (!row[size_t(column)].blank) used = size_t(column) + 1;
        }
        std::string current;  // the colour in force
        for (size_t column = 0; column < used; ++column) {
            const ShownCell& shown = row[column];
            // A plain space looks the same in any foreground colour, but not on a background.
            const bool plainSpace = shown.glyph == " " && shown.colour.empty() &&
                                    current.find("48;") == std::string::npos;
            if (!plainSpace && shown.colour != current) {
                if (!current.empty()) out += "\x1b[0m";
                if (!shown.colour.empty()) out += "\x1b[" + shown.colour + "m";
                current = shown.colour;
            }
            out += shown.glyph;
        }
        if (!current.empty()) out += "\x1b[0m";
        out += '\n';
    }
    return out;
}

std::string renderTerminalChart(const ChartInput& input, int columns, int lines, bool utf8) {
    return renderTerminal(buildTerminalChart(input, columns, lines),
                          {input.options.terminalColour, utf8});
}

}  // namespace kelmora
