// The standing-wave ratio of a point against the analysis reference, whether it lies within
// a limit, and where between two samples it crosses a limit.
#pragma once

#include "precise/one_port.hpp"

namespace kelmora {

// One point as the VSWR questions see it: its frequency and |G| against the reference.
struct VswrSample {
    double frequencyHz = 0.0;
    double magnitude = 0.0;  // |G|; 1 or more for a point that reflects all or more
};

// The sample of a point of a sweep of `form`: |G| against `z0` ohms.
VswrSample vswrSample(const SweepForm& form, const SweepPoint& point, double z0);

// True when |G| = m is below 1 and its VSWR at most `limit` (at the limit, as atLimit takes
// it, counts); never for NaN.
bool withinVswrLimit(double magnitude, double limit);

// The |G| whose VSWR is `limit`: (L - 1)/(L + 1), and 1 for an infinite limit.
double magnitudeAtVswr(double limit);

// The frequency between a sample within `limit` and a neighbouring one outside it where the
// VSWR reaches the limit: linear in VSWR, or linear in |G| when the outside sample has no
// finite VSWR (|G| of 1 or more); the inside sample's frequency when the outside |G| is NaN.
double vswrEdgeFrequency(const VswrSample& inside, const VswrSample& outside, double limit);

}  // namespace kelmora
