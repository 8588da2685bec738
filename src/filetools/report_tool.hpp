// The report and the checks of each input, and the match: the answers an engineer asks of a
// sweep, for a person (aligned text) or for programs (--json).
#pragma once

#include "filetools/tool_options.hpp"
#include "filetools/tool_run.hpp"

namespace kelmora {

// The report (--report) and the check lines (--check) of every input. Returns the exit code:
// 0 when every check passes, 1 when one fails or an input cannot be read.
int runReport(const ToolOptions& options, const ToolStreams& streams);

// The matching networks (--match=F) of every input. Returns the exit code: 1 when a load
// cannot be matched (not passive, or the frequency outside its sweep) or an input cannot be
// read.
int runMatch(const ToolOptions& options, const ToolStreams& streams);

}  // namespace kelmora
