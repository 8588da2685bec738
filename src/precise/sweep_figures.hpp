// The formulas of the whole-sweep figures (a point's value taken from the points around it as
// well), and a sweep given point by point handed on in batches that carry those points with
// them. The figure catalogue (figures.hpp) names the figures and says how they pass through
// the tools.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "precise/one_port.hpp"

namespace kelmora {

// The group delay in nanoseconds at points[begin, end) into `values` (end - begin of them):
// -dphi/domega of the phase of G against `z0` ohms, by the difference between the points
// `aperture` places before and after each one (fewer where `points` ends: one-sided at a
// sweep's ends). The unwrapped phase difference between two points is the sum of the wrapped
// differences of the neighbours between them, each within (-pi, pi]: only the phase between
// neighbours must change by less than half a turn. The sum is exact (the differences as
// fixed-point integers of 2^-100 radian), so a point's value is the same bits however the
// sweep was cut into batches. A point alone, or a window holding a non-finite reflection,
// has no value (NaN); two ends at one frequency give an infinite one.
void groupDelays(const SweepForm& form, std::span<const SweepPoint> points, size_t begin,
                 size_t end, double z0, size_t aperture, std::span<double> values);

// A sweep given point by point and handed on in batches of about `batchPoints` points, each
// batch with the `aperture` points before and after it that the sweep has (fewer at its
// ends), for the whole-sweep figures of a tool that reads its input once. Memory stays that of
// one batch however long the sweep.
class SweepBatches {
public:
    // Takes a batch: the points [begin, end) of `points` are handed on; `points` holds the
    // aperture's points on either side of them.
    using Take = std::function<void(std::span<const SweepPoint> points, size_t begin, size_t end)>;

    SweepBatches(size_t aperture, size_t batchPoints, Take take);
    // Takes the next point of the sweep.
    void add(const SweepPoint& point);
    // Ends the sweep: hands on every point not handed on yet.
    void finish();

private:
    size_t aperture_;
    size_t batchPoints_;
    Take take_;
    std::vector<SweepPoint> points_;
    size_t begin_ = 0;  // the first point of points_ not handed on yet
};

}  // namespace kelmora
