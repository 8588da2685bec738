#include "convert/reflection.hpp"

#include <cmath>
#include <limits>

namespace kelmora {
namespace {

inline constexpr float FAR_OUTSIDE = 1e6f;  // stands for the coefficient of Z = -50 ohms

}  // namespace

Reflection reflectionAgainst50(InternalPair z) {
    const double r = z.r;
    const double x = z.x;
    const double zo = CHART_REFERENCE;
    const double denominator = (r + zo) * (r + zo) + x * x;
    if (!(denominator > 0.0)) return {-FAR_OUTSIDE, 0.0f};
    // (R - Zo + jX)(R + Zo - jX) / |Z + Zo|^2
    const double re = ((r - zo) * (r + zo) + x * x) / denominator;
    const double im = 2.0 * zo * x / denominator;
    return {float(re), float(im)};
}

float reflectionMagnitude(Reflection g) { return std::hypot(g.re, g.im); }

float standingWaveRatio(float magnitude) {
    if (!(magnitude < 1.0f)) return std::numeric_limits<float>::infinity();
    return (1.0f + magnitude) / (1.0f - magnitude);
}

}  // namespace kelmora
