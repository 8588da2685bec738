// The resonances of a sweep, found in one pass.
#include "analysis/resonances.hpp"

#include <cmath>
#include <numeric>

namespace kelmora {

std::string_view resonanceKindName(ResonanceKind kind) {
    return kind == ResonanceKind::Series ? "series" : "parallel";
}

double defaultReactanceTolerance(double referenceOhms) { return 0.01 * referenceOhms; }

ResonanceFinder::ResonanceFinder(double tolerance) : tolerance_(tolerance) {}

std::optional<Resonance> ResonanceFinder::crossingTo(const Sample& sample) const {
    // Both signs are strict tests against zero, which works because add() never passes a zero or
    // non-finite reactance here.
    if (!lastNonZero_ || (lastNonZero_->reactance > 0.0) == (sample.reactance > 0.0)) {
        return std::nullopt;
    }
    const ResonanceKind kind =
        sample.reactance > 0.0 ? ResonanceKind::Series : ResonanceKind::Parallel;
    // A run of zeros has no slope to interpolate, so its middle stands for the crossing;
    // firstZero_ and lastZero_ are set and cleared together.
    if (firstZero_) {
        return Resonance{std::midpoint(firstZero_->frequencyHz, lastZero_->frequencyHz), kind,
                         std::midpoint(firstZero_->resistance, lastZero_->resistance)};
    }
    const Sample& before = *lastNonZero_;
    // Opposite signs keep the divisor away from zero and the fraction within 0 to 1: X from -10 at
    // 100 Hz to +30 at 200 Hz gives 0.25, so 125 Hz.
    const double fraction = before.reactance / (before.reactance - sample.reactance);
    return Resonance{std::lerp(before.frequencyHz, sample.frequencyHz, fraction), kind,
                     std::lerp(before.resistance, sample.resistance, fraction)};
}

std::optional<Resonance> ResonanceFinder::add(double frequencyHz, Complex impedance) {
    const Sample sample{frequencyHz, impedance.real(), impedance.imag()};
    if (!std::isfinite(sample.reactance)) {
        // Forgetting the side as well makes the next passage start afresh from beyond the
        // tolerance.
        side_ = Side::Unknown;
        crossing_.reset();
        lastNonZero_.reset();
        firstZero_.reset();
        lastZero_.reset();
        return std::nullopt;
    }
    if (sample.reactance == 0.0) {
        // Zeros with no signed sample before them are dropped, as there is no sign to cross from.
        if (lastNonZero_) {
            if (!firstZero_) firstZero_ = sample;
            lastZero_ = sample;
        }
        return std::nullopt;
    }
    // A crossing in the direction the passage goes is the passage's, until a later one.
    if (const std::optional<Resonance> crossing = crossingTo(sample)) {
        const bool rising = crossing->kind == ResonanceKind::Series;
        if ((side_ == Side::Below && rising) || (side_ == Side::Above && !rising)) {
            crossing_ = crossing;
        }
    }
    // Replaced only after crossingTo() has read the previous sample and its zeros.
    lastNonZero_ = sample;
    firstZero_.reset();
    lastZero_.reset();
    // Beyond the tolerance on the far side: the passage is complete.
    std::optional<Resonance> found;
    if (sample.reactance < -tolerance_) {
        if (side_ == Side::Above) found = crossing_;
        side_ = Side::Below;
        // Also drops a crossing whose passage turned back: with tolerance 1, X of 2, -0.5, 2
        // reports nothing.
        crossing_.reset();
    } else if (sample.reactance > tolerance_) {
        if (side_ == Side::Below) found = crossing_;
        side_ = Side::Above;
        crossing_.reset();
    }
    return found;
}

std::vector<Resonance> findResonances(const SweepForm& form, std::span<const SweepPoint> points,
                                      double tolerance) {
    ResonanceFinder finder(tolerance);
    std::vector<Resonance> resonances;
    // One finder carries its state across the points, so they must come in ascending frequency.
    for (const SweepPoint& point : points) {
        if (auto found = finder.add(point.frequencyHz, impedanceOf(form, point.value))) {
            resonances.push_back(*found);
        }
    }
    return resonances;
}

}  // namespace kelmora
