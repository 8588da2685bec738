/*
 * Turns a pair of numbers into one complex value tagged with its form. Each notation only scales
 * its units and picks the reflection, impedance or admittance helper, leaving any change of form
 * to the functions that later read the tag.
 */
#include "precise/notation_values.hpp"

#include <cmath>
#include <numbers>

namespace kelmora {
namespace {

inline constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;

FormedValue reflection(Complex g, double reference) {
    return {{ValueForm::Reflection, reference}, g};
}
// The reference only fills the field here: the one-port conversions read it for reflections alone.
FormedValue impedance(Complex z) { return {{ValueForm::Impedance, DEFAULT_REFERENCE_OHMS}, z}; }
FormedValue admittance(Complex y) { return {{ValueForm::Admittance, DEFAULT_REFERENCE_OHMS}, y}; }

}  // namespace

Complex polarDegrees(double magnitude, double degrees) {
    const double angle = degrees * RADIANS_PER_DEGREE;
    return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

FormedValue valueOfNotation(Notation notation, double value1, double value2, double frequencyHz,
                            double otherReference) {
    // Only the two notations with a capacitance or an inductance use this, so the frequency has no
    // effect on the others.
    const double omega = 2.0 * std::numbers::pi * frequencyHz;
    switch (notation) {
        case Notation::S11Decibel:
            // Decibels of a voltage ratio, hence 20: -20 dB gives a magnitude of 0.1.
            return reflection(polarDegrees(std::pow(10.0, value1 / 20.0), value2),
                              DEFAULT_REFERENCE_OHMS);
        case Notation::S11Magnitude:
            return reflection(polarDegrees(value1, value2), DEFAULT_REFERENCE_OHMS);
        case Notation::ImpedancePolar:
            return impedance(polarDegrees(value1, value2));
        case Notation::AdmittancePolar:
            return admittance(polarDegrees(value1 * 1e-3, value2));
        case Notation::ConductanceSusceptance:
            return admittance({value1 * 1e-3, value2 * 1e-3});
        case Notation::ParallelRC:
            // An infinite parallel resistance gives zero conductance. 100 pF at 10 MHz gives a
            // susceptance of about 6.28 mS.
            return admittance({1.0 / value1, omega * value2 * 1e-12});
        case Notation::SeriesRL:
            return impedance({value1, omega * value2 * 1e-9});
        case Notation::VswrAngle:
            // A VSWR of 3 gives 0.5 and 1 gives 0; between 0 and 1 the magnitude comes out
            // negative, which turns the angle by half a turn.
            return reflection(polarDegrees((value1 - 1.0) / (value1 + 1.0), value2),
                              DEFAULT_REFERENCE_OHMS);
        case Notation::OtherReference:
            return reflection(polarDegrees(value1, value2), otherReference);
        case Notation::ResistanceReactance:
            break;
    }
    return impedance({value1, value2});  // R/X, and any code outside 1..10
}

}  // namespace kelmora
