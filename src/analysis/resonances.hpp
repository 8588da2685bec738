// The resonances of a sweep: where the reactance X changes sign between neighbouring points,
// found in one pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "precise/one_port.hpp"

namespace kelmora {

// How the reactance passes through zero.
enum class ResonanceKind : uint8_t {
    Series,    // X rises through zero (from capacitive to inductive)
    Parallel,  // X falls through zero (from inductive to capacitive)
};

// "series" or "parallel".
std::string_view resonanceKindName(ResonanceKind kind);

// One zero crossing of the reactance.
struct Resonance {
    double frequencyHz = 0.0;
    ResonanceKind kind = ResonanceKind::Series;
    double resistance = 0.0;  // R there, ohms
};

// Finds the resonances point by point, keeping the last point of non-zero reactance and the
// run of zero reactance after it.
//   - X of opposite signs at neighbouring points: the frequency where X, linear between them,
//     is zero, and R linear with the same fraction.
//   - A run of points with X exactly 0 (one or more) between points of opposite signs: one
//     resonance, halfway in frequency between the run's first and last point, R the mean of
//     their R (the point itself, for a run of one).
//   - X touching 0 and returning to the same sign, and a run of zeros at the start or end of
//     the sweep (no sign on one side): none.
//   - A point whose X is NaN or infinite (an open circuit) breaks the run: no resonance spans it.
class ResonanceFinder {
public:
    // Takes the next point, of impedance `impedance` ohms; returns the resonance it ends, if any.
    std::optional<Resonance> add(double frequencyHz, Complex impedance);

private:
    struct Sample {
        double frequencyHz;
        double resistance;
        double reactance;
    };
    std::optional<Sample> lastNonZero_;
    std::optional<Sample> firstZero_;  // the run of zero reactance after lastNonZero_
    std::optional<Sample> lastZero_;
};

// Every resonance of a sweep of `form`, lowest first.
std::vector<Resonance> findResonances(const SweepForm& form, std::span<const SweepPoint> points);

}  // namespace kelmora
