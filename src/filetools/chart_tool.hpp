// Charts of whole files (--plot): every point of every input on a Smith chart or against
// frequency, with the markers the analysis finds, written as a PNG, SVG or PDF file or drawn
// in the terminal.
#pragma once

#include "filetools/tool_options.hpp"
#include "filetools/tool_run.hpp"

namespace kelmora {

// Charts the inputs as the options say. Returns the exit code: 1 when an input cannot be read,
// the chart file not written or a check fails (each failure named on standard error).
int runChart(const ToolOptions& options, const ToolStreams& streams);

}  // namespace kelmora
