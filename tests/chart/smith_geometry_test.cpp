// The file tools' Smith chart on its canvas: points of the plane and arcs between rim points.
#include "chart/smith_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace kelmora {
namespace {

TEST(PlaneArcs, RunTheShortWayBetweenTheirEnds) {
    const SmithFrame frame{{300.0, 200.0}, 100.0, 1.0};
    for (double x : {-5.0, -1.0, -0.2, 0.2, 0.5, 2.0}) {
        const Complex from(1.0, 0.0);
        const Complex to = rimPointOfReactance(x);
        const ArcItem arc = planeArc(frame, reactanceCircle(x), from, to, {});
        EXPECT_LE(arc.startAngle, arc.endAngle);
        EXPECT_LT(arc.endAngle - arc.startAngle, std::numbers::pi);
        // The ends of the arc are the canvas points of its two rim points.
        std::vector<Point> ends;
        for (double angle : {arc.startAngle, arc.endAngle}) {
            ends.push_back({arc.centre.x + arc.radius * std::cos(angle),
                            arc.centre.y + arc.radius * std::sin(angle)});
        }
        for (Complex g : {from, to}) {
            const Point p = smithPoint(frame, g);
            const double nearest = std::min(std::hypot(ends[0].x - p.x, ends[0].y - p.y),
                                            std::hypot(ends[1].x - p.x, ends[1].y - p.y));
            EXPECT_NEAR(nearest, 0.0, 1e-9) << "x " << x;
        }
        // Its middle lies within the rim: it is the part of the circle inside the chart.
        const double middle = 0.5 * (arc.startAngle + arc.endAngle);
        const double mx = arc.centre.x + arc.radius * std::cos(middle);
        const double my = arc.centre.y + arc.radius * std::sin(middle);
        EXPECT_LT(std::hypot(mx - frame.centre.x, my - frame.centre.y), frame.unitRadius);
    }
}

TEST(SmithPoint, PutsThePositiveImaginaryAxisUp) {
    const SmithFrame frame{{300.0, 200.0}, 100.0, 1.0};
    const Point inductive = smithPoint(frame, {0.0, 0.5});
    EXPECT_DOUBLE_EQ(inductive.x, 300.0);
    EXPECT_DOUBLE_EQ(inductive.y, 150.0);
    const Point open = smithPoint(frame, {1.0, 0.0});
    EXPECT_DOUBLE_EQ(open.x, 400.0);
}

}  // namespace
}  // namespace kelmora
