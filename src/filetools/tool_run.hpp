// What every tool of a run of the file tools shares: the standard streams (and whether
// standard output is a terminal), the exit codes, and the messages that refuse an input.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "platform/standard_streams.hpp"
#include "platform/terminal_display.hpp"
#include "text/read_status.hpp"

namespace kelmora {

// The standard streams of a run of the file tools, and the terminal standard output may be.
struct ToolStreams {
    std::istream& in;       // standard input, for the input "-"
    std::ostream& out;      // standard output
    std::ostream& err;      // messages
    bool terminal = false;  // standard output is a terminal
    TerminalCharacters characters = TerminalCharacters::Braille;  // as the locale allows
    const OutputBuffer* output = nullptr;  // the buffer behind `out`, when it is the program's
};

// Exit codes of the file tools.
inline constexpr int TOOL_DONE = 0;
inline constexpr int TOOL_REFUSED = 1;  // an input not readable, an output not written
inline constexpr int TOOL_USAGE = 2;    // a bad option: nothing was read or written

// "kelmora: NAME:LINE: description (E6702)" (no line when `line` is 0).
void reportInputError(std::ostream& err, std::string_view name, int line, ReadStatus status);

// "kelmora: NAME: the system's reason".
void reportSystemError(std::ostream& err, std::string_view name, int error);

// Flushes standard output. Returns TOOL_DONE when every byte given to it was written, else
// TOOL_REFUSED after "kelmora: standard output: the system's reason" on standard error.
int finishStandardOutput(const ToolStreams& streams);

}  // namespace kelmora
