// The reflection coefficient of an impedance against 50 ohms and the standing-wave ratio of
// its magnitude: the quantities a Smith chart shows.
#pragma once

#include "convert/conversion.hpp"

namespace kelmora {

inline constexpr float CHART_REFERENCE = 50.0f;  // ohms: the reference of the Smith chart

// A complex reflection coefficient.
struct Reflection {
    float re;
    float im;
};

// (Z - 50)/(Z + 50) for Z = R + jX, worked in double precision so that the large stand-in
// values of an open circuit still give a coefficient next to +1. Z = -50 ohms, which has
// no finite coefficient, gives a coefficient far outside the unit circle on the real axis.
Reflection reflectionAgainst50(InternalPair z);

// |G| of a coefficient.
float reflectionMagnitude(Reflection g);

// (1 + m)/(1 - m) for a magnitude m below 1; infinity from 1 upwards.
float standingWaveRatio(float magnitude);

}  // namespace kelmora
