// The precise engine's one-port point: a frequency in hertz and a complex value in double
// precision, held in the form its source gives it (a reflection coefficient against the
// source's reference, an impedance or an admittance), so that no value passes through a
// form it was not given in. Nothing here cleans, clamps or stands in: a negative resistance
// stays negative, an infinite quantity is an IEEE infinity and one without a value a NaN.
#pragma once

#include <complex>
#include <cstdint>

namespace kelmora {

using Complex = std::complex<double>;

// Ohms: the reference of S11 and VSWR in the notations 1, 2 and 9, and the reference of the
// named figures, the report, the checks and the match when no other is given.
inline constexpr double DEFAULT_REFERENCE_OHMS = 50.0;

// The form in which the points of a sweep hold their value.
enum class ValueForm : uint8_t {
    Reflection,  // the reflection coefficient against SweepForm::reference
    Impedance,   // Z in ohms
    Admittance,  // Y in siemens
};

// What every point of one sweep shares.
struct SweepForm {
    ValueForm form = ValueForm::Reflection;
    double reference = DEFAULT_REFERENCE_OHMS;  // ohms; the reference of a reflection value
};

// One point of a one-port sweep.
struct SweepPoint {
    double frequencyHz = 0.0;  // as its source writes it
    Complex value;             // in the sweep's form
};

// The reflection coefficient against `z0` ohms of a value of `form`:
//   from a reflection G against R: ((R - z0) + (R + z0) G) / ((R + z0) + (R - z0) G),
//     G itself when R == z0;
//   from an impedance Z: (Z - z0) / (Z + z0);  from an admittance Y: (1 - z0 Y) / (1 + z0 Y).
Complex reflectionOf(const SweepForm& form, Complex value, double z0);

// The impedance in ohms: R (1 + G) / (1 - G) from a reflection, 1 / Y from an admittance.
// G = 1 exactly is the open circuit: the infinite real part and no reactance (inf, nan), as
// the complex division gives it.
Complex impedanceOf(const SweepForm& form, Complex value);

// The admittance in siemens: (1 - G) / (R (1 + G)) from a reflection, 1 / Z from an
// impedance. G = -1 exactly is the short circuit: (inf, nan).
Complex admittanceOf(const SweepForm& form, Complex value);

// The VSWR of |G| = m by its formula, (1 + m)/(1 - m), as the CSV columns write it: infinite
// at m = 1, negative above it (a point that reflects more than it receives), NaN for NaN.
// Whatever a person reads says "|G| > 1" instead of a negative ratio, and the questions asked
// of a sweep (the bands, the checks, the lowest VSWR) find no finite VSWR where m is 1 or more.
double vswrOfMagnitude(double magnitude);

// The angle of a complex number in degrees, within (-180, 180]: -180 (a negative real part
// with an imaginary part of minus zero) is given as 180.
double angleDegrees(Complex value);

}  // namespace kelmora
