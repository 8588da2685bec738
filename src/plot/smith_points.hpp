// The points of the table as the Smith chart sees them: the precise impedance and reflection
// coefficient against 50 ohms of each, from its typed pair (no clean-up: a point of negative
// resistance lies outside the unit circle), and the best-matched point.
#pragma once

#include "precise/one_port.hpp"
#include "records/run_state.hpp"

namespace kelmora {

// A reflection coefficient as the chart places it.
struct Reflection {
    double re;
    double im;
};

// The impedance of point i in ohms.
Complex pointImpedancePrecise(const RunState& run, const PointTable& table, int i);

// The reflection coefficient of point i against 50 ohms.
Reflection pointReflection(const RunState& run, const PointTable& table, int i);

// The point of lowest |G| among 1..pointCount (the first of equals); 0 without points.
int bestMatchedPoint(const RunState& run, const PointTable& table);

}  // namespace kelmora
