#include "precise/notation_values.hpp"

#include <cmath>
#include <numbers>

namespace kelmora {
namespace {

inline constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;

FormedValue reflection(Complex g, double reference) {
    return {{ValueForm::Reflection, reference}, g};
}
FormedValue impedance(Complex z) { return {{ValueForm::Impedance, DEFAULT_REFERENCE_OHMS}, z}; }
FormedValue admittance(Complex y) {
    return {{ValueForm::Admittance, DEFAULT_REFERENCE_OHMS}, y};
}

}  // namespace

Complex polarDegrees(double magnitude, double degrees) {
    const double angle = degrees * RADIANS_PER_DEGREE;
    return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

FormedValue valueOfNotation(int code, double value1, double value2, double frequencyHz,
                            double otherReference) {
    const double omega = 2.0 * std::numbers::pi * frequencyHz;
    switch (code) {
        case 1:
            return reflection(polarDegrees(std::pow(10.0, value1 / 20.0), value2),
                              DEFAULT_REFERENCE_OHMS);
        case 2:
            return reflection(polarDegrees(value1, value2), DEFAULT_REFERENCE_OHMS);
        case 3:
            return impedance(polarDegrees(value1, value2));
        case 4:
            return admittance(polarDegrees(value1 * 1e-3, value2));
        case 6:
            return admittance({value1 * 1e-3, value2 * 1e-3});
        case 7:
            return admittance({1.0 / value1, omega * value2 * 1e-12});
        case 8:
            return impedance({value1, omega * value2 * 1e-9});
        case 9:
            return reflection(polarDegrees((value1 - 1.0) / (value1 + 1.0), value2),
                              DEFAULT_REFERENCE_OHMS);
        case 10:
            return reflection(polarDegrees(value1, value2), otherReference);
        default:  // 5, and any other code
            return impedance({value1, value2});
    }
}

}  // namespace kelmora
