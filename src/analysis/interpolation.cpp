// Interpolation of a sweep, linear in the parts of G, one frequency or many in one pass.
#include "analysis/interpolation.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace kelmora {

SweepForm reflectionForm(double z0) { return SweepForm{ValueForm::Reflection, z0}; }

SweepPoint reflectionPoint(const SweepForm& form, const SweepPoint& point, double z0) {
    return {point.frequencyHz, reflectionOf(form, point.value, z0)};
}

SweepPoint interpolateReflection(const SweepPoint& below, const SweepPoint& above,
                                 double frequencyHz) {
    // Returning the end points themselves keeps their values free of rounding. It also covers two
    // points at the same frequency, where the division below would be 0/0.
    if (frequencyHz == below.frequencyHz) return below;
    if (frequencyHz == above.frequencyHz) return above;
    // Halfway measures work out like this: 12.5 MHz between 10 and 20 MHz gives 0.25, so a real
    // part going from 0.2 to 0.6 becomes 0.3.
    const double fraction =
        (frequencyHz - below.frequencyHz) / (above.frequencyHz - below.frequencyHz);
    const Complex value(std::lerp(below.value.real(), above.value.real(), fraction),
                        std::lerp(below.value.imag(), above.value.imag(), fraction));
    return {frequencyHz, value};
}

SweepInterpolator::SweepInterpolator(const SweepForm& form, double z0,
                                     std::vector<double> requestedHz)
    : form_(form),
      z0_(z0),
      requestedHz_(std::move(requestedHz)),
      order_(requestedHz_.size()),
      answers_(requestedHz_.size()),
      firstHz_(NAN),
      lastHz_(NAN) {
    // Indices are sorted, not the requests, so each answer can be stored at its request's own
    // place. Requests of 30, 10 and 20 give the order 1, 2, 0.
    std::iota(order_.begin(), order_.end(), size_t{0});
    // NaN requests go last, where no point answers them; the sort stays a strict order.
    std::stable_sort(order_.begin(), order_.end(), [this](size_t a, size_t b) {
        const double fa = requestedHz_[a];
        const double fb = requestedHz_[b];
        if (std::isnan(fa) || std::isnan(fb)) return !std::isnan(fa) && std::isnan(fb);
        return fa < fb;
    });
    for (size_t i = 0; i < answers_.size(); ++i) {
        // Each answer starts as outside the sweep. Requests that no point reaches, those above the
        // last point or NaN, keep this state through finish.
        answers_[i] = {false, reflectionForm(z0_), {requestedHz_[i], Complex()}, {}};
    }
}

// Walks the sorted requests and the sweep side by side. next_ only moves forward, which is why
// points must come in non-decreasing frequency: a request once passed is not looked at again.
void SweepInterpolator::add(const SweepPoint& point, std::span<const double> values) {
    const SweepPoint reflection = reflectionPoint(form_, point, z0_);
    // Every request not above this point is answered now: by the point itself at its own
    // frequency, between the previous point and this one below it, or not at all below the
    // first point.
    while (next_ < order_.size() && requestedHz_[order_[next_]] <= point.frequencyHz) {
        // The request is used up even when it lies below the first point, where neither branch
        // fills it and it stays outside. It also means a second point at the same frequency finds
        // the request already answered by the first.
        const size_t request = order_[next_++];
        const double frequency = requestedHz_[request];
        InterpolatedPoint& answer = answers_[request];
        if (frequency == point.frequencyHz) {
            answer.inside = true;
            answer.point = reflection;
            answer.values.assign(values.begin(), values.end());
        } else if (havePrevious_) {
            answer.inside = true;
            answer.point = interpolateReflection(previous_, reflection, frequency);
            // The divisor cannot be 0: a request at or below the previous point was taken when
            // that point was added, so this one lies strictly between the two.
            const double fraction =
                (frequency - previous_.frequencyHz) / (point.frequencyHz - previous_.frequencyHz);
            answer.values.resize(values.size());
            for (size_t i = 0; i < values.size(); ++i) {
                answer.values[i] = std::lerp(previousValues_[i], values[i], fraction);
            }
        }
    }
    // Must run before havePrevious_ is set below, as that flag is what marks the first point.
    if (!havePrevious_) firstHz_ = point.frequencyHz;
    lastHz_ = point.frequencyHz;
    previous_ = reflection;
    previousValues_.assign(values.begin(), values.end());
    havePrevious_ = true;
}

// Moves the answers out, so call it once, after the last add.
std::vector<InterpolatedPoint> SweepInterpolator::finish() { return std::move(answers_); }

std::vector<InterpolatedPoint> interpolateSweep(const SweepForm& form,
                                                std::span<const SweepPoint> points,
                                                std::span<const double> requestedHz, double z0) {
    SweepInterpolator interpolator(form, z0,
                                   std::vector<double>(requestedHz.begin(), requestedHz.end()));
    // No values are passed with the points, so the answers' values stay empty.
    for (const SweepPoint& point : points) interpolator.add(point);
    return interpolator.finish();
}

InterpolatedPoint interpolateSweep(const SweepForm& form, std::span<const SweepPoint> points,
                                   double frequencyHz, double z0) {
    const double requested[] = {frequencyHz};
    // The array selects the overload that takes a list, and one request yields exactly one answer,
    // so front() is valid even for an empty sweep.
    return interpolateSweep(form, points, requested, z0).front();
}

}  // namespace kelmora
