// The ends of a run on the console: the fatal report and the stop. Both end the run by
// ProgramExit, which the front end catches once, closes the run's files and returns the exit
// code; the answer that quits ends it by returning, through endRun.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "text/read_status.hpp"

namespace kelmora {

// Thrown to end the run: the stop (exit code 0) or the fatal report (exit code 1).
struct ProgramExit {
    int exitCode;
};

// Writes the fatal report to standard error and ends the run with exit code 1.
// `operation` is "READ", "WRITE" or "OPEN"; `unit` is "CON" or the file name. A `fileLine`
// above 0 names the line of a Touchstone file after the description.
[[noreturn]] void fatalError(Console& console, ReadStatus number, std::string_view operation,
                             std::string_view unit, int fileLine = 0);

// Writes the fatal report's bytes to standard error without ending the run (used where a
// failed store is reported and the name asked again).
void writeErrorReport(Console& console, ReadStatus number, std::string_view operation,
                      std::string_view unit, int fileLine = 0);

// The normal end: "Stop - Program terminated." on a fresh line and the output flushed.
void endRun(Console& console);

// The normal end from anywhere (the end of input at a question): endRun, then the
// ProgramExit with exit code 0.
[[noreturn]] void stopProgram(Console& console);

}  // namespace kelmora
