/*
 * Appends the fixed parts of a Smith chart to a list of drawing items, working in the reflection
 * plane and leaving planeCircle, planeArc and smithPoint to turn the results into canvas
 * coordinates. addSmithGrid runs addCurves once for the impedance grid and, on request, once
 * before it with sign -1 for the admittance grid. Lines and rim go into the list ahead of the
 * labels. addVswrCircles is independent of the grid and needs only the same frame and canvas.
 */
#include "chart/smith_grid.hpp"

#include <cmath>
#include <numbers>

#include "chart/smith_geometry.hpp"
#include "smith/smith_plane.hpp"
#include "text/readout_text.hpp"

namespace kelmora {
namespace {

inline constexpr double SIDEWAYS = 0.25;  // a rim label this far off vertical is set aside

// `value` as a grid label: "0.2", "1", "5".
std::string gridNumber(double value) { return compactText(value); }

// Appends the circles and arcs of the grid, mirrored through the centre when `sign` is -1.
void addCurves(std::vector<DrawItem>& items, const SmithFrame& frame, const Stroke& stroke,
               double sign) {
    for (double r : GRID_RESISTANCES) {
        // Left to addSmithGrid, which adds the rim once in the frame's ink rather than in the
        // grid's dashes.
        if (r == 0.0) continue;  // the rim
        PlaneCircle circle = resistanceCircle(r);
        // Negating the centre and keeping the radius turns the circle half a turn about the
        // origin: r = 1, centred at 0.5, moves to -0.5.
        circle.centre *= sign;
        items.push_back(planeCircle(frame, circle, stroke));
    }
    for (double magnitude : GRID_REACTANCES) {
        for (double x : {magnitude, -magnitude}) {
            PlaneCircle circle = reactanceCircle(x);
            circle.centre *= sign;
            // The arcs start at the point 1, which the reactance circles share, and both ends take
            // the sign so that they stay on the mirrored circle. The part inside the rim spans 2
            // atan|x|, about 157 degrees for x = 5, so planeArc's shorter way round is the inner
            // one.
            items.push_back(
                planeArc(frame, circle, Complex(sign, 0.0), sign * rimPointOfReactance(x), stroke));
        }
    }
}

// Appends the label of the reactance x just outside the rim where its arc meets it.
void addReactanceLabel(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                       double x) {
    const Complex rim = rimPointOfReactance(x);
    const double across = rim.real();
    const double down = -rim.imag();
    const double reach = frame.unitRadius + 0.5 * canvas.charWidth;
    Point at{frame.centre.x + reach * across, frame.centre.y + reach * down};
    TextAlign align = TextAlign::Centre;
    if (across > SIDEWAYS) align = TextAlign::Left;
    if (across < -SIDEWAYS) align = TextAlign::Right;
    // Labels near the top or bottom are centred on the rim point and need moving clear of it
    // vertically; canvas y grows downwards, so j1, with down = -1, moves up.
    if (align == TextAlign::Centre) at.y += 0.6 * canvas.lineHeight * (down < 0 ? -1.0 : 1.0);
    const std::string text = (x < 0 ? "-j" : "j") + gridNumber(std::fabs(x));
    items.push_back(TextItem{at, text, align, Ink{InkRole::Label, 0}});
}

}  // namespace

void addSmithGrid(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                  bool admittance) {
    if (admittance) {
        addCurves(
            items, frame,
            {Ink{InkRole::AdmittanceGrid, 0}, canvas.gridWidth, canvas.gridDash, canvas.gridGap},
            -1.0);
    }
    const Stroke grid{Ink{InkRole::Grid, 0}, canvas.gridWidth, canvas.gridDash, canvas.gridGap};
    addCurves(items, frame, grid, 1.0);
    // Zero reactance is a straight line, not a circle of finite radius, so the real axis is added
    // here.
    items.push_back(PolylineItem{
        {smithPoint(frame, Complex(-1.0, 0.0)), smithPoint(frame, Complex(1.0, 0.0))}, grid});
    items.push_back(
        planeCircle(frame, resistanceCircle(0.0), {Ink{InkRole::Frame, 0}, canvas.frameWidth}));
    if (frame.extent > 1.0) {
        // The edge of a chart widened for negative resistance, where its points are clipped.
        items.push_back(
            planeCircle(frame, {Complex(0.0, 0.0), frame.extent},
                        {Ink{InkRole::Grid, 0}, canvas.gridWidth, canvas.dash, canvas.dashGap}));
    }
    for (double r : GRID_RESISTANCES) {
        if (r == 0.0) continue;
        const Point at = smithPoint(frame, axisPointOfResistance(r));
        items.push_back(TextItem{{at.x + 0.3 * canvas.charWidth, at.y - 0.5 * canvas.lineHeight},
                                 gridNumber(r),
                                 TextAlign::Left,
                                 Ink{InkRole::Label, 0}});
    }
    for (double magnitude : GRID_REACTANCES) {
        addReactanceLabel(items, frame, canvas, magnitude);
        addReactanceLabel(items, frame, canvas, -magnitude);
    }
}

void addVswrCircles(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                    std::span<const double> limits) {
    const Stroke stroke{Ink{InkRole::Limit, 0}, canvas.gridWidth * 1.5, canvas.dash,
                        canvas.dashGap};
    for (double vswr : limits) {
        // Written as a negation so that NaN is skipped too; an infinite limit would make the
        // radius below infinity over infinity.
        if (!(vswr > 1.0) || !std::isfinite(vswr)) continue;
        // A VSWR of 3 gives 2/4, a circle of radius 0.5.
        const double radius = (vswr - 1.0) / (vswr + 1.0);
        if (radius > frame.extent) continue;
        items.push_back(planeCircle(frame, {Complex(0.0, 0.0), radius}, stroke));
        // The label sits at the lower right of its circle, moved outwards.
        const double angle = -std::numbers::pi / 4.0;
        const Point at = smithPoint(frame, std::polar(radius, angle));
        items.push_back(TextItem{{at.x + 0.5 * canvas.charWidth, at.y + 0.5 * canvas.lineHeight},
                                 "VSWR " + compactText(vswr),
                                 TextAlign::Left,
                                 Ink{InkRole::Limit, 0}});
    }
}

}  // namespace kelmora
