// Values written for people to read beside a chart.
#pragma once

#include <string>

#include "text/number_text.hpp"

namespace kelmora {

inline constexpr int READOUT_DIGITS = 4;  // significant digits of a readout value
inline constexpr int COMPACT_DIGITS = 6;  // significant digits of a value the caller gave

// `value` as the chart's readout writes it: `digits` significant digits in the Readout form,
// fixed from 1e-4 up to a million, with an exponent outside that ("48.21", "1.235e+07");
// "inf", "-inf" and "nan" as they are.
std::string readoutNumber(double value, int digits = READOUT_DIGITS);

// A value given by the caller (a reference, a limit) to COMPACT_DIGITS significant digits
// without trailing zeros: "50", "1.5", "75.25".
std::string compactText(double value);

}  // namespace kelmora
