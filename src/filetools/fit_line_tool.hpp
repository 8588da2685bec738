// Fitting a feedline (--fit-line=open|short): each input, a sweep of a line left open or
// shorted at its far end, gives the line's one-way delay, its length at the velocity factor
// (--vf) and its loss, in the form --line takes them.
#pragma once

#include "filetools/tool_options.hpp"
#include "filetools/tool_run.hpp"

namespace kelmora {

// The fitted line of every input, as one line of text each ("delay 5.1234 ns one way, 1.0137 m
// at vf 0.66, loss 0.213 dB at 100 MHz", after the input's name when there are several) or
// as JSON. Returns the exit code: 1 when an input cannot be read or is no line's end.
int runFitLine(const ToolOptions& options, const ToolStreams& streams);

}  // namespace kelmora
