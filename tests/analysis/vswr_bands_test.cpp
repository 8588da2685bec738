// Bands within a VSWR limit: runs of points within it, edges interpolated.
#include "analysis/vswr_bands.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

namespace kelmora {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// |G| of an impedance against 50 ohms, written out here.
double magnitudeOf(std::complex<double> z) { return std::abs((z - 50.0) / (z + 50.0)); }

// (1 + m)/(1 - m), written out here.
double vswrOf(double m) { return (1.0 + m) / (1.0 - m); }

TEST(Vswr, RatioLimitAndMagnitudeAtALimit) {
    EXPECT_DOUBLE_EQ(vswrOfMagnitude(1.0 / 3.0), 2.0);
    EXPECT_EQ(vswrOfMagnitude(0.0), 1.0);
    EXPECT_TRUE(std::isinf(vswrOfMagnitude(1.0)));
    // Above 1 the formula's own value, as the columns write it: no clean-up.
    EXPECT_DOUBLE_EQ(vswrOfMagnitude(1.5), -5.0);
    EXPECT_TRUE(std::isnan(vswrOfMagnitude(NaN)));
    EXPECT_TRUE(withinVswrLimit(0.2, 2.0));
    // |G| of 25 ohms against 50 is 1/3, whose VSWR computes to 1.9999999999999998: at the limit.
    EXPECT_TRUE(withinVswrLimit(std::abs((25.0 - 50.0) / (25.0 + 50.0)), 2.0));
    EXPECT_TRUE(withinVswrLimit(1.0 / 3.0 + 1e-12, 2.0));
    EXPECT_FALSE(withinVswrLimit(1.0 / 3.0 + 1e-9, 2.0));
    EXPECT_FALSE(withinVswrLimit(0.4, 2.0));
    EXPECT_FALSE(withinVswrLimit(1.0, INFINITY));
    EXPECT_FALSE(withinVswrLimit(NaN, 2.0));
    EXPECT_DOUBLE_EQ(magnitudeAtVswr(2.0), 1.0 / 3.0);
    EXPECT_EQ(magnitudeAtVswr(INFINITY), 1.0);
}

TEST(VswrBands, EdgesBetweenTheLastPointInsideAndTheFirstOutside) {
    // VSWR 3, 1.5, 1.2, 2.5 at 1..4 MHz: one band within 2, edges linear in VSWR.
    const double m[] = {0.5, 0.2, 1.0 / 11.0, 3.0 / 7.0};
    std::vector<VswrSample> samples;
    for (int i = 0; i < 4; ++i) samples.push_back({1e6 * (i + 1), m[i]});
    const std::vector<VswrBand> bands = findVswrBands(samples, 2.0);
    ASSERT_EQ(bands.size(), 1u);
    // From the inside point towards the outside one, by the fraction of the VSWR step.
    const double low = 2e6 - 1e6 * (2.0 - vswrOf(m[1])) / (vswrOf(m[0]) - vswrOf(m[1]));
    const double high = 3e6 + 1e6 * (2.0 - vswrOf(m[2])) / (vswrOf(m[3]) - vswrOf(m[2]));
    EXPECT_NEAR(bands[0].lowHz, low, 1e-6);
    EXPECT_NEAR(bands[0].highHz, high, 1e-6);
    EXPECT_FALSE(bands[0].lowOpen);
    EXPECT_FALSE(bands[0].highOpen);
    EXPECT_EQ(bands[0].limit, 2.0);
    EXPECT_DOUBLE_EQ(bandWidthHz(bands[0]), high - low);
    EXPECT_DOUBLE_EQ(bandWidthPercent(bands[0]), 100.0 * (high - low) / ((high + low) / 2.0));
}

TEST(VswrBands, OpenEndsSeveralBandsAndPointsThatReflectAll) {
    struct Case {
        const char* what;
        std::vector<double> magnitudes;  // at 1, 2, 3, ... Hz
        std::vector<VswrBand> expected;
    };
    // An outside point of |G| >= 1: the edge is linear in |G| to |G| = 1/3.
    const double toThird = (1.0 / 3.0 - 0.0) / (1.5 - 0.0);
    const Case cases[] = {
        {"inside from the first point", {0.0, 0.0, 0.5}, {{2.0, 1.0, 2.5, true, false}}},
        {"inside to the last point", {0.5, 0.0, 0.0}, {{2.0, 1.5, 3.0, false, true}}},
        {"the whole sweep", {0.1, 0.2}, {{2.0, 1.0, 2.0, true, true}}},
        {"a single point inside", {0.2}, {{2.0, 1.0, 1.0, true, true}}},
        {"none inside", {0.5, 0.6, 1.0}, {}},
        {"two bands",
         {0.0, 0.5, 0.5, 0.0},
         {{2.0, 1.0, 1.5, true, false}, {2.0, 3.5, 4.0, false, true}}},
        {"|G| above 1 outside", {0.0, 1.5}, {{2.0, 1.0, 1.0 + toThird, true, false}}},
        {"|G| of exactly 1 outside", {1.0, 0.0}, {{2.0, 2.0 - 1.0 / 3.0, 2.0, false, true}}},
        {"NaN outside: the edge at the point inside",
         {0.0, NaN, 0.0},
         {{2.0, 1.0, 1.0, true, false}, {2.0, 3.0, 3.0, false, true}}},
    };
    for (const Case& c : cases) {
        std::vector<VswrSample> samples;
        for (size_t i = 0; i < c.magnitudes.size(); ++i) {
            samples.push_back({double(i + 1), c.magnitudes[i]});
        }
        const std::vector<VswrBand> bands = findVswrBands(samples, 2.0);
        ASSERT_EQ(bands.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < bands.size(); ++i) {
            EXPECT_DOUBLE_EQ(bands[i].lowHz, c.expected[i].lowHz) << c.what;
            EXPECT_DOUBLE_EQ(bands[i].highHz, c.expected[i].highHz) << c.what;
            EXPECT_EQ(bands[i].lowOpen, c.expected[i].lowOpen) << c.what;
            EXPECT_EQ(bands[i].highOpen, c.expected[i].highOpen) << c.what;
        }
    }
}

// 201 points from `low` to `high` of the impedance given by `z` at each frequency.
template <typename Impedance>
std::vector<VswrSample> samplesOf(double low, double high, Impedance z) {
    std::vector<VswrSample> samples;
    for (int i = 0; i <= 200; ++i) {
        const double f = low + (high - low) * i / 200.0;
        samples.push_back({f, magnitudeOf(z(f))});
    }
    return samples;
}

TEST(VswrBands, CloseToTheClosedFormEdges) {
    // A resistance rising linearly from 10 to 210 ohms over 1 to 2 MHz: VSWR <= 2 for R from
    // 25 to 100 ohms. Above 50 ohms the VSWR (R/50) is linear in frequency, so the high edge
    // is exact; below, 50/R bends, and the linear edge is within h^2/8 |V''/V'| = 47.5 Hz.
    const auto resistive = [](double f) {
        return std::complex<double>(10.0 + 200e-6 * (f - 1e6), 0.0);
    };
    const std::vector<VswrBand> linear = findVswrBands(samplesOf(1e6, 2e6, resistive), 2.0);
    ASSERT_EQ(linear.size(), 1u);
    EXPECT_NEAR(linear[0].lowHz, 1e6 + 15.0 / 200e-6, 47.5);
    EXPECT_NEAR(linear[0].highHz, 1e6 + 90.0 / 200e-6, 1e-3);

    // A series RLC with R = 50: |G| = |jX| / |100 + jX|, which is m = (V - 1)/(V + 1) at
    // |X| = 100 m / sqrt(1 - m^2); then w L - 1/(w C) = X gives w.
    const double L = 1e-6;
    const double C = 100e-12;
    const auto rlc = [&](double f) {
        const double w = 2.0 * std::numbers::pi * f;
        return std::complex<double>(50.0, w * L - 1.0 / (w * C));
    };
    const double f0 = 1.0 / (2.0 * std::numbers::pi * std::sqrt(L * C));
    for (double limit : {2.0, 1.5}) {
        const double m = (limit - 1.0) / (limit + 1.0);
        const double x = 100.0 * m / std::sqrt(1.0 - m * m);
        const auto edge = [&](double reactance) {
            const double w =
                (reactance + std::sqrt(reactance * reactance + 4.0 * L / C)) / (2.0 * L);
            return w / (2.0 * std::numbers::pi);
        };
        const std::vector<VswrBand> bands =
            findVswrBands(samplesOf(0.5 * f0, 1.5 * f0, rlc), limit);
        ASSERT_EQ(bands.size(), 1u) << limit;
        // 201 points over f0: a step h of f0/200. The VSWR bends little over a step, so the
        // edges lie within h/200 (about 3e-5 of the frequency) of the closed form.
        const double step = f0 / 200.0;
        EXPECT_NEAR(bands[0].lowHz, edge(-x), step / 200.0) << limit;
        EXPECT_NEAR(bands[0].highHz, edge(x), step / 200.0) << limit;
    }
}

}  // namespace
}  // namespace kelmora
