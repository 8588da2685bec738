// The resonances of a sweep: where the reactance X passes through zero beyond the noise, found
// in one pass.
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

// The reactance within which X is taken as noise about zero, when the caller gives none: 1 %
// of the reference (half an ohm against 50 ohms).
double defaultReactanceTolerance(double referenceOhms);

// Finds the resonances point by point. A resonance is a passage of X through zero that clears
// the noise: X goes from below -T to above +T (series) or from above +T to below -T
// (parallel), T the tolerance. Its frequency is a zero crossing of X inside that passage:
// the last crossing in the passage's direction before X clears the far side, however often X
// wavers about zero on the way, so one passage is one resonance.
//   - A crossing between points of opposite signs lies where X, linear between them, is zero,
//     R linear with the same fraction.
//   - A run of points with X exactly 0 (one or more) between points of opposite signs crosses
//     halfway in frequency between the run's first and last point, R the mean of their R (the
//     point itself, for a run of one); X touching 0 and returning to its sign does not cross.
//   - X that never leaves the band of +-T, or a passage cut by the sweep's start or end: none.
//   - A point whose X is NaN or infinite (an open circuit) breaks the passage: no resonance
//     spans it.
// With a tolerance of 0 every change of sign is a resonance. The memory is a few samples.
class ResonanceFinder {
public:
    // Finds the passages beyond +-`tolerance` ohms (0 or more).
    explicit ResonanceFinder(double tolerance = 0.0);

    // Takes the next point, of impedance `impedance` ohms; returns the resonance it ends, if any.
    std::optional<Resonance> add(double frequencyHz, Complex impedance);

private:
    struct Sample {
        double frequencyHz;
        double resistance;
        double reactance;
    };
    // Where X last stood beyond the tolerance.
    enum class Side : uint8_t { Unknown, Below, Above };

    // The zero crossing that `sample` ends, if any (from the last non-zero sample).
    std::optional<Resonance> crossingTo(const Sample& sample) const;

    double tolerance_;
    Side side_ = Side::Unknown;
    std::optional<Resonance> crossing_;  // the passage's last crossing in its direction so far
    std::optional<Sample> lastNonZero_;
    std::optional<Sample> firstZero_;  // the run of zero reactance after lastNonZero_
    std::optional<Sample> lastZero_;
};

// Every resonance of a sweep of `form` beyond +-`tolerance` ohms, lowest first.
std::vector<Resonance> findResonances(const SweepForm& form, std::span<const SweepPoint> points,
                                      double tolerance = 0.0);

}  // namespace kelmora
