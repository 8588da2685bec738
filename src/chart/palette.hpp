// The colours of the inks: red, green and blue for chart files, SGR codes for terminals, and
// which ink a terminal cell takes when several pass through it. Traces take the Okabe-Ito
// colours, which readers with the common colour-vision deficiencies can tell apart (on a
// terminal, the palette's colours of middle lightness nearest them, readable on a dark
// background and a light one); the grid is lighter than any of them. A check's outcome is
// blue when it passes and orange when it fails, a pair those readers tell apart too.
#pragma once

#include <cstddef>
#include <string_view>

#include "chart/chart_input.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// The number of trace colours; trace i takes colour i modulo this.
inline constexpr size_t TRACE_COLOURS = 8;

// A colour, each part from 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The colour of `ink` in a chart file.
Rgb inkRgb(Ink ink);

// The SGR parameters that select the colour of `ink` in `mode` ("38;5;25", "34"); empty for
// the terminal's own colour, and always empty for TerminalColour::None.
std::string_view inkSgr(Ink ink, TerminalColour mode);

// The SGR parameters of the background of a check band of `band`'s ink (passing or failing)
// in `mode`; empty when none.
std::string_view bandBackgroundSgr(Ink band, TerminalColour mode);

// The character an ASCII terminal writes for a cell whose highest ink is a trace's or a match
// path's: a character of each trace's own ('=', '%', '&', ...), the solution's digit for a
// match path; none of them one the grid is drawn with.
char asciiTraceCharacter(Ink ink);

// The rank of `ink` when several pass through one terminal cell: the higher one colours it.
// The grid ranks lowest, so a cell has the grid's colour only when nothing else is there.
int inkPriority(Ink ink);

}  // namespace kelmora
