#include "chart/value_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chart/ticks.hpp"

namespace kelmora {
namespace {

inline constexpr int SMALLEST_FIXED_POWER = -4;  // below 1e-4 values take an exponent
inline constexpr int LARGEST_FIXED_POWER = 6;    // from a million up too

// "inf", "-inf" or "nan" for a value without digits.
std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

}  // namespace

std::string significantText(double value, int digits) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0.0) return fixedText(0.0, digits - 1);
    // The power of ten of the value as rounded to `digits` digits (9.9996 is 10.00).
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, value);
    const int power = std::atoi(std::strchr(rounded, 'e') + 1);
    if (power < SMALLEST_FIXED_POWER || power >= LARGEST_FIXED_POWER) return rounded;
    return fixedText(value, std::max(0, digits - 1 - power));
}

std::string compactText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string frequencyText(double hertz) {
    if (!std::isfinite(hertz)) return nonFiniteText(hertz) + " Hz";
    const FrequencyUnit unit = frequencyUnitFor(hertz);
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", hertz / unit.hertz);
    return std::string(text) + " " + std::string(unit.name);
}

std::string impedanceText(Complex ohms) {
    const double x = ohms.imag();
    const bool negative = std::signbit(x) && !std::isnan(x);
    return significantText(ohms.real()) + (negative ? " - j" : " + j") +
           significantText(std::fabs(x)) + " ohm";
}

}  // namespace kelmora
