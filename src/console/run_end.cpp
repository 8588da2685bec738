/*
 * Writes the last texts of a run: error reports go to `err`, the stop message through
 * writeConsole. fatalError and stopProgram then throw ProgramExit, while writeErrorReport and
 * endRun return to their caller.
 */
#include "console/run_end.hpp"

#include <cassert>

#include "text/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";

}  // namespace

void writeErrorReport(Console& console, ReadStatus status, std::string_view operation,
                      std::string_view unit, int fileLine) {
    const int number = errorNumber(status);
    assert(number >= 6000 && number <= 6999 && "the fatal report shows an error number E6nnn");
    // Digits are picked by place, so 6501 gives "E6501". The array has no terminating null, hence
    // the explicit length 5 below.
    const char code[5] = {'E', char('0' + number / 1000 % 10), char('0' + number / 100 % 10),
                          char('0' + number / 10 % 10), char('0' + number % 10)};
    // Sends buffered output first, so that earlier lines precede the report.
    console.out.flush();
    std::ostream& err = console.err;
    err << LINE_END << REPORT_LEAD << std::string_view(code, 5) << ": " << operation << '(' << unit
        << ")\r\n- " << errorDescription(status);
    if (fileLine > 0) err << FILE_LINE_LEAD << fileLine << FILE_LINE_TAIL;
    err << LINE_END;
    err.flush();
}

void fatalError(Console& console, ReadStatus number, std::string_view operation,
                std::string_view unit, int fileLine) {
    writeErrorReport(console, number, operation, unit, fileLine);
    throw ProgramExit{1};
}

void endRun(Console& console) {
    // Pays the line break still owed, also behind a question.
    if (console.state.lineOpen) writeConsole(console, LINE_END);
    writeConsole(console, STOP_MESSAGE);
    writeConsole(console, LINE_END);
    console.out.flush();
}

void stopProgram(Console& console) {
    endRun(console);
    throw ProgramExit{0};
}

}  // namespace kelmora
