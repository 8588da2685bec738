// The sweep's value between its points: linear in the parts of G against the reference.
#include "analysis/interpolation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace kelmora {
namespace {

using C = std::complex<double>;

// G of an impedance against z0, written out here.
C gammaOf(C z, double z0) { return (z - z0) / (z + z0); }

// The G expected between two impedance points at f: each part linear in frequency.
C expectedBetween(double f0, C z0Point, double f1, C z1Point, double f, double z0) {
    // The two frequencies must differ, or this divides by zero. For 1.25 MHz between 1 and 2 MHz
    // it gives 0.25.
    const double t = (f - f0) / (f1 - f0);
    const C g0 = gammaOf(z0Point, z0);
    const C g1 = gammaOf(z1Point, z0);
    return C(g0.real() + t * (g1.real() - g0.real()), g0.imag() + t * (g1.imag() - g0.imag()));
}

const SweepForm IMPEDANCE{ValueForm::Impedance, 50.0};

// The spacing is uneven on purpose of the weights: 2.5 MHz lies a quarter of the way from 2 to 4
// MHz, which a step of fixed width would get wrong.
const std::vector<SweepPoint> SWEEP = {
    {1e6, {20.0, -30.0}},
    {2e6, {45.0, 5.0}},
    {4e6, {120.0, 80.0}},
};

TEST(Interpolation, LinearInTheRealAndImaginaryPartsOfG) {
    struct Case {
        double f;
        size_t below;
        double z0;
    };
    // The field below is the index of the neighbour under f. The rows with 75 and 25 ohm show that
    // G is formed against the reference passed in and not the 50 of the sweep's form.
    const Case cases[] = {
        {1.25e6, 0, 50.0}, {1.5e6, 0, 50.0}, {3.9e6, 1, 50.0}, {2.5e6, 1, 75.0}, {1.1e6, 0, 25.0},
    };
    for (const Case& c : cases) {
        const InterpolatedPoint answer = interpolateSweep(IMPEDANCE, SWEEP, c.f, c.z0);
        ASSERT_TRUE(answer.inside) << c.f;
        // An impedance sweep is still answered as a reflection, so callers must read the value
        // through answer.form.
        EXPECT_EQ(answer.form.form, ValueForm::Reflection);
        EXPECT_EQ(answer.form.reference, c.z0);
        EXPECT_EQ(answer.point.frequencyHz, c.f);
        const SweepPoint& a = SWEEP[c.below];
        const SweepPoint& b = SWEEP[c.below + 1];
        const C expected =
            expectedBetween(a.frequencyHz, a.value, b.frequencyHz, b.value, c.f, c.z0);
        EXPECT_NEAR(answer.point.value.real(), expected.real(), 1e-14) << c.f;
        EXPECT_NEAR(answer.point.value.imag(), expected.imag(), 1e-14) << c.f;
    }
}

TEST(Interpolation, AtAPointsFrequencyThatPointExactly) {
    for (const SweepPoint& point : SWEEP) {
        const InterpolatedPoint answer =
            interpolateSweep(IMPEDANCE, SWEEP, point.frequencyHz, 50.0);
        ASSERT_TRUE(answer.inside);
        // Exact equality, so a request that hits a point has to return its converted value without
        // rounding from the interpolation.
        EXPECT_EQ(answer.point.value, reflectionOf(IMPEDANCE, point.value, 50.0));
    }
}

TEST(Interpolation, AReflectionSweepOfAnotherReferenceIsCarriedToTheAnalysisReference) {
    // G against 75 ohms of 30 + j10 and 90 - j40 ohms; halfway, in G against 50 ohms.
    const SweepForm form{ValueForm::Reflection, 75.0};
    const C za(30.0, 10.0);
    const C zb(90.0, -40.0);
    // The ends must be converted to 50 ohm before interpolating. A straight line in G against 75
    // ohm is in general not one against 50, so converting the halfway value instead would give
    // another result.
    const std::vector<SweepPoint> sweep = {{100.0, gammaOf(za, 75.0)}, {200.0, gammaOf(zb, 75.0)}};
    const InterpolatedPoint answer = interpolateSweep(form, sweep, 150.0, 50.0);
    ASSERT_TRUE(answer.inside);
    const C expected = expectedBetween(100.0, za, 200.0, zb, 150.0, 50.0);
    EXPECT_NEAR(std::abs(answer.point.value - expected), 0.0, 1e-14);
}

TEST(Interpolation, OutsideTheSweepSaysSo) {
    // The second and third values miss the sweep by 1 Hz at either end. NAN fails every ordered
    // comparison, so it must not slip through as inside.
    const double outside[] = {0.0, 0.999999e6, 4.000001e6, 1e12, NAN};
    for (double f : outside) {
        EXPECT_FALSE(interpolateSweep(IMPEDANCE, SWEEP, f, 50.0).inside) << f;
    }
    EXPECT_FALSE(interpolateSweep(IMPEDANCE, std::vector<SweepPoint>{}, 1e6, 50.0).inside);
    // A sweep of one point answers its own frequency only.
    const std::vector<SweepPoint> one = {SWEEP[1]};
    EXPECT_TRUE(interpolateSweep(IMPEDANCE, one, 2e6, 50.0).inside);
    EXPECT_FALSE(interpolateSweep(IMPEDANCE, one, 2.000001e6, 50.0).inside);
}

TEST(Interpolation, ManyRequestsInOnePassAnswerInTheOrderAsked) {
    // Unsorted, with repeats and with values outside the sweep, so answers cannot simply come back
    // in rising order.
    const std::vector<double> requested = {3e6, 1e6, 5e6, 1.5e6, 3e6, 0.5e6, 2e6, 1.5e6};
    const std::vector<InterpolatedPoint> answers =
        interpolateSweep(IMPEDANCE, SWEEP, requested, 50.0);
    ASSERT_EQ(answers.size(), requested.size());
    for (size_t i = 0; i < requested.size(); ++i) {
        const double f = requested[i];
        // An answer outside the sweep still carries the frequency it was asked for.
        EXPECT_EQ(answers[i].point.frequencyHz, f);
        const bool inside = f >= SWEEP.front().frequencyHz && f <= SWEEP.back().frequencyHz;
        ASSERT_EQ(answers[i].inside, inside) << f;
        if (!inside) continue;
        // Finds the first interval whose upper end reaches f: 3 MHz gives index 1, and 2 MHz gives
        // index 0 with a fraction of 1. The check for inside above keeps the search within SWEEP.
        size_t below = 0;
        while (SWEEP[below + 1].frequencyHz < f) ++below;
        const SweepPoint& a = SWEEP[below];
        const SweepPoint& b = SWEEP[below + 1];
        const C expected = expectedBetween(a.frequencyHz, a.value, b.frequencyHz, b.value, f, 50.0);
        EXPECT_NEAR(std::abs(answers[i].point.value - expected), 0.0, 1e-14) << f;
    }
}

TEST(Interpolation, AtAJointEachSideTakesItsOwnPoint) {
    // Two segments meeting at 2 MHz with different values there.
    const std::vector<SweepPoint> sweep = {
        {1e6, {50.0, 0.0}}, {2e6, {60.0, 10.0}}, {2e6, {10.0, -20.0}}, {3e6, {30.0, 40.0}}};
    struct Case {
        double f;
        size_t below;  // the earlier neighbour used
    };
    // Points 1 and 2 share 2 MHz, and the interval between them has no width, so it must never be
    // the one used. Just under the joint the pair is 0 and 1, just over it 2 and 3.
    const Case cases[] = {{1.9999e6, 0}, {2.0001e6, 2}, {1.5e6, 0}, {2.5e6, 2}};
    for (const Case& c : cases) {
        const InterpolatedPoint answer = interpolateSweep(IMPEDANCE, sweep, c.f, 50.0);
        ASSERT_TRUE(answer.inside);
        const SweepPoint& a = sweep[c.below];
        const SweepPoint& b = sweep[c.below + 1];
        const C expected =
            expectedBetween(a.frequencyHz, a.value, b.frequencyHz, b.value, c.f, 50.0);
        EXPECT_NEAR(std::abs(answer.point.value - expected), 0.0, 1e-14) << c.f;
    }
    // The joint's own frequency gives the first point there.
    EXPECT_NEAR(std::abs(interpolateSweep(IMPEDANCE, sweep, 2e6, 50.0).point.value -
                         gammaOf(C(60.0, 10.0), 50.0)),
                0.0, 1e-16);
}

TEST(Interpolation, TheStreamingFormRemembersTheSweepsEnds) {
    // The requested frequencies are fixed before the first point arrives, and the ends are NaN
    // until then.
    SweepInterpolator interpolator(IMPEDANCE, 50.0, {2e6});
    EXPECT_TRUE(std::isnan(interpolator.firstHz()));
    for (const SweepPoint& point : SWEEP) interpolator.add(point);
    EXPECT_EQ(interpolator.firstHz(), 1e6);
    EXPECT_EQ(interpolator.lastHz(), 4e6);
    EXPECT_TRUE(interpolator.finish().front().inside);
}

}  // namespace
}  // namespace kelmora
