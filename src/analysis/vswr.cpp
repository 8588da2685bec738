// The standing-wave ratio against the analysis reference and its crossings of a limit.
#include "analysis/vswr.hpp"

#include <cmath>

#include "analysis/limits.hpp"

namespace kelmora {

VswrSample vswrSample(const SweepForm& form, const SweepPoint& point, double z0) {
    return {point.frequencyHz, std::abs(reflectionOf(form, point.value, z0))};
}

bool withinVswrLimit(double magnitude, double limit) {
    // The negated test turns away NaN as well as 1 and above, where (1 + m)/(1 - m) is infinite or
    // negative; a negative ratio would pass the comparison with the limit.
    if (!(magnitude < 1.0)) return false;
    const double vswr = vswrOfMagnitude(magnitude);
    return vswr <= limit || atLimit(vswr, limit);
}

double magnitudeAtVswr(double limit) {
    // Infinity over infinity in the formula below would give NaN.
    if (std::isinf(limit)) return 1.0;
    // A limit of 2 gives 1/3.
    return (limit - 1.0) / (limit + 1.0);
}

double vswrEdgeFrequency(const VswrSample& inside, const VswrSample& outside, double limit) {
    if (std::isnan(outside.magnitude)) return inside.frequencyHz;
    const double insideVswr = vswrOfMagnitude(inside.magnitude);
    const double outsideVswr = vswrOfMagnitude(outside.magnitude);
    double fraction = 0.0;
    // With a limit of 2, samples at VSWR 1.5 and 3.5 give a fraction of 0.25, measured from the
    // inside sample.
    if (outside.magnitude < 1.0) {
        fraction = (limit - insideVswr) / (outsideVswr - insideVswr);
    } else {
        fraction =
            (magnitudeAtVswr(limit) - inside.magnitude) / (outside.magnitude - inside.magnitude);
    }
    return std::lerp(inside.frequencyHz, outside.frequencyHz, fraction);
}

}  // namespace kelmora
