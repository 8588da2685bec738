// Impedances as R±jX text: read into complex ohms from what people type ("200-100j",
// "200-j100", "-5+j3.2", "50", "-j50", "1e3+2.5e2j"), and written for people to read
// ("71 + j3.7646 ohm", "50.00 + j0.000 ohm").
#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>

#include "text/number_text.hpp"

namespace kelmora {

// The impedance in ohms written in `text`: an optional sign and a real part, then a sign and
// an imaginary part; or either part alone. The imaginary part is a number with 'j' before or
// after it. Numbers are unsigned decimals with an optional point and exponent, read to the
// correctly rounded double. No blanks. Nothing for any other text or a part beyond the
// largest double.
std::optional<std::complex<double>> parseImpedance(std::string_view text);

// `ohms` as "R + jX ohm" or "R - jX ohm", each part with `digits` significant digits in
// `form`. A part that rounds to zero at the precision the larger part is written with is
// written as zero, and a zero reactance after " + j": a matched load reads "50 + j0 ohm"
// (General form) or "50.00 + j0.000 ohm" (Readout form) whatever its rounding errors.
std::string impedanceText(std::complex<double> ohms, int digits,
                          SignificantForm form = SignificantForm::General);

}  // namespace kelmora
