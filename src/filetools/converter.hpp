// The converter: every point of each input, in double precision, written as CSV rows of the
// figures asked for (or as a Touchstone file), as the points are read.
#pragma once

#include "filetools/tool_options.hpp"
#include "filetools/tool_run.hpp"

namespace kelmora {

// Converts the inputs as the options say. Returns the exit code: 0, or 1 when an input
// cannot be read or the output not written (a message on standard error says why).
int runConversion(const ToolOptions& options, const ToolStreams& streams);

}  // namespace kelmora
