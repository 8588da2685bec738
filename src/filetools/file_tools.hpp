// The command-line file tools: the front end beside the dialogue that converts, reports,
// checks, matches and charts whole files, on the precise engine.
#pragma once

#include "filetools/tool_options.hpp"
#include "filetools/tool_run.hpp"

namespace kelmora {

// Runs the file tools as the options say (checked by checkToolOptions). Returns the exit
// code.
int runFileTools(const ToolOptions& options, const ToolStreams& streams);

}  // namespace kelmora
