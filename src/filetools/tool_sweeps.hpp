// The sweeps of a run of the file tools: each input file (or standard input), or the one
// point that --z gives, read point by point or whole, each point corrected before anything
// else sees it, with what is said of it on the way (the port of a two-port file, port
// impedances that are not applied) and the refusal of an input that cannot be read or
// corrected.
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

// Called once before the first point: the sweep's info, whose form is that of the points the
// tools are given (after the corrections, the reflection against the file's reference), and
// the form of the points as measured.
using SweepStarted = std::function<void(const SweepInfo& info, const SweepForm& measuredForm)>;

// Takes the points of a sweep one by one: the point the tools see (the device's, once the
// corrections are removed) and the point as measured (the same point when nothing is
// corrected).
using PointTaker =
    std::function<void(const SweepInfo& info, const SweepPoint& point, const SweepPoint& measured)>;

// Reads sweep `index` point by point into `take`, each point corrected by the run's
// corrections (`started` is called once, before the first point, also for a data file without
// points). Standard input is read from `in`. Notes and the refusal of the input (or of a point
// the corrections cannot correct) go to `err`. Returns whether the sweep was read whole.
bool readSweep(const ToolOptions& options, size_t index, std::istream& in, std::ostream& err,
               const SweepStarted& started, const PointTaker& take);

// A sweep read whole, corrected.
struct LoadedSweep {
    std::string name;
    SweepInfo info;  // its form that of the corrected points
    std::vector<SweepPoint> points;
};

// Reads sweep `index` whole into `sweep`. Returns whether it was read.
bool loadSweep(const ToolOptions& options, size_t index, std::istream& in, std::ostream& err,
               LoadedSweep& sweep);

}  // namespace kelmora
