// The resonances of a sweep, found in one pass.
#include "analysis/resonances.hpp"

#include <cmath>
#include <numeric>

namespace kelmora {

std::string_view resonanceKindName(ResonanceKind kind) {
    return kind == ResonanceKind::Series ? "series" : "parallel";
}

std::optional<Resonance> ResonanceFinder::add(double frequencyHz, Complex impedance) {
    const Sample sample{frequencyHz, impedance.real(), impedance.imag()};
    if (!std::isfinite(sample.reactance)) {
        lastNonZero_.reset();
        firstZero_.reset();
        lastZero_.reset();
        return std::nullopt;
    }
    if (sample.reactance == 0.0) {
        if (lastNonZero_) {
            if (!firstZero_) firstZero_ = sample;
            lastZero_ = sample;
        }
        return std::nullopt;
    }
    std::optional<Resonance> found;
    if (lastNonZero_ && (lastNonZero_->reactance > 0.0) != (sample.reactance > 0.0)) {
        const ResonanceKind kind =
            sample.reactance > 0.0 ? ResonanceKind::Series : ResonanceKind::Parallel;
        if (firstZero_) {
            found = Resonance{std::midpoint(firstZero_->frequencyHz, lastZero_->frequencyHz), kind,
                              std::midpoint(firstZero_->resistance, lastZero_->resistance)};
        } else {
            const Sample& before = *lastNonZero_;
            const double fraction = before.reactance / (before.reactance - sample.reactance);
            found = Resonance{std::lerp(before.frequencyHz, sample.frequencyHz, fraction), kind,
                              std::lerp(before.resistance, sample.resistance, fraction)};
        }
    }
    lastNonZero_ = sample;
    firstZero_.reset();
    lastZero_.reset();
    return found;
}

std::vector<Resonance> findResonances(const SweepForm& form, std::span<const SweepPoint> points) {
    ResonanceFinder finder;
    std::vector<Resonance> resonances;
    for (const SweepPoint& point : points) {
        if (auto found = finder.add(point.frequencyHz, impedanceOf(form, point.value))) {
            resonances.push_back(*found);
        }
    }
    return resonances;
}

}  // namespace kelmora
