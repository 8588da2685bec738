// Numbers as the chart's readout and titles write them: values to four significant digits,
// frequencies in the unit that suits them, impedances as R + jX.
#pragma once

#include <string>

#include "precise/figures.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

inline constexpr int READOUT_DIGITS = 4;  // significant digits of a readout value

// `value` to `digits` significant digits: fixed from 1e-4 up to a million, with an exponent
// outside that ("1.235e+07"); "inf", "-inf" and "nan" as they are.
std::string significantText(double value, int digits = READOUT_DIGITS);

// A value given by the caller (a reference, a limit) to six significant digits without
// trailing zeros: "50", "1.5", "75.25".
std::string compactText(double value);

// A frequency in the unit that suits it, to nine significant digits without trailing zeros:
// "7.15 MHz", "2.40003 GHz", "500 Hz".
std::string frequencyText(double hertz);

// An impedance as "R + jX ohm" or "R - jX ohm", each part by significantText.
std::string impedanceText(Complex ohms);

}  // namespace kelmora
