// A chart drawn into a terminal: braille cells (or ASCII characters when the terminal is not
// UTF-8) coloured by ANSI escape codes when asked, the labels and readout written as
// characters, as many lines as the canvas has and none wider than its columns.
#pragma once

#include <string>

#include "chart/chart_input.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// What the terminal can show.
struct TerminalStyle {
    TerminalColour colour = TerminalColour::Palette256;
    bool utf8 = true;  // braille and UTF-8 text; otherwise ASCII only
};

// The bytes that draw `drawing` (built on terminalCanvas) on a terminal: one line per cell
// row, each ended by '\n', trailing blank cells left off, every colour reset at the line's
// end. Text characters outside ASCII become '?' when the terminal is not UTF-8.
std::string renderTerminal(const Drawing& drawing, const TerminalStyle& style);

// The chart of `input` for a terminal of `columns` by `lines` cells (the caller leaves out
// the line the prompt returns to), in the colour the options give.
std::string renderTerminalChart(const ChartInput& input, int columns, int lines, bool utf8);

}  // namespace kelmora
