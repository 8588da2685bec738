/*
 * Chooses a number's SI prefix by its size, ignoring the sign.
 */
#include "text/si_prefix.hpp"

#include <cmath>

namespace kelmora {

SiPrefix siPrefixFor(double magnitude) {
    magnitude = std::fabs(magnitude);
    if (!std::isfinite(magnitude) || magnitude == 0.0) return {"", 0};
    for (const SiPrefix& prefix : SI_PREFIXES) {
        // Relies on largest-first order: 400000 fails 1e6 and stops at k.
        if (magnitude >= std::pow(10.0, prefix.exponent)) return prefix;
    }
    return SI_PREFIXES.back();
}

}  // namespace kelmora
