#include "precise/sweep_figures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kelmora {
namespace {

inline constexpr double NANO = 1e9;  // seconds to nanoseconds

// A sum of phase differences held exactly: each difference (within (-pi, pi]) as an integer
// number of 2^-100 radian, which a 128-bit integer holds for any sum of up to 2^25 of them;
// a difference that is no finite number is counted apart.
struct PhaseSum {
    __int128 units = 0;
    size_t nonFinite = 0;
};

inline constexpr double UNITS_PER_RADIAN = 0x1p100;

PhaseSum operator-(const PhaseSum& a, const PhaseSum& b) {
    return {a.units - b.units, a.nonFinite - b.nonFinite};
}

// The wrapped difference of the phases of two reflections, arg(g1 / g0) within (-pi, pi].
double phaseStep(Complex g0, Complex g1) { return std::arg(g1 * std::conj(g0)); }

}  // namespace

void groupDelays(const SweepForm& form, std::span<const SweepPoint> points, size_t begin,
                 size_t end, double z0, size_t aperture, std::span<double> values) {
    if (begin >= end) return;
    // The points whose phase the values read, and their running sums of phase steps:
    // sums[i] is the sum of the steps from points[first] to points[first + i].
    const size_t first = begin > aperture ? begin - aperture : 0;
    const size_t last = std::min(points.size() - 1, end - 1 + aperture);
    std::vector<PhaseSum> sums(last - first + 1);
    Complex previous = reflectionOf(form, points[first].value, z0);
    for (size_t i = first + 1; i <= last; ++i) {
        const Complex g = reflectionOf(form, points[i].value, z0);
        const double step = phaseStep(previous, g);
        PhaseSum sum = sums[i - 1 - first];
        if (std::isfinite(step)) {
            sum.units += static_cast<__int128>(step * UNITS_PER_RADIAN);
        } else {
            ++sum.nonFinite;
        }
        sums[i - first] = sum;
        previous = g;
    }
    for (size_t k = begin; k < end; ++k) {
        const size_t low = k > aperture ? k - aperture : 0;
        const size_t high = std::min(points.size() - 1, k + aperture);
        const PhaseSum turn = sums[high - first] - sums[low - first];
        if (low == high || turn.nonFinite > 0) {
            values[k - begin] = NAN;
            continue;
        }
        const double radians = static_cast<double>(turn.units) / UNITS_PER_RADIAN;
        const double omega =
            2.0 * std::numbers::pi * (points[high].frequencyHz - points[low].frequencyHz);
        values[k - begin] = -radians / omega * NANO;
    }
}

SweepBatches::SweepBatches(size_t aperture, size_t batchPoints, Take take)
    : aperture_(aperture), batchPoints_(std::max<size_t>(batchPoints, 1)), take_(std::move(take)) {
    points_.reserve(batchPoints_ + 2 * aperture_);
}

void SweepBatches::add(const SweepPoint& point) {
    points_.push_back(point);
    // A batch goes once the aperture's points after it have come.
    if (points_.size() < begin_ + batchPoints_ + aperture_) return;
    const size_t end = points_.size() - aperture_;
    take_(points_, begin_, end);
    // The next batch keeps the aperture's points before it and those already come after.
    const size_t keep = std::min(points_.size(), 2 * aperture_);
    points_.erase(points_.begin(), points_.end() - ptrdiff_t(keep));
    begin_ = keep - aperture_;
}

void SweepBatches::finish() {
    if (begin_ < points_.size()) take_(points_, begin_, points_.size());
    points_.clear();
    begin_ = 0;
}

}  // namespace kelmora
