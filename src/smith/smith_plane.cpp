#include "smith/smith_plane.hpp"

#include <algorithm>
#include <cmath>

namespace kelmora {

PlaneCircle resistanceCircle(double r) { return {Complex(r / (1.0 + r), 0.0), 1.0 / (1.0 + r)}; }

PlaneCircle reactanceCircle(double x) { return {Complex(1.0, 1.0 / x), 1.0 / std::fabs(x)}; }

Complex axisPointOfResistance(double r) { return {(r - 1.0) / (r + 1.0), 0.0}; }

Complex rimPointOfReactance(double x) {
    const double x2 = x * x;
    return {(x2 - 1.0) / (x2 + 1.0), 2.0 * x / (x2 + 1.0)};
}

std::optional<std::pair<double, double>> spanWithinDisc(Complex a, Complex b, double radius) {
    // |a + t d|^2 = radius^2: t^2 |d|^2 + 2 t Re(a conj d) + |a|^2 - radius^2 = 0.
    const Complex d = b - a;
    const double dd = std::norm(d);
    const double aa = std::norm(a) - radius * radius;
    if (dd == 0.0) {
        if (aa <= 0.0) return std::pair{0.0, 1.0};
        return std::nullopt;
    }
    const double ad = a.real() * d.real() + a.imag() * d.imag();
    const double discriminant = ad * ad - dd * aa;
    if (discriminant < 0.0) return std::nullopt;
    const double root = std::sqrt(discriminant);
    // An end within the disc is taken as it is, whatever the rounding of the roots.
    const double t0 = aa <= 0.0 ? 0.0 : std::max(0.0, (-ad - root) / dd);
    const double t1 = std::norm(b) <= radius * radius ? 1.0 : std::min(1.0, (-ad + root) / dd);
    if (t0 > t1) return std::nullopt;
    return std::pair{t0, t1};
}

}  // namespace kelmora
