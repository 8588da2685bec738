// The geometry of the Smith chart: where a reflection coefficient lands on the canvas, the
// circles and arcs of the grid in the reflection plane, and the part of a segment that lies
// within the chart's disc.
#pragma once

#include <optional>
#include <utility>

#include "chart/drawing.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// A circle in the reflection plane.
struct PlaneCircle {
    Complex centre;
    double radius = 0.0;
};

// The canvas point of the reflection coefficient `gamma`: the real part to the right and the
// imaginary part upwards from the centre, unitRadius pixels to a unit.
Point smithPoint(const SmithFrame& frame, Complex gamma);

// The circle of constant normalised resistance r: centre r/(1 + r), radius 1/(1 + r).
PlaneCircle resistanceCircle(double r);

// The circle of constant normalised reactance x (x != 0): centre 1 + j/x, radius 1/|x|.
PlaneCircle reactanceCircle(double x);

// Where the reactance circle of x meets the rim away from 1: the reflection of jx,
// ((x^2 - 1) + 2jx)/(x^2 + 1).
Complex rimPointOfReactance(double x);

// The shorter arc of `circle` from `from` to `to` (both on it) as drawn on the canvas.
ArcItem planeArc(const SmithFrame& frame, const PlaneCircle& circle, Complex from, Complex to,
                 const Stroke& stroke);

// The whole circle as drawn on the canvas.
ArcItem planeCircle(const SmithFrame& frame, const PlaneCircle& circle, const Stroke& stroke);

// The parameters t0 <= t1 within [0, 1] between which a + t (b - a) lies within the disc of
// `radius` about 0; nothing when no part of the segment does.
std::optional<std::pair<double, double>> spanWithinDisc(Complex a, Complex b, double radius);

}  // namespace kelmora
