// The points of the table as the Smith chart sees them: impedance and reflection
// coefficient against 50 ohms of each, and the best-matched point.
#pragma once

#include "convert/conversion.hpp"
#include "convert/reflection.hpp"
#include "records/run_state.hpp"

namespace kelmora {

// The reflection coefficient of point i against 50 ohms.
Reflection pointReflection(const RunState& run, const PointTable& table, int i);

// The point of lowest |G| among 1..pointCount (the first of equals); 0 without points.
int bestMatchedPoint(const RunState& run, const PointTable& table);

}  // namespace kelmora
