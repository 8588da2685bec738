// Comparing a computed single-precision value with a value written to seven significant
// digits, trailing zeros dropped ("50" stands for 50.00000, "-6.0206" for -6.020600,
// "1.591549e8" for 159154900).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>

#include "convert/conversion.hpp"
#include "convert/notations.hpp"

namespace kelmora::testing {

// The settings of a run at 1 GHz (factor 1.0) with the given other reference impedance.
inline ConversionSettings settingsAtGhz(float otherReference = 0.0f) {
    ConversionSettings s;
    s.frequencyFactor = 1.0f;
    s.otherReference = otherReference;
    return s;
}

// Passes when `actual` lies within half a unit of the seventh significant digit of `shown`,
// widened by one single-precision step for the rounding of the last operation. A shown 0
// must be exactly 0 (minus zero included).
inline ::testing::AssertionResult showsAs(float actual, const char* shown) {
    const double expected = std::strtod(shown, nullptr);
    if (!std::isfinite(actual)) {
        return ::testing::AssertionFailure() << actual << " is not finite, expected " << shown;
    }
    if (expected == 0.0) {
        if (actual == 0.0f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << actual << " is not 0";
    }
    const double magnitude = std::fabs(expected);
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - 6.0);
    const float asFloat = float(magnitude);
    const double step = double(std::nextafter(asFloat, INFINITY)) - double(asFloat);
    const double difference = std::fabs(double(actual) - expected);
    if (difference <= halfUnit + step) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::setprecision(9) << actual << " does not show as " << shown << " (off by "
           << difference << ", allowed " << halfUnit + step << ")";
}

}  // namespace kelmora::testing
