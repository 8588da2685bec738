// The colours of the inks: red, green and blue for chart files, SGR codes for terminals, and
// which ink a terminal cell takes when several pass through it. Traces take the Okabe-Ito
// colours, which readers with the common colour-vision deficiencies can tell apart; the grid
// is lighter than any of them.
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

// The SGR parameters of the background of a check band in `mode`; empty when none.
std::string_view bandBackgroundSgr(TerminalColour mode);

// The rank of `ink` when several pass through one terminal cell: the higher one colours it.
// The grid ranks lowest, so a cell has the grid's colour only when nothing else is there.
int inkPriority(Ink ink);

}  // namespace kelmora
