#include "chart/smith_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelmora {
namespace {

// The canvas angle (clockwise on the screen, from +x) of `point` seen from `centre`, both in
// the reflection plane, whose imaginary axis points up.
double canvasAngle(Complex centre, Complex point) {
    const Complex d = point - centre;
    return std::atan2(-d.imag(), d.real());
}

}  // namespace

Point smithPoint(const SmithFrame& frame, Complex gamma) {
    return {frame.centre.x + frame.unitRadius * gamma.real(),
            frame.centre.y - frame.unitRadius * gamma.imag()};
}

PlaneCircle resistanceCircle(double r) { return {Complex(r / (1.0 + r), 0.0), 1.0 / (1.0 + r)}; }

PlaneCircle reactanceCircle(double x) { return {Complex(1.0, 1.0 / x), 1.0 / std::fabs(x)}; }

Complex rimPointOfReactance(double x) {
    const double x2 = x * x;
    return {(x2 - 1.0) / (x2 + 1.0), 2.0 * x / (x2 + 1.0)};
}

ArcItem planeArc(const SmithFrame& frame, const PlaneCircle& circle, Complex from, Complex to,
                 const Stroke& stroke) {
    double start = canvasAngle(circle.centre, from);
    double end = canvasAngle(circle.centre, to);
    // Take the shorter way round: end within half a turn of start, then in increasing order.
    while (end - start > std::numbers::pi) end -= 2.0 * std::numbers::pi;
    while (end - start < -std::numbers::pi) end += 2.0 * std::numbers::pi;
    if (end < start) std::swap(start, end);
    return {smithPoint(frame, circle.centre), circle.radius * frame.unitRadius, start, end, stroke};
}

ArcItem planeCircle(const SmithFrame& frame, const PlaneCircle& circle, const Stroke& stroke) {
    return {smithPoint(frame, circle.centre), circle.radius * frame.unitRadius, 0.0,
            2.0 * std::numbers::pi, stroke};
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
