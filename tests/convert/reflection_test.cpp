// The reflection coefficient against 50 ohms and the VSWR, at impedances whose values are
// known by hand.
#include "convert/reflection.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "convert/notations.hpp"

namespace kelmora {
namespace {

TEST(ReflectionAgainst50, KnownImpedances) {
    struct Case {
        float r, x, re, im;
    };
    const Case cases[] = {
        {50.0f, 0.0f, 0.0f, 0.0f},          // matched: the centre
        {0.0f, 0.0f, -1.0f, 0.0f},          // short
        {25.0f, 0.0f, -1.0f / 3.0f, 0.0f},  // r = 0.5
        {100.0f, 0.0f, 1.0f / 3.0f, 0.0f},  // r = 2
        {50.0f, 50.0f, 0.2f, 0.4f},         // r = 1, x = 1
        {50.0f, -50.0f, 0.2f, -0.4f},       // r = 1, x = -1
        {0.0f, 50.0f, 0.0f, 1.0f},          // x = 1 on the rim
        {-100.0f, 0.0f, 3.0f, 0.0f},        // negative resistance: outside the unit circle
    };
    for (const Case& c : cases) {
        const Reflection g = reflectionAgainst50({c.r, c.x});
        EXPECT_NEAR(g.re, c.re, 1e-6f) << c.r << " + j" << c.x;
        EXPECT_NEAR(g.im, c.im, 1e-6f) << c.r << " + j" << c.x;
    }
}

TEST(ReflectionAgainst50, StandInsAndTheUnreachablePoint) {
    // The open circuit's stand-in lies next to +1, with no overflow on the way.
    const Reflection open = reflectionAgainst50({INFINITE_MARK, 0.0f});
    EXPECT_NEAR(open.re, 1.0f, 1e-6f);
    EXPECT_EQ(open.im, 0.0f);
    const Reflection huge = reflectionAgainst50({INFINITE_MARK, INFINITE_MARK});
    EXPECT_NEAR(huge.re, 1.0f, 1e-6f);
    // -50 ohms has no finite coefficient: far outside on the real axis, never NaN.
    const Reflection pole = reflectionAgainst50({-50.0f, 0.0f});
    EXPECT_LT(pole.re, -1000.0f);
    EXPECT_EQ(pole.im, 0.0f);
}

TEST(StandingWaveRatio, FromTheMagnitude) {
    EXPECT_FLOAT_EQ(standingWaveRatio(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(standingWaveRatio(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(standingWaveRatio(1.0f / 3.0f), 2.0f);
    EXPECT_TRUE(std::isinf(standingWaveRatio(1.0f)));
    EXPECT_TRUE(std::isinf(standingWaveRatio(3.0f)));
    EXPECT_FLOAT_EQ(reflectionMagnitude({0.6f, 0.8f}), 1.0f);
}

}  // namespace
}  // namespace kelmora
