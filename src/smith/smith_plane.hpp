// The Smith chart's plane, shared by both chart rooms: the dialogue's Smith chart (plot/)
// and the file tools' charts (chart/). The circles of constant resistance and reactance,
// the points where they meet the rim and the real axis, and the part of a segment within a
// disc, all as reflection coefficients against the chart's reference. Where a point lands
// on a screen or a canvas is for each room to say.
#pragma once

#include <optional>
#include <utility>

#include "precise/one_port.hpp"

namespace kelmora {

// A circle in the reflection plane.
struct PlaneCircle {
    Complex centre;
    double radius = 0.0;
};

// The circle of constant normalised resistance r: centre r/(1 + r), radius 1/(1 + r). The
// circle of r = 0 is the rim.
PlaneCircle resistanceCircle(double r);

// The circle of constant normalised reactance x (x != 0): centre 1 + j/x, radius 1/|x|.
PlaneCircle reactanceCircle(double x);

// Where the resistance circle of r meets the real axis away from 1: the reflection of r,
// (r - 1)/(r + 1).
Complex axisPointOfResistance(double r);

// Where the reactance circle of x meets the rim away from 1: the reflection of jx,
// ((x^2 - 1) + 2jx)/(x^2 + 1).
Complex rimPointOfReactance(double x);

// The parameters t0 <= t1 within [0, 1] between which a + t (b - a) lies within the disc of
// `radius` about 0; nothing when no part of the segment does.
std::optional<std::pair<double, double>> spanWithinDisc(Complex a, Complex b, double radius);

}  // namespace kelmora
