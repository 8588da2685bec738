// The impedance steps of a low-pass step response: where the impedance along the cable
// changes by more than a twentieth of the reference, the impedance before and after, and what
// the line ends in.
#pragma once

#include <cstddef>
#include <vector>

#include "analysis/time_domain.hpp"

namespace kelmora {

inline constexpr size_t MAX_IMPEDANCE_STEPS = 10;
inline constexpr double STEP_FRACTION_OF_REFERENCE = 0.05;

// One step: its round-trip time and the step response's level on either side.
struct ImpedanceStep {
    double seconds = 0.0;
    double rhoBefore = 0.0;
    double rhoAfter = 0.0;
};

// The steps of a response, largest first.
struct ImpedanceSteps {
    std::vector<ImpedanceStep> steps;  // at most MAX_IMPEDANCE_STEPS
    double farEndRho = 0.0;            // the final level: the reflection at 0 Hz
};

// The steps of a low-pass response. Each reflection is a peak of the impulse response (at
// least 1 per cent, the largest within two resolution cells either side, its time refined
// between samples by a parabola through the peak and its neighbours); the levels on either
// side are the step response two cells away, or half-way to the next peak when that is nearer
// (before the reference plane: the reference itself). A peak is a step when the impedance of
// those levels differs by more than STEP_FRACTION_OF_REFERENCE of the reference. A step to a
// level of 0.9 or more either way (an open, a short, or nearly) ends the line: the peaks after
// it are echoes of the line before it, and are not steps.
ImpedanceSteps impedanceSteps(const TimeDomainResponse& response);

}  // namespace kelmora
