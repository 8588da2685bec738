// Writing a table as a Touchstone 1.1 one-port file: the title as a comment, the option line
// "# MHZ S MA R 50" or "# GHZ S MA R 50", then one line per point: the frequency as held and
// the magnitude and angle in degrees of S11 against 50 ohms.
#pragma once

#include <string_view>

#include "convert/conversion.hpp"
#include "records/run_state.hpp"
#include "text/line_sink.hpp"

namespace kelmora {

// The comment with the title (trailing blanks dropped) and the option line for the unit.
void putTouchstoneHeader(LineSink& sink, std::string_view title, char unitLetter);
// One point: the frequency and S11 of the internal pair (r, x) against 50 ohms.
void putTouchstonePoint(LineSink& sink, float frequency, InternalPair z,
                        const ConversionSettings& settings);
// The whole table: header and points 1 to pointCount, each point's internal pair computed
// from its frequency and input pair.
void writeTouchstoneTable(LineSink& sink, const RunState& run, const PointTable& table);

}  // namespace kelmora
