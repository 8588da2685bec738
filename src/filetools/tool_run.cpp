/*
 * Words the refusals of an input on standard error, and turns the state of standard output after
 * its last flush into the run's exit code.
 */
#include "filetools/tool_run.hpp"

#include <cerrno>
#include <cstring>

#include "text/prompts.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {

void reportInputError(std::ostream& err, std::string_view name, int line, ReadStatus status) {
    err << TOOL_LEAD << name;
    if (line > 0) err << ':' << line;
    err << ": " << errorDescription(status) << TOOL_ERROR_LEAD << errorNumber(status)
        << TOOL_ERROR_TAIL << '\n';
}

void reportSystemError(std::ostream& err, std::string_view name, int error) {
    err << TOOL_LEAD << name << ": " << std::strerror(error) << '\n';
}

int finishStandardOutput(const ToolStreams& streams) {
    streams.out.flush();
    if (streams.out) return TOOL_DONE;
    // The stream only tells that it failed; the buffer behind it, when given, holds the system's
    // error, and EIO fills in for a missing one.
    const int error = streams.output != nullptr ? streams.output->error() : 0;
    reportSystemError(streams.err, TOOL_STANDARD_OUTPUT_NAME, error != 0 ? error : EIO);
    return TOOL_REFUSED;
}

}  // namespace kelmora
