// The match of a sweep's load and each solution across the sweep.
#include "analysis/matching_sweep.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace kelmora {
namespace {

using C = std::complex<double>;
const SweepForm IMPEDANCE{ValueForm::Impedance, 50.0};

// 25 ohms in series with 1 uH, from `low` to `high` in `steps` steps.
std::vector<SweepPoint> seriesRl(double low, double high, int steps) {
    std::vector<SweepPoint> sweep;
    for (int i = 0; i <= steps; ++i) {
        const double f = low + (high - low) * i / steps;
        sweep.push_back({f, C(25.0, 2.0 * std::numbers::pi * f * 1e-6)});
    }
    return sweep;
}

// The impedance seen through the elements at f, worked out here, with their exact values or
// their nearest ones.
C seenThrough(const std::vector<MatchElement>& elements, C load, double f, bool nearest = false) {
    const double w = 2.0 * std::numbers::pi * f;
    C z = load;
    for (const MatchElement& e : elements) {
        const bool inductor = e.kind == ElementKind::Inductor;
        const double v = nearest ? e.nearest : e.value;
        if (e.position == ElementPosition::Series) {
            z += inductor ? C(0.0, w * v) : C(0.0, -1.0 / (w * v));
        } else {
            z = 1.0 / (1.0 / z + (inductor ? C(0.0, -1.0 / (w * v)) : C(0.0, w * v)));
        }
    }
    return z;
}

// VSWR against 50 ohms, worked out here.
double vswrOf(C z) {
    const double m = std::abs((z - 50.0) / (z + 50.0));
    return m < 1.0 ? (1.0 + m) / (1.0 - m) : INFINITY;
}

TEST(MatchingSweep, TheLoadAtTheFrequencyIsInterpolated) {
    const std::vector<SweepPoint> sweep = seriesRl(1e6, 20e6, 190);
    // 10 MHz is a point; 10.05 MHz lies halfway between two, where G is the mean of theirs.
    const SweepMatch atPoint = matchSweep(IMPEDANCE, sweep, 10e6, 50.0);
    ASSERT_EQ(atPoint.match.status, MatchStatus::Solved);
    EXPECT_LT(std::abs(atPoint.match.load - sweep[90].value), 1e-12);
    const SweepMatch between = matchSweep(IMPEDANCE, sweep, 10.05e6, 50.0);
    const C ga = (sweep[90].value - 50.0) / (sweep[90].value + 50.0);
    const C gb = (sweep[91].value - 50.0) / (sweep[91].value + 50.0);
    const C g = 0.5 * (ga + gb);
    EXPECT_LT(std::abs(between.match.load - 50.0 * (1.0 + g) / (1.0 - g)), 1e-12);
    EXPECT_EQ(between.match.frequencyHz, 10.05e6);
    // R = 25 < 50 and G = 25/(625 + X^2) < 0.02 at 10 MHz (X = 62.8): four solutions.
    ASSERT_EQ(atPoint.match.solutions.size(), 4u);
    ASSERT_EQ(atPoint.bands.size(), 4u);

    const SweepMatch outside = matchSweep(IMPEDANCE, sweep, 30e6, 50.0);
    EXPECT_EQ(outside.match.status, MatchStatus::FrequencyOutsideSweep);
    EXPECT_TRUE(outside.match.solutions.empty());
    EXPECT_TRUE(outside.bands.empty());
}

TEST(MatchingSweep, VswrAndPointsThroughEachSolution) {
    const std::vector<SweepPoint> sweep = seriesRl(1e6, 20e6, 190);
    const SweepMatch result = matchSweep(IMPEDANCE, sweep, 10e6, 50.0);
    for (const MatchSolution& solution : result.match.solutions) {
        const std::vector<double> vswr =
            vswrThroughSolution(solution, IMPEDANCE, sweep, 50.0, MatchParts::Ideal);
        ASSERT_EQ(vswr.size(), sweep.size());
        for (size_t i = 0; i < sweep.size(); i += 17) {
            const C seen = seenThrough(solution.elements, sweep[i].value, sweep[i].frequencyHz);
            EXPECT_NEAR(vswr[i], vswrOf(seen), 1e-9 * vswrOf(seen)) << sweep[i].frequencyHz;
            const SweepPoint through =
                pointThroughSolution(solution, IMPEDANCE, sweep[i], MatchParts::Ideal);
            EXPECT_EQ(through.frequencyHz, sweep[i].frequencyHz);
            EXPECT_LT(std::abs(through.value - seen), 1e-9 * std::abs(seen));
        }
        // At the match frequency the source sees Zo.
        EXPECT_LT(
            std::abs(pointThroughSolution(solution, IMPEDANCE, sweep[90], MatchParts::Ideal).value -
                     50.0),
            1e-7);
        EXPECT_NEAR(vswr[90], 1.0, 1e-9);
    }
}

// Each solution's band is that of the parts its VSWR line names: the nearest values of the
// series by default, the exact ones when asked.
TEST(MatchingSweep, EachSolutionsBandAroundTheFrequency) {
    const std::vector<SweepPoint> sweep = seriesRl(1e6, 20e6, 190);
    const double f = 10.05e6;  // between points 90 and 91
    for (MatchParts parts : {MatchParts::Nearest, MatchParts::Ideal}) {
        const bool nearest = parts == MatchParts::Nearest;
        const SweepMatch result = matchSweep(IMPEDANCE, sweep, f, 50.0, ESeries::E12, parts);
        ASSERT_EQ(result.bands.size(), result.match.solutions.size());
        for (size_t s = 0; s < result.match.solutions.size(); ++s) {
            const std::vector<MatchElement>& elements = result.match.solutions[s].elements;
            std::vector<double> vswr;
            for (const SweepPoint& p : sweep) {
                vswr.push_back(vswrOf(seenThrough(elements, p.value, p.frequencyHz, nearest)));
            }
            // The run of points within 2 on each side of f, from point 90 down and 91 up.
            ASSERT_LE(vswr[90], 2.0);
            ASSERT_LE(vswr[91], 2.0);
            size_t low = 90;
            while (low > 0 && vswr[low - 1] <= 2.0) --low;
            size_t high = 91;
            while (high + 1 < sweep.size() && vswr[high + 1] <= 2.0) ++high;
            ASSERT_GT(low, 0u);
            ASSERT_LT(high + 1, sweep.size());
            // Each edge linear in VSWR between the last point inside and the first outside.
            const auto edge = [&](size_t in, size_t out) {
                const double t = (2.0 - vswr[in]) / (vswr[out] - vswr[in]);
                return sweep[in].frequencyHz + t * (sweep[out].frequencyHz - sweep[in].frequencyHz);
            };
            ASSERT_TRUE(result.bands[s].has_value());
            const VswrBand& band = *result.bands[s];
            EXPECT_NEAR(band.lowHz, edge(low, low - 1), 1e-6) << s << " nearest " << nearest;
            EXPECT_NEAR(band.highHz, edge(high, high + 1), 1e-6) << s << " nearest " << nearest;
            EXPECT_FALSE(band.lowOpen || band.highOpen);
            EXPECT_EQ(band.limit, MATCH_BAND_VSWR);
            // The VSWR at f is that of the same parts.
            const double atF = vswrOf(seenThrough(elements, result.match.load, f, nearest));
            EXPECT_NEAR(result.match.solutions[s].vswr, atF, 1e-9);
        }
    }
}

TEST(MatchingSweep, ABandReachingTheSweepsEndsIsOpen) {
    // A sweep of 9.9 to 10.1 MHz: every point within VSWR 2 of the match at 10 MHz.
    const std::vector<SweepPoint> sweep = seriesRl(9.9e6, 10.1e6, 20);
    const SweepMatch result = matchSweep(IMPEDANCE, sweep, 10e6, 50.0);
    ASSERT_FALSE(result.bands.empty());
    for (const std::optional<VswrBand>& band : result.bands) {
        ASSERT_TRUE(band.has_value());
        EXPECT_TRUE(band->lowOpen && band->highOpen);
        EXPECT_EQ(band->lowHz, 9.9e6);
        EXPECT_EQ(band->highHz, 10.1e6);
    }
    // At the sweep's first point the band runs from it.
    const SweepMatch atStart = matchSweep(IMPEDANCE, sweep, 9.9e6, 50.0);
    for (const std::optional<VswrBand>& band : atStart.bands) {
        ASSERT_TRUE(band.has_value());
        EXPECT_EQ(band->lowHz, 9.9e6);
        EXPECT_TRUE(band->lowOpen);
    }
}

TEST(MatchingSweep, NoBandWhenTheVswrAtTheFrequencyIsAboveTheLimit) {
    // A solution made for another load: through it the sweep is far from matched.
    const std::vector<SweepPoint> sweep = seriesRl(1e6, 20e6, 190);
    const MatchResult other = matchLoad(C(500.0, -400.0), 10e6, 50.0);
    ASSERT_FALSE(other.solutions.empty());
    const C load = sweep[90].value;
    ASSERT_GT(vswrOf(seenThrough(other.solutions[0].elements, load, 10e6)), 2.0);
    EXPECT_FALSE(bandAroundFrequency(other.solutions[0], IMPEDANCE, sweep, 10e6, load, 50.0,
                                     MatchParts::Ideal));
}

}  // namespace
}  // namespace kelmora
