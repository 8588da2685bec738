// Resonances: where the reactance changes sign between neighbouring points.
#include "analysis/resonances.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace kelmora {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
const SweepForm IMPEDANCE{ValueForm::Impedance, 50.0};

// A sweep at 1, 2, 3, ... Hz with R = 100 + 10 i and the reactances given.
std::vector<SweepPoint> sweepOfReactances(const std::vector<double>& reactances) {
    std::vector<SweepPoint> sweep;
    for (size_t i = 0; i < reactances.size(); ++i) {
        sweep.push_back({double(i + 1), {100.0 + 10.0 * double(i), reactances[i]}});
    }
    return sweep;
}

TEST(Resonances, EdgeCasesOfTheReactanceSequence) {
    struct Expected {
        double frequencyHz;
        ResonanceKind kind;
        double resistance;
    };
    struct Case {
        const char* what;
        std::vector<double> reactances;
        std::vector<Expected> expected;
    };
    const ResonanceKind S = ResonanceKind::Series;
    const ResonanceKind P = ResonanceKind::Parallel;
    const Case cases[] = {
        {"rising through zero", {-10.0, 10.0}, {{1.5, S, 105.0}}},
        // Falling: X = 10 - 40 t is zero at t = 1/4.
        {"falling through zero", {10.0, -30.0}, {{1.25, P, 102.5}}},
        {"a zero between opposite signs", {-5.0, 0.0, 5.0}, {{2.0, S, 110.0}}},
        {"minus zero counts as zero", {5.0, -0.0, -5.0}, {{2.0, P, 110.0}}},
        {"touching zero and returning", {-5.0, 0.0, -5.0}, {}},
        {"touching zero from above", {5.0, 0.0, 0.0, 5.0}, {}},
        // A run of zeros: halfway between its first (2 Hz) and last (4 Hz) point.
        {"a run of zeros counts once", {-5.0, 0.0, 0.0, 0.0, 5.0}, {{3.0, S, 120.0}}},
        {"zeros at the start", {0.0, 0.0, 5.0, -5.0}, {{3.5, P, 125.0}}},
        {"zeros at the end", {5.0, -5.0, 0.0, 0.0}, {{1.5, P, 105.0}}},
        {"an open circuit breaks the run", {-5.0, NaN, 5.0}, {}},
        {"an infinite reactance breaks the run", {-5.0, INF, 5.0}, {}},
        {"a break then a crossing", {-5.0, NaN, 5.0, -15.0}, {{3.25, P, 122.5}}},
        {"all zero", {0.0, 0.0, 0.0}, {}},
        {"one after another",
         {-5.0, 5.0, -5.0, 5.0},
         {{1.5, S, 105.0}, {2.5, P, 115.0}, {3.5, S, 125.0}}},
    };
    for (const Case& c : cases) {
        const std::vector<Resonance> found =
            findResonances(IMPEDANCE, sweepOfReactances(c.reactances));
        ASSERT_EQ(found.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_DOUBLE_EQ(found[i].frequencyHz, c.expected[i].frequencyHz) << c.what;
            EXPECT_EQ(found[i].kind, c.expected[i].kind) << c.what;
            EXPECT_DOUBLE_EQ(found[i].resistance, c.expected[i].resistance) << c.what;
        }
    }
}

// Beyond a tolerance: one resonance per passage of X from one side of the noise band to the
// other, at the passage's last crossing in its direction.
TEST(Resonances, PassagesThatClearTheNoise) {
    struct Expected {
        double frequencyHz;
        ResonanceKind kind;
    };
    struct Case {
        const char* what;
        std::vector<double> reactances;
        std::vector<Expected> expected;
    };
    const ResonanceKind S = ResonanceKind::Series;
    const ResonanceKind P = ResonanceKind::Parallel;
    const Case cases[] = {
        {"wavering within the band", {0.3, -0.2, 0.4, -0.45, 0.1, -0.3}, {}},
        {"up to the band's edge only", {-2.0, -0.1, 0.5, 0.2, -2.0}, {}},
        // The last rising crossing, between -0.2 at 6 Hz and 0.4 at 7 Hz.
        {"wavering on the way up",
         {-2.0, -0.3, 0.2, -0.1, 0.3, -0.2, 0.4, 2.0},
         {{6.0 + 0.2 / 0.6, S}}},
        // The last falling crossing, between 0.1 at 4 Hz and -3 at 5 Hz.
        {"wavering on the way down", {2.0, 0.3, -0.2, 0.1, -3.0}, {{4.0 + 0.1 / 3.1, P}}},
        // Back below the band: the passage starts again from there.
        {"a dip back below the band", {-2.0, 0.3, -1.0, 2.0}, {{3.0 + 1.0 / 3.0, S}}},
        {"a passage cut by the start", {0.1, -0.2, 0.3, 2.0, -2.0}, {{4.5, P}}},
        {"a passage cut by the end", {-2.0, 2.0, 0.1, -0.3}, {{1.5, S}}},
        {"a zero run inside the passage", {-1.0, 0.0, 0.0, 1.0}, {{2.5, S}}},
        {"an open circuit in the passage", {-2.0, 0.1, NaN, 0.3, 2.0}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Resonance> found =
            findResonances(IMPEDANCE, sweepOfReactances(c.reactances), 0.5);
        ASSERT_EQ(found.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_DOUBLE_EQ(found[i].frequencyHz, c.expected[i].frequencyHz) << c.what;
            EXPECT_EQ(found[i].kind, c.expected[i].kind) << c.what;
        }
    }
    EXPECT_EQ(defaultReactanceTolerance(50.0), 0.5);
    EXPECT_EQ(defaultReactanceTolerance(75.0), 0.75);
}

// A measured 50-ohm load: X wanders about zero within +-0.45 ohm. Against the default
// tolerance it has no resonance; with none, every change of sign is one.
TEST(Resonances, ANoisyLoadHasNoneAboveTheNoise) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.45, 0.45);
    std::vector<double> reactances;
    for (int i = 0; i < 2000; ++i) reactances.push_back(noise(random));
    const std::vector<SweepPoint> sweep = sweepOfReactances(reactances);
    EXPECT_TRUE(findResonances(IMPEDANCE, sweep, defaultReactanceTolerance(50.0)).empty());
    size_t changes = 0;
    for (size_t i = 1; i < reactances.size(); ++i) {
        changes += (reactances[i - 1] > 0.0) != (reactances[i] > 0.0) ? 1 : 0;
    }
    EXPECT_GT(changes, 500u);
    EXPECT_EQ(findResonances(IMPEDANCE, sweep, 0.0).size(), changes);
}

