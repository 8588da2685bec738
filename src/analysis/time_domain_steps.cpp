#include "analysis/time_domain_steps.hpp"

#include <algorithm>
#include <cmath>

namespace kelmora {
namespace {

// The smallest impulse taken for a reflection: a twentieth of the reference from the
// reference is a reflection of about 0.025.
inline constexpr double LEAST_PEAK = 0.01;
// Resolution cells from a peak to the levels either side of it, and to a larger peak that
// hides it.
inline constexpr double GUARD_CELLS = 2.0;
// A level of at least this reflection (either sign) is the end of the line: an open, a short
// or the like, beyond which only echoes of the line before it come back.
inline constexpr double TOTAL_REFLECTION = 0.9;

// The peaks of |impulse|: each the largest within `guard` samples either side (the first of
// equals).
std::vector<size_t> impulsePeaks(std::span<const double> impulse, size_t guard) {
    std::vector<size_t> peaks;
    const size_t rows = impulse.size();
    for (size_t m = 0; m < rows; ++m) {
        const double height = std::fabs(impulse[m]);
        if (!(height >= LEAST_PEAK)) continue;
        const size_t from = m > guard ? m - guard : 0;
        const size_t to = std::min(rows - 1, m + guard);
        bool largest = true;
        for (size_t j = from; j <= to && largest; ++j) {
            const double other = std::fabs(impulse[j]);
            largest = j < m ? other < height : other <= height;
        }
        if (largest) peaks.push_back(m);
    }
    return peaks;
}

// The time of a peak between samples: the vertex of the parabola through it and its
// neighbours.
double peakSample(std::span<const double> impulse, size_t m) {
    if (m == 0 || m + 1 >= impulse.size()) return double(m);
    const double before = std::fabs(impulse[m - 1]);
    const double at = std::fabs(impulse[m]);
    const double after = std::fabs(impulse[m + 1]);
    const double curvature = before - 2.0 * at + after;
    if (!(curvature < 0.0)) return double(m);
    return double(m) + std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5);
}

}  // namespace

ImpedanceSteps impedanceSteps(const TimeDomainResponse& response) {
    const TimeDomainRecord& record = response.record;
    ImpedanceSteps found;
    found.farEndRho = record.dc;
    const std::span<const double> impulse = response.impulse();
    const std::span<const double> step = response.step();
    if (step.empty()) return found;
    const double cell = record.resolutionSeconds() / record.sampleSeconds();
    const size_t guard = std::max<size_t>(1, size_t(std::lround(GUARD_CELLS * cell)));
    const std::vector<size_t> peaks = impulsePeaks(impulse, guard);
    const double z0 = record.z0;
    struct Candidate {
        ImpedanceStep step;
        double size;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < peaks.size(); ++i) {
        const size_t peak = peaks[i];
        // Before: the guard back, not past half-way to the peak before; before the reference
        // plane, nothing is reflected.
        double rhoBefore = 0.0;
        if (peak >= guard) {
            size_t at = peak - guard;
            if (i > 0) at = std::max(at, (peaks[i - 1] + peak) / 2);
            rhoBefore = step[at];
        }
        size_t after = std::min(peak + guard, step.size() - 1);
        if (i + 1 < peaks.size()) after = std::min(after, (peak + peaks[i + 1] + 1) / 2);
        const double rhoAfter = step[after];
        const double size =
            std::fabs(impedanceOfReflection(rhoAfter, z0) - impedanceOfReflection(rhoBefore, z0));
        if (!(size > STEP_FRACTION_OF_REFERENCE * z0)) continue;
        candidates.push_back(
            {{peakSample(impulse, peak) * record.sampleSeconds(), rhoBefore, rhoAfter}, size});
        if (std::fabs(rhoAfter) >= TOTAL_REFLECTION) break;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.size > b.size; });
    for (size_t i = 0; i < candidates.size() && i < MAX_IMPEDANCE_STEPS; ++i) {
        found.steps.push_back(candidates[i].step);
    }
    return found;
}

}  // namespace kelmora
