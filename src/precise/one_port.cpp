/*
 * Converts a one-port value directly from the form it is held in to the quantity asked for. The
 * form selects the formula, and zero denominators are left to complex division.
 */
#include "precise/one_port.hpp"

#include <cmath>
#include <numbers>

namespace kelmora {

Complex reflectionOf(const SweepForm& form, Complex value, double z0) {
    switch (form.form) {
        case ValueForm::Reflection: {
            const double r = form.reference;
            // Returns the value bit for bit, where the general formula could round it.
            if (r == z0) return value;
            // A match at 50 ohms seen against 75 gives -25 / 125 = -0.2.
            return ((r - z0) + (r + z0) * value) / ((r + z0) + (r - z0) * value);
        }
        case ValueForm::Impedance:
            return (value - z0) / (value + z0);
        // Working on Y itself lets an open circuit, Y = 0, give exactly 1 without passing through
        // an infinite impedance.
        case ValueForm::Admittance:
            return (1.0 - z0 * value) / (1.0 + z0 * value);
    }
    return value;
}

Complex impedanceOf(const SweepForm& form, Complex value) {
    switch (form.form) {
        case ValueForm::Reflection:
            return form.reference * (1.0 + value) / (1.0 - value);
        case ValueForm::Impedance:
            return value;
        case ValueForm::Admittance:
            return 1.0 / value;
    }
    return value;
}

Complex admittanceOf(const SweepForm& form, Complex value) {
    switch (form.form) {
        case ValueForm::Reflection:
            return (1.0 - value) / (form.reference * (1.0 + value));
        case ValueForm::Impedance:
            return 1.0 / value;
        case ValueForm::Admittance:
            return value;
    }
    return value;
}

// A magnitude of 0.5 gives 3, and 1.2 gives -11.
double vswrOfMagnitude(double magnitude) { return (1.0 + magnitude) / (1.0 - magnitude); }

double angleDegrees(Complex value) {
    const double degrees = std::atan2(value.imag(), value.real()) * (180.0 / std::numbers::pi);
    return degrees == -180.0 ? 180.0 : degrees;
}

}  // namespace kelmora
