#include "plot/smith_points.hpp"

#include <algorithm>
#include <cmath>

namespace kelmora {

Reflection pointReflection(const RunState& run, const PointTable& table, int i) {
    return reflectionAgainst50(pointImpedance(run, table, i));
}

int bestMatchedPoint(const RunState& run, const PointTable& table) {
    const int count = run.pointCount;
    int best = 0;
    float lowest = 0.0f;
    for (int i = 1; i <= count; ++i) {
        const float magnitude = reflectionMagnitude(pointReflection(run, table, i));
        if (best == 0 || magnitude < lowest || std::isnan(lowest)) {
            best = i;
            lowest = magnitude;
        }
    }
    return best;
}

}  // namespace kelmora
