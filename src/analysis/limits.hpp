// Whether a value meets a limit is decided as exactly as the value is known: a computed value
// carries the rounding of its formula (a 25-ohm point has a VSWR of 1.9999999999999998, not 2),
// so a value within a relative 1e-9 of a limit counts as equal to it, in the checks, the
// report's bands and the charts alike.
#pragma once

#include <cmath>

namespace kelmora {

// The relative distance from a limit within which a value is the limit.
inline constexpr double LIMIT_TOLERANCE = 1e-9;

// True when `value` is `limit` to within LIMIT_TOLERANCE of the limit (exactly, for 0).
inline bool atLimit(double value, double limit) {
    return value == limit || std::fabs(value - limit) <= LIMIT_TOLERANCE * std::fabs(limit);
}

}  // namespace kelmora
