// The program hands a run that writes a chart file to its companion kelmora-charts, the same
// program linked with Cairo, which lies beside it (the build and the installation put them
// together). The program itself stays static and quick to start.
#pragma once

#include <ostream>

namespace kelmora {

// Runs the companion in place of this program with the same arguments. Returns only when it
// could not be started: the exit code 1, after a message on `err`.
int runChartCompanion(int argc, const char* const* argv, std::ostream& err);

}  // namespace kelmora
