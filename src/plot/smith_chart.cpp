#include "plot/smith_chart.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/font8x8.hpp"
#include "plot/plot_drawing.hpp"
#include "plot/smith_points.hpp"
#include "smith/smith_plane.hpp"

namespace kelmora {
namespace {

inline constexpr int LIT = 3;
inline constexpr double PIXEL_LIMIT = 30000.0;
inline constexpr double SEGMENT_PIXELS = 8.0;  // longest chord of a drawn circle, about

// The labels of the grid values: the resistance circles and the reactance arcs above the
// real axis, and the reactance arcs below it.
inline constexpr std::string_view GRID_LABELS[5] = {"0.2", "0.5", "1", "2", "5"};
inline constexpr std::string_view NEGATIVE_GRID_LABELS[5] = {"-0.2", "-0.5", "-1", "-2", "-5"};

int toPixel(double position) {
    if (!(position > -PIXEL_LIMIT)) return int(-PIXEL_LIMIT);  // NaN too
    if (position > PIXEL_LIMIT) return int(PIXEL_LIMIT);
    return int(std::lround(position));
}

// The line from a to b, the part inside the field only (the end pixels rounded after the
// cut), so that a point far outside the chart costs no more than one inside it.
void drawFieldLine(GraphicsScreen& screen, Pixel a, Pixel b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0.0;
    double t1 = 1.0;
    // Each edge as p t <= q (Liang-Barsky).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(a.x - SMITH_FIELD_LEFT), double(SMITH_FIELD_RIGHT - a.x),
                         double(a.y - SMITH_FIELD_BOTTOM), double(SMITH_FIELD_TOP - a.y)};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return;
    }
    const int x1 = int(std::lround(a.x + t0 * dx));
    const int y1 = int(std::lround(a.y + t0 * dy));
    const int x2 = int(std::lround(a.x + t1 * dx));
    const int y2 = int(std::lround(a.y + t1 * dy));
    drawLine(screen, x1, y1, x2, y2, LIT);
}

// The arc of `circle` (in the reflection plane) from angle `from` to angle `to`, as chords
// whose ends lie on the mapped circle; `mirrored` draws it reflected in the real axis.
void drawArc(GraphicsScreen& screen, const PlaneCircle& circle, double from, double to,
             bool mirrored) {
    // The grid's centres and chord ends are placed in single precision, as they always were.
    const Reflection centre{float(circle.centre.real()), float(circle.centre.imag())};
    const double radius = circle.radius;
    const double length = radius * std::fabs(to - from) * SMITH_RADIUS_X;
    int chords = std::max(4, int(std::ceil(length / SEGMENT_PIXELS)));
    chords = (chords + 3) / 4 * 4;  // a full circle has a vertex at each quarter
    const double sign = mirrored ? -1.0 : 1.0;
    Pixel previous{};
    for (int k = 0; k <= chords; ++k) {
        const double angle = k == chords ? to : from + (to - from) * k / chords;
        const Reflection g{double(float(centre.re + radius * std::cos(angle))),
                           double(float(sign * (centre.im + radius * std::sin(angle))))};
        const Pixel pixel = smithPixel(g);
        if (k > 0) drawFieldLine(screen, previous, pixel);
        previous = pixel;
    }
}

void drawLabel(GraphicsScreen& screen, std::string_view text, int x, int y) {
    drawTextAt(screen, int(text.size()), text, LIT, x, y, 0);
}

// The label of a reactance arc beside the point where it meets the rim, outside the rim:
// above it in the upper half, below it in the lower half, on the side away from the
// centre (right of the rim's top and bottom points).
void drawRimLabel(GraphicsScreen& screen, Reflection rim, std::string_view text) {
    const Pixel p = smithPixel(rim);
    const int width = GLYPH_SIZE * int(text.size());
    const int x = rim.re < -0.1f ? p.x - 2 - width : p.x + 3;
    const bool top = rim.im > 0.0f;
    int y = 0;
    if (std::fabs(rim.re) <= 0.1f) {
        y = top ? p.y - 2 - (GLYPH_SIZE - 1) : p.y + 2;  // beside the top or bottom point
    } else {
        y = top ? p.y + 1 : p.y - 1 - (GLYPH_SIZE - 1);
    }
    y = std::clamp(y, SMITH_FIELD_BOTTOM, SMITH_FIELD_TOP - (GLYPH_SIZE - 1));
    drawLabel(screen, text, x, y);
}

