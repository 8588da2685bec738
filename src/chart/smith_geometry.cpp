#include "chart/smith_geometry.hpp"

#include <cmath>
#include <numbers>
#include <utility>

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

}  // namespace kelmora
