// Charts of whole files (--plot): every point of every input on a Smith chart or against
// frequency, with the markers the analysis finds, written as a PNG, SVG or PDF file or drawn
// in the terminal.
#pragma once

#include "chart/chart_input.hpp"
#include "filetools/tool_options.hpp"
#include "filetools/tool_run.hpp"

namespace kelmora {

// Charts the inputs as the options say. Returns the exit code: 1 when an input cannot be read,
// the chart file not written or a check fails (each failure named on standard error).
int runChart(const ToolOptions& options, const ToolStreams& streams);

// Writes `input`'s chart to the file --output names (PNG, SVG or PDF, never over an existing
// file) or draws it in the terminal, as the options say. Returns the exit code: 1 when the
// chart file or standard output could not be written.
int showChart(const ToolOptions& options, ChartInput& input, const ToolStreams& streams);

}  // namespace kelmora
