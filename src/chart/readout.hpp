// The readout beside a chart: for the Smith chart its title, each trace's first and last
// points and each marker with their frequencies and values (R + jX, |G|, VSWR); for a sweep
// the legend naming each trace by its file and each marker's figures; then the match paths,
// limits, checks and notes. What was removed from the points (the corrections) comes first,
// under the Smith chart's title.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "chart/chart_input.hpp"
#include "chart/chart_layout.hpp"

namespace kelmora {

// The lines of a point against `zo`: its impedance, then |G| and VSWR.
std::vector<TextLine> smithValueLines(const SweepForm& form, Complex value, double zo);

// The readout of a Smith chart of `input`, `notes` last.
std::vector<ReadoutBlock> smithReadout(const ChartInput& input,
                                       const std::vector<std::string>& notes);

// The readout of a sweep chart of `input` plotting `figures` (the second dashed), `notes`
// last.
std::vector<ReadoutBlock> sweepReadout(const ChartInput& input, std::span<const Figure> figures,
                                       const std::vector<std::string>& notes);

}  // namespace kelmora
