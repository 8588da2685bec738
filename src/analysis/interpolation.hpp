// The value of a sweep at any frequency between its points: linear in the real and imaginary
// parts of the reflection coefficient against the analysis reference, for one frequency or for
// a list of them answered in one pass.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "precise/one_port.hpp"

namespace kelmora {

// The form of an interpolated point: a reflection coefficient against `z0` ohms.
SweepForm reflectionForm(double z0);

// The point of a sweep of `form` as a reflection coefficient against `z0` ohms.
SweepPoint reflectionPoint(const SweepForm& form, const SweepPoint& point, double z0);

// The point at `frequencyHz` between two reflection points `below` and `above` (below's
// frequency <= frequencyHz <= above's): each part of G linear in frequency; exactly `below`
// or `above` at its own frequency.
SweepPoint interpolateReflection(const SweepPoint& below, const SweepPoint& above,
                                 double frequencyHz);

// The answer to one requested frequency.
struct InterpolatedPoint {
    bool inside = false;         // false when the frequency is outside the sweep (or NaN)
    SweepForm form;              // the reflection form against the analysis reference
    SweepPoint point;            // the frequency requested and G there; G is 0 when outside
    std::vector<double> values;  // the values given beside the points, there (when inside)
};

// Answers a list of requested frequencies (any order, repeats allowed) in one pass over a
// sweep, keeping only the previous point. A frequency between two points takes the two
// points around it: at a frequency shared by neighbouring points (a joint of a segmented
// sweep) a frequency just above the joint is interpolated from the later of them and one just
// below from the earlier; the joint's frequency itself gives the first point at it.
class SweepInterpolator {
public:
    // Answers `requestedHz` over a sweep of `form`, in G against `z0` ohms.
    SweepInterpolator(const SweepForm& form, double z0, std::vector<double> requestedHz);

    // Takes the next point of the sweep (frequencies non-decreasing), with any values that go
    // with it (as many for every point).
    void add(const SweepPoint& point, std::span<const double> values = {});

    // Ends the sweep; returns the answers in the order requested.
    std::vector<InterpolatedPoint> finish();

    // The first and the last frequency of the points taken (NaN before the first point).
    double firstHz() const { return firstHz_; }
    double lastHz() const { return lastHz_; }

private:
    SweepForm form_;
    double z0_;
    std::vector<double> requestedHz_;
    std::vector<size_t> order_;  // request indices, lowest frequency first, NaN last
    size_t next_ = 0;            // the first entry of order_ not yet answered
    std::vector<InterpolatedPoint> answers_;
    bool havePrevious_ = false;
    SweepPoint previous_;  // as a reflection point
    std::vector<double> previousValues_;
    double firstHz_;
    double lastHz_;
};

// The sweep's value at each requested frequency, in the order requested.
std::vector<InterpolatedPoint> interpolateSweep(const SweepForm& form,
                                                std::span<const SweepPoint> points,
                                                std::span<const double> requestedHz, double z0);

// The sweep's value at one frequency.
InterpolatedPoint interpolateSweep(const SweepForm& form, std::span<const SweepPoint> points,
                                   double frequencyHz, double z0);

}  // namespace kelmora
