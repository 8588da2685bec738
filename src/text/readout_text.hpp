// Values written for people to read: the readout beside a chart, the file tools' reports and
// matches. A part of a value too small to show against the rest of it is written as zero, so
// that the rounding error of a computation (6.123e-17 where the exact value is 0) never reads
// as a value.
#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <string_view>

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

// `value` (finite, positive) rounded up to `digits` significant digits in the Readout form:
// the least such number not below it, so that a bound is never understated ("1.002" for
// 1.0011, "1.500" for 1.5). Values that are not finite or not positive as readoutNumber.
std::string readoutCeiling(double value, int digits = READOUT_DIGITS);

// A count with its noun in the number it takes: "1 point", "3 points", "0 points".
std::string countedText(size_t count, std::string_view singular, std::string_view plural);

// `value` as it is written beside `scale`, both with `digits` significant digits in `form`:
// zero when it rounds to zero at the place of the last digit written of `scale`, itself
// otherwise. Against 50 at four digits (50.00) a value below 0.005 is zero; a magnitude read
// against its natural scale of 1 (1.000), below 0.0005. A scale that is zero or not finite
// leaves every value as it is.
double shownAgainst(double value, double scale, int digits, SignificantForm form);

// `value` with each part shown against the larger part's magnitude (shownAgainst): 50 +
// j6.1e-15 is 50 + j0 at any number of digits up to 15.
std::complex<double> shownParts(std::complex<double> value, int digits, SignificantForm form);

}  // namespace kelmora
