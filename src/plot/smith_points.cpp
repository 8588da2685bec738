#include "plot/smith_points.hpp"

#include <cmath>

#include "records/table_sweep.hpp"

namespace kelmora {

Complex pointImpedancePrecise(const RunState& run, const PointTable& table, int i) {
    SweepForm form;
    const SweepPoint point = tableSweepPoint(run, table, i, form);
    return impedanceOf(form, point.value);
}

Reflection pointReflection(const RunState& run, const PointTable& table, int i) {
    SweepForm form;
    const SweepPoint point = tableSweepPoint(run, table, i, form);
    const Complex g = reflectionOf(form, point.value, DEFAULT_REFERENCE_OHMS);
    // Z = -50 ohms has an infinite coefficient whose other part has no value: it lies at the
    // far end of the real axis, where the coefficients of its neighbours go.
    if (std::isinf(g.real()) && std::isnan(g.imag())) return {g.real(), 0.0};
    return {g.real(), g.imag()};
}

int bestMatchedPoint(const RunState& run, const PointTable& table) {
    int best = 0;
    double lowest = 0.0;
    for (int i = 1; i <= run.pointCount; ++i) {
        const Reflection g = pointReflection(run, table, i);
        const double magnitude = std::hypot(g.re, g.im);
        if (best == 0 || magnitude < lowest || std::isnan(lowest)) {
            best = i;
            lowest = magnitude;
        }
    }
    return best;
}

}  // namespace kelmora
