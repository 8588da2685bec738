// The geometry of the Smith chart's plane: grid circles, arcs between rim points and the
// part of a segment within the chart's disc.
#include "chart/smith_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// The reflection coefficient of a normalised impedance.
Complex gammaOfNormalised(Complex z) { return (z - 1.0) / (z + 1.0); }

TEST(GridCircles, HoldEveryPointOfTheirResistanceOrReactance) {
    for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
        const PlaneCircle circle = resistanceCircle(r);
        for (double x : {-7.0, -1.0, -0.1, 0.0, 0.3, 2.0, 40.0}) {
            EXPECT_NEAR(std::abs(gammaOfNormalised({r, x}) - circle.centre), circle.radius, 1e-12)
                << "r " << r << " x " << x;
        }
    }
    for (double x : {-5.0, -0.5, 0.2, 1.0, 2.0}) {
        const PlaneCircle circle = reactanceCircle(x);
        for (double r : {0.0, 0.1, 1.0, 3.0, 50.0}) {
            EXPECT_NEAR(std::abs(gammaOfNormalised({r, x}) - circle.centre), circle.radius, 1e-12)
                << "r " << r << " x " << x;
        }
        EXPECT_NEAR(std::abs(rimPointOfReactance(x) - gammaOfNormalised({0.0, x})), 0.0, 1e-12);
    }
}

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

struct SpanCase {
    const char* name;
    Complex a;
    Complex b;
    bool within;
    double t0;
    double t1;
};

class DiscSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(DiscSpans, CutSegmentsAtTheRadius) {
    const SpanCase& c = GetParam();
    const auto span = spanWithinDisc(c.a, c.b, 2.0);
    ASSERT_EQ(span.has_value(), c.within);
    if (!c.within) return;
    EXPECT_NEAR(span->first, c.t0, 1e-12);
    EXPECT_NEAR(span->second, c.t1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, DiscSpans,
    ::testing::Values(SpanCase{"Inside", {0.0, 0.0}, {1.0, 1.0}, true, 0.0, 1.0},
                      SpanCase{"Leaving", {0.0, 0.0}, {4.0, 0.0}, true, 0.0, 0.5},
                      SpanCase{"Entering", {-4.0, 0.0}, {0.0, 0.0}, true, 0.5, 1.0},
                      SpanCase{"Crossing", {-3.0, 0.0}, {3.0, 0.0}, true, 1.0 / 6.0, 5.0 / 6.0},
                      SpanCase{"Passing", {-3.0, 2.5}, {3.0, 2.5}, false, 0.0, 0.0},
                      SpanCase{"OutsideStill", {3.0, 0.0}, {3.0, 0.0}, false, 0.0, 0.0},
                      SpanCase{"InsideStill", {1.0, 0.0}, {1.0, 0.0}, true, 0.0, 1.0},
                      SpanCase{"Short", {2.5, 0.0}, {5.0, 0.0}, false, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmora
