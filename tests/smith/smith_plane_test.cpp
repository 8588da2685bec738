// The Smith chart's plane: grid circles, the points where they meet the rim and the real
// axis, and the part of a segment within a disc.
#include "smith/smith_plane.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelmora {
namespace {

// The reflection coefficient of a normalised impedance.
Complex gammaOfNormalised(Complex z) { return (z - 1.0) / (z + 1.0); }

// A circle passes when points computed straight from the impedance lie at its radius from its
// centre. For r = 1 and x = 0 the reflection is 0, which fits centre 0.5 and radius 0.5.
TEST(GridCircles, HoldEveryPointOfTheirResistanceOrReactance) {
    for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
        const PlaneCircle circle = resistanceCircle(r);
        for (double x : {-7.0, -1.0, -0.1, 0.0, 0.3, 2.0, 40.0}) {
            EXPECT_NEAR(std::abs(gammaOfNormalised({r, x}) - circle.centre), circle.radius, 1e-12)
                << "r " << r << " x " << x;
        }
    }
    // Zero is left out because the curve of zero reactance is the real axis, a straight line with
    // no finite radius.
    for (double x : {-5.0, -0.5, 0.2, 1.0, 2.0}) {
        const PlaneCircle circle = reactanceCircle(x);
        for (double r : {0.0, 0.1, 1.0, 3.0, 50.0}) {
            EXPECT_NEAR(std::abs(gammaOfNormalised({r, x}) - circle.centre), circle.radius, 1e-12)
                << "r " << r << " x " << x;
        }
        EXPECT_NEAR(std::abs(rimPointOfReactance(x) - gammaOfNormalised({0.0, x})), 0.0, 1e-12);
    }
    // With no reactance the reflection is real: r = 0 gives -1 and r = 1 gives 0.
    for (double r : {0.0, 0.2, 1.0, 5.0}) {
        EXPECT_NEAR(std::abs(axisPointOfResistance(r) - gammaOfNormalised({r, 0.0})), 0.0, 1e-12);
    }
}

// t0 and t1 are fractions of the way from a to b, and are not compared when within is false.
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
    // This has to stop the test on a mismatch, since the lines below dereference the optional.
    ASSERT_EQ(span.has_value(), c.within);
    if (!c.within) return;
    EXPECT_NEAR(span->first, c.t0, 1e-12);
    EXPECT_NEAR(span->second, c.t1, 1e-12);
}

// Crossing runs from -3 to 3 and meets radius 2 after 1 and 5 of its 6 units, hence 1/6 and 5/6.
// Short points away from the disc, so only its extension backwards would meet it. The Still cases
// have no length and so no direction to solve for. The names become test name suffixes and must be
// unique and alphanumeric.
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
