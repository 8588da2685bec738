// The program as a whole: command line, the run's records, the dialogue, the exit code.
#pragma once

#include <istream>
#include <ostream>

#include "platform/standard_streams.hpp"
#include "platform/terminal_display.hpp"

namespace kelmora {

// Runs the program on the given streams and returns its exit code. `terminal` is true when
// standard output is a terminal (then mode switches clear it and plots are shown on it);
// `characters` says how its pixels are drawn, as the locale read at start-up allows;
// `answers` is the program's own buffer behind `in` and `output` the one behind `out`, when
// it has them (the file tools tell a failed write by the system's reason).
int runProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, bool terminal, TerminalCharacters characters,
               InputBuffer* answers = nullptr, const OutputBuffer* output = nullptr);

}  // namespace kelmora
