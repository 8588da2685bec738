// The Smith chart of the file tools on its canvas: where a reflection coefficient lands, and
// the circles and arcs of the plane (smith/smith_plane.hpp) as the canvas draws them.
#pragma once

#include "chart/drawing.hpp"
#include "precise/one_port.hpp"
#include "smith/smith_plane.hpp"

namespace kelmora {

// The canvas point of the reflection coefficient `gamma`: the real part to the right and the
// imaginary part upwards from the centre, unitRadius pixels to a unit.
Point smithPoint(const SmithFrame& frame, Complex gamma);

// The shorter arc of `circle` from `from` to `to` (both on it) as drawn on the canvas.
ArcItem planeArc(const SmithFrame& frame, const PlaneCircle& circle, Complex from, Complex to,
                 const Stroke& stroke);

// The whole circle as drawn on the canvas.
ArcItem planeCircle(const SmithFrame& frame, const PlaneCircle& circle, const Stroke& stroke);

}  // namespace kelmora