// A series resonance seen through noise of +-0.3 ohm: one, near where the clean one is.
TEST(Resonances, ANoisyResonanceIsFoundOnce) {
    const double L = 1e-6;
    const double C = 100e-12;
    const double f0 = 1.0 / (2.0 * std::numbers::pi * std::sqrt(L * C));
    std::mt19937 random(11);
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    std::vector<SweepPoint> sweep;
    for (int i = 0; i <= 4000; ++i) {
        const double f = f0 * (0.99 + 0.02 * i / 4000.0);
        const double w = 2.0 * std::numbers::pi * f;
        sweep.push_back({f, Complex(12.0, w * L - 1.0 / (w * C) + noise(random))});
    }
    EXPECT_GT(findResonances(IMPEDANCE, sweep, 0.0).size(), 10u);
    const std::vector<Resonance> found = findResonances(IMPEDANCE, sweep, 0.5);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, ResonanceKind::Series);
    // The reactance's slope is 4 pi L f0 = 0.2 ohm per 0.1 % of f0 here: noise of 0.3 ohm
    // moves a crossing by at most 0.15 %.
    EXPECT_LT(std::fabs(found[0].frequencyHz - f0) / f0, 1.5e-3);
}

TEST(Resonances, AtTheJointOfTwoSegments) {
    // Neighbouring points at the same frequency with opposite signs: the joint's frequency.
    const std::vector<SweepPoint> sweep = {
        {1.0, {50.0, -5.0}}, {2.0, {50.0, -1.0}}, {2.0, {70.0, 3.0}}, {3.0, {50.0, 5.0}}};
    const std::vector<Resonance> found = findResonances(IMPEDANCE, sweep);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].frequencyHz, 2.0);
    EXPECT_DOUBLE_EQ(found[0].resistance, 50.0 + 20.0 * 0.25);
}

// 201 points from `low` to `high` of the impedance given by `z` at each frequency.
template <typename Impedance>
std::vector<SweepPoint> sweepOf(double low, double high, Impedance z) {
    std::vector<SweepPoint> sweep;
    for (int i = 0; i <= 200; ++i) {
        const double f = low + (high - low) * i / 200.0;
        sweep.push_back({f, z(2.0 * std::numbers::pi * f)});
    }
    return sweep;
}

TEST(Resonances, SeriesAndParallelRlcFoundToOnePartInTenThousand) {
    const double L = 1e-6;
    const double C = 100e-12;
    const double R = 12.0;
    const double f0 = 1.0 / (2.0 * std::numbers::pi * std::sqrt(L * C));
    const auto series = [&](double w) { return Complex(R, w * L - 1.0 / (w * C)); };
    const auto parallel = [&](double w) {
        return 1.0 / Complex(1.0 / 2000.0, w * C - 1.0 / (w * L));
    };
    struct Case {
        const char* what;
        std::vector<SweepPoint> sweep;
        ResonanceKind kind;
        double resistance;
    };
    const Case cases[] = {
        {"series", sweepOf(0.5 * f0, 1.7 * f0, series), ResonanceKind::Series, R},
        {"parallel", sweepOf(0.6 * f0, 1.5 * f0, parallel), ResonanceKind::Parallel, 2000.0},
    };
    for (const Case& c : cases) {
        const std::vector<Resonance> found = findResonances(IMPEDANCE, c.sweep);
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_LT(std::fabs(found[0].frequencyHz - f0) / f0, 1e-4) << c.what;
        EXPECT_EQ(found[0].kind, c.kind) << c.what;
        EXPECT_LT(std::fabs(found[0].resistance - c.resistance) / c.resistance, 1e-2) << c.what;
    }
}

TEST(Resonances, KindNames) {
    EXPECT_EQ(resonanceKindName(ResonanceKind::Series), "series");
    EXPECT_EQ(resonanceKindName(ResonanceKind::Parallel), "parallel");
}

}  // namespace
}  // namespace kelmora
