// The arithmetic between the ten notations and the internal pair (R, X) in ohms.
#pragma once

#include <cstdint>

#include "convert/notations.hpp"

namespace kelmora {

// The values the conversions read besides their arguments; the dialogue and the file reader
// set them. (Degrees per radian are the constant DEG_PER_RAD.)
struct ConversionSettings {
    float frequencyFactor = 0.0f;  // 0.001 for MHz, 1.0 for GHz: frequency x factor is GHz
    float otherReference = 0.0f;   // the other reference impedance Zo in ohms; 0 when not asked
};

// Series resistance and reactance of a point in ohms: the only value passed from the
// input conversion to the two output conversions.
struct InternalPair {
    float r;  // series resistance R
    float x;  // series reactance X
};

// The two values of one notation, in the units and order of its headings.
struct ValuePair {
    float value1;
    float value2;
};

// The limits below which a cleaned-up quantity is taken as 0.
inline constexpr float OHM_CLEAN_LIMIT = 1e-5f;  // R and X after a reflection or polar input
inline constexpr float MILLISIEMENS_CLEAN_LIMIT = 1e-6f;  // G, B and |Y| on output
inline constexpr float PICOFARAD_CLEAN_LIMIT = 0.01f;     // Cp on output

// Angular frequency of a point: frequency x factor x OMEGA_PER_GHZ, or OMEGA_AT_ZERO when
// that product is exactly 0.
float angularFrequency(float frequency, const ConversionSettings& settings);

// Angle in radians of x + jy (imaginary part first): atan(y/x) for x > 0, atan(y/x) + pi
// for x < 0, +-pi/2 or 0 on the imaginary axis, and 0 when x and |y| both exceed 1e8 (the
// open-circuit pair). The result lies in -pi/2 .. 3pi/2 and is not brought into -pi .. pi.
float phaseAngle(float y, float x);

// Carries the coefficient m e^{ja} (a in degrees) between the references: direction +1
// gives (Z - Zo)/(Z + Zo) for the Z whose coefficient against 50 ohms it is, -1 the way
// back. Returns the magnitude and the angle in radians, (p G + q)/(q G + p) with
// p = Zo + 50, q = d (50 - Zo).
ValuePair changeReference(float magnitude, float angle, int direction,
                          const ConversionSettings& settings);

// Z = 50 (1 + G)/(1 - G) with G = M e^{j theta}; the open-circuit pair when M = 1 at an
// angle whose cosine is exactly 1.
InternalPair reflectionToImpedance(float magnitude, float theta);

// R below 1e-5 (every negative R) becomes 0; X of magnitude below 1e-5 becomes 0.
InternalPair cleanInternalPair(InternalPair pair);

// The internal pair of an input pair in `notation` at `frequency` (as typed). Always finite
// for finite arguments: see conversion.cpp for the stand-ins.
InternalPair convertInput(float frequency, float value1, float value2, Notation notation,
                          const ConversionSettings& settings);

// The pair in `notation` of the internal pair (r, x) at `frequency` (as typed). Always finite
// for finite arguments: see conversion.cpp for the stand-ins.
ValuePair convertOutput(float frequency, float r, float x, Notation notation,
                        const ConversionSettings& settings);

}  // namespace kelmora
