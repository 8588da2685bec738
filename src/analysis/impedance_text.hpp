// Impedances written as R±jX ("200-100j", "200-j100", "-5+j3.2", "50", "-j50", "1e3+2.5e2j")
// read into complex ohms.
#pragma once

#include <optional>
#include <string_view>

#include "precise/one_port.hpp"

namespace kelmora {

// The impedance in ohms written in `text`: an optional sign and a real part, then a sign and
// an imaginary part; or either part alone. The imaginary part is a number with 'j' before or
// after it. Numbers are unsigned decimals with an optional point and exponent, read to the
// correctly rounded double. No blanks. Nothing for any other text or a part beyond the
// largest double.
std::optional<Complex> parseImpedance(std::string_view text);

}  // namespace kelmora