void drawMarker(GraphicsScreen& screen, Reflection g, char marker) {
    const Pixel p = smithPixel(g);
    const int x =
        std::clamp(p.x - GLYPH_SIZE / 2, SMITH_FIELD_LEFT, SMITH_FIELD_RIGHT - (GLYPH_SIZE - 1));
    const int y =
        std::clamp(p.y - GLYPH_SIZE / 2, SMITH_FIELD_BOTTOM, SMITH_FIELD_TOP - (GLYPH_SIZE - 1));
    drawGlyph(screen, x, y, marker, LIT);
}

}  // namespace

Pixel smithPixel(Reflection g) {
    return {toPixel(SMITH_CENTRE_X + double(SMITH_RADIUS_X) * g.re),
            toPixel(SMITH_CENTRE_Y + double(SMITH_RADIUS_Y) * g.im)};
}

void drawSmithGrid(GraphicsScreen& screen) {
    constexpr double pi = std::numbers::pi;
    drawArc(screen, resistanceCircle(0.0), 0.0, 2.0 * pi, false);  // the unit circle
    drawFieldLine(screen, smithPixel({-1.0f, 0.0f}), smithPixel({1.0f, 0.0f}));
    for (float value : SMITH_GRID_VALUES) {
        const double v = value;
        drawArc(screen, resistanceCircle(v), 0.0, 2.0 * pi, false);
        // The reactance arc runs from the point +1 (straight below its centre) to where it
        // meets the rim.
        const PlaneCircle reactance = reactanceCircle(v);
        const Complex rim = rimPointOfReactance(v);
        // The arc turns clockwise from -pi/2, so its end lies between -3pi/2 and -pi/2.
        double end =
            std::atan2(rim.imag() - reactance.centre.imag(), rim.real() - reactance.centre.real());
        if (end > -pi / 2.0) end -= 2.0 * pi;
        for (bool below : {false, true}) {
            drawArc(screen, reactance, -pi / 2.0, end, below);
        }
    }
    for (int i = 0; i < 5; ++i) {
        const double v = SMITH_GRID_VALUES[i];
        const Pixel axis = smithPixel({float(axisPointOfResistance(v).real()), 0.0f});
        drawLabel(screen, GRID_LABELS[i], axis.x + 2, axis.y + 2);
        const Complex rim = rimPointOfReactance(v);
        const float rimRe = float(rim.real());
        const float rimIm = float(rim.imag());
        drawRimLabel(screen, {rimRe, rimIm}, GRID_LABELS[i]);
        drawRimLabel(screen, {rimRe, -rimIm}, NEGATIVE_GRID_LABELS[i]);
    }
}

void drawSmithCurve(GraphicsScreen& screen, const RunState& run, const PointTable& table,
                    int best) {
    const int count = run.pointCount;
    if (count == 0) return;
    Pixel previous{};
    for (int i = 1; i <= count; ++i) {
        const Pixel pixel = smithPixel(pointReflection(run, table, i));
        drawFieldLine(screen, i == 1 ? pixel : previous, pixel);
        previous = pixel;
    }
    // The first and the last drawn over the best match where they share its place.
    drawMarker(screen, pointReflection(run, table, best), BEST_MARKER);
    drawMarker(screen, pointReflection(run, table, count), LAST_MARKER);
    drawMarker(screen, pointReflection(run, table, 1), FIRST_MARKER);
}

void drawSmithChart(Screen& screen, const RunState& run, const PointTable& table) {
    setVideoMode(screen, GRAPHICS_MODE);
    drawSmithGrid(screen.graphics);
    // The best match is looked for once, for the curve's marker and the text column.
    const int best = bestMatchedPoint(run, table);
    drawSmithCurve(screen.graphics, run, table, best);
    drawSmithText(screen.graphics, run, table, best);
    setTextCursor(screen, 0, 0);
}

}  // namespace kelmora
