// The time domain of each input (--tdr): the rows of its step and impulse responses and the
// impedance along the cable as CSV, or the report of its impedance steps.
#pragma once

#include "filetools/tool_options.hpp"
#include "filetools/tool_run.hpp"

namespace kelmora {

// Transforms every input as the options say. Returns the exit code: 0, or 1 when an input
// cannot be read or transformed or the output not written (a message on standard error says
// why).
int runTimeDomain(const ToolOptions& options, const ToolStreams& streams);

// Draws the impedance along the line of each input (--plot=tdr: low-pass) against distance,
// or against the round-trip time with --time, its steps marked, as a chart file or in the
// terminal. Returns the exit code, as runTimeDomain's.
int runTimeDomainChart(const ToolOptions& options, const ToolStreams& streams);

// Where the chart of the line puts a round-trip time: the one-way distance at --vf in metres,
// or the time itself in seconds with --time.
double lineAxisValue(const ToolOptions& options, double seconds);

}  // namespace kelmora
