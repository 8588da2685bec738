// The sweeps of a run of the file tools: each input file (or standard input), or the one
// point that --z gives, read point by point or whole, with what is said of it on the way (the
// port of a two-port file, port impedances that are not applied) and the refusal of an input
// that cannot be read.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/sweep_source.hpp"
#include "filetools/tool_options.hpp"

namespace kelmora {

// The number of sweeps of a run: one per input, or the one point of --z.
size_t sweepCount(const ToolOptions& options);

// The name of sweep `index`: the input's name as given, or --z as written.
std::string sweepName(const ToolOptions& options, size_t index);

// Takes the points of a sweep one by one, with what its file says of it.
using PointTaker = std::function<void(const SweepInfo& info, const SweepPoint& point)>;

// Reads sweep `index` point by point into `take` (called with no point for a data file
// without points: `started` is called once, before the first point, with the sweep's info).
// Standard input is read from `in`. Notes and the refusal of the input go to `err`. Returns
// whether the sweep was read whole.
bool readSweep(const ToolOptions& options, size_t index, std::istream& in, std::ostream& err,
               const std::function<void(const SweepInfo& info)>& started, const PointTaker& take);

// A sweep read whole.
struct LoadedSweep {
    std::string name;
    SweepInfo info;
    std::vector<SweepPoint> points;
};

// Reads sweep `index` whole into `sweep`. Returns whether it was read.
bool loadSweep(const ToolOptions& options, size_t index, std::istream& in, std::ostream& err,
               LoadedSweep& sweep);

}  // namespace kelmora
