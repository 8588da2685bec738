// The report on one sweep: extent, lowest VSWR, resonances and bands, in one pass.
#include "analysis/report.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

namespace kelmora {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
const SweepForm IMPEDANCE{ValueForm::Impedance, 50.0};

// VSWR of an impedance against z0, written out here.
double vswrOf(std::complex<double> z, double z0) {
    const double m = std::abs((z - z0) / (z + z0));
    return (1.0 + m) / (1.0 - m);
}

// Four points: capacitive, nearly matched on both sides of a series resonance, inductive.
const std::vector<SweepPoint> SWEEP = {
    {1e6, {100.0, -50.0}}, {2e6, {50.0, -10.0}}, {3e6, {50.0, 10.0}}, {4e6, {100.0, 50.0}}};

TEST(Report, ExtentLowestVswrAndResonance) {
    const SweepReport report = reportSweep(IMPEDANCE, SWEEP, 50.0);
    EXPECT_EQ(report.points, 4u);
    EXPECT_EQ(report.referenceOhms, 50.0);
    EXPECT_EQ(report.lowestHz, 1e6);
    EXPECT_EQ(report.highestHz, 4e6);
    // 50 - j10 and 50 + j10 have the same VSWR: the first of them.
    ASSERT_TRUE(report.minimumVswr.has_value());
    EXPECT_EQ(report.minimumVswr->frequencyHz, 2e6);
    EXPECT_DOUBLE_EQ(report.minimumVswr->vswr, vswrOf({50.0, -10.0}, 50.0));
    EXPECT_EQ(report.minimumVswr->resistance, 50.0);
    EXPECT_EQ(report.minimumVswr->reactance, -10.0);
    ASSERT_EQ(report.resonances.size(), 1u);
    EXPECT_DOUBLE_EQ(report.resonances[0].frequencyHz, 2.5e6);
    EXPECT_EQ(report.resonances[0].kind, ResonanceKind::Series);
    EXPECT_DOUBLE_EQ(report.resonances[0].resistance, 50.0);
}

TEST(Report, BandsOfEachLimitInTheOrderGiven) {
    const double limits[] = {1.1, 3.0, 1.5};
    const SweepReport report = reportSweep(IMPEDANCE, SWEEP, 50.0, limits);
    EXPECT_EQ(report.limits, std::vector<double>(std::begin(limits), std::end(limits)));
    // VSWR 2.618, 1.221, 1.221, 2.618: every point within 3, the middle two within 1.5, none
    // within 1.1.
    ASSERT_EQ(report.bands.size(), 2u);
    EXPECT_EQ(report.bands[0].limit, 3.0);
    EXPECT_TRUE(report.bands[0].lowOpen && report.bands[0].highOpen);
    EXPECT_EQ(report.bands[1].limit, 1.5);
    const double outer = vswrOf({100.0, 50.0}, 50.0);
    const double inner = vswrOf({50.0, 10.0}, 50.0);
    const double fraction = (1.5 - inner) / (outer - inner);
    EXPECT_DOUBLE_EQ(report.bands[1].lowHz, 2e6 - 1e6 * fraction);
    EXPECT_DOUBLE_EQ(report.bands[1].highHz, 3e6 + 1e6 * fraction);
}

// A limit given twice has its bands once.
TEST(Report, ALimitGivenTwiceCountsOnce) {
    const double limits[] = {1.5, 3.0, 1.5};
    const SweepReport report = reportSweep(IMPEDANCE, SWEEP, 50.0, limits);
    EXPECT_EQ(report.limits, (std::vector<double>{1.5, 3.0}));
    ASSERT_EQ(report.bands.size(), 2u);
    EXPECT_EQ(report.bands[0].limit, 1.5);
    EXPECT_EQ(report.bands[1].limit, 3.0);
}

TEST(Report, TheReferenceIsTheAnalysisReference) {
    // Against 100 ohms the last point's VSWR is lowest.
    const SweepReport report = reportSweep(IMPEDANCE, SWEEP, 100.0);
    EXPECT_EQ(report.referenceOhms, 100.0);
    ASSERT_TRUE(report.minimumVswr.has_value());
    EXPECT_EQ(report.minimumVswr->frequencyHz, 1e6);
    EXPECT_DOUBLE_EQ(report.minimumVswr->vswr, vswrOf({100.0, -50.0}, 100.0));
}

TEST(Report, SweepsWithoutPointsOrWithoutAVswr) {
    const SweepReport empty = reportSweep(IMPEDANCE, std::vector<SweepPoint>{}, 50.0);
    EXPECT_EQ(empty.points, 0u);
    EXPECT_TRUE(std::isnan(empty.lowestHz));
    EXPECT_TRUE(std::isnan(empty.highestHz));
    EXPECT_FALSE(empty.minimumVswr.has_value());
    EXPECT_TRUE(empty.bands.empty());

    // Every point reflecting all or more: the lowest VSWR is infinite, at the point that
    // reflects least (|G| of 1, the pure reactance); points without a value have none.
    const std::vector<SweepPoint> reflecting = {
        {1.0, {NaN, NaN}}, {2.0, {-20.0, 5.0}}, {3.0, {0.0, 30.0}}};
    const SweepReport report = reportSweep(IMPEDANCE, reflecting, 50.0);
    ASSERT_TRUE(report.minimumVswr.has_value());
    EXPECT_EQ(report.minimumVswr->frequencyHz, 3.0);
    EXPECT_TRUE(std::isinf(report.minimumVswr->vswr));
    EXPECT_DOUBLE_EQ(report.minimumVswr->magnitude, 1.0);
    EXPECT_TRUE(report.bands.empty());

    const std::vector<SweepPoint> valueless = {{1.0, {NaN, NaN}}};
    EXPECT_FALSE(reportSweep(IMPEDANCE, valueless, 50.0).minimumVswr.has_value());
}

TEST(Report, AnAdmittanceSweepGivenPointByPoint) {
    // Points given one by one to the reporter of an admittance sweep.
    const SweepForm admittance{ValueForm::Admittance, 50.0};
    std::vector<SweepPoint> sweep;
    for (const SweepPoint& p : SWEEP) sweep.push_back({p.frequencyHz, 1.0 / p.value});
    SweepReporter reporter(admittance, 50.0, DEFAULT_VSWR_LIMITS, 0.5);
    for (const SweepPoint& p : sweep) reporter.add(p);
    const SweepReport streamed = reporter.finish();
    ASSERT_EQ(streamed.resonances.size(), 1u);
    EXPECT_NEAR(streamed.resonances[0].frequencyHz, 2.5e6, 1e-6);
    ASSERT_TRUE(streamed.minimumVswr.has_value());
    EXPECT_EQ(streamed.minimumVswr->frequencyHz, 2e6);
    EXPECT_NEAR(streamed.minimumVswr->reactance, -10.0, 1e-12);
    ASSERT_EQ(streamed.bands.size(), 2u);
    EXPECT_EQ(streamed.bands[0].limit, 2.0);
    EXPECT_EQ(streamed.bands[1].limit, 1.5);
}

// A sweep of noise: the report keeps the first REPORT_KEPT resonances and bands of each limit
// and counts the others, whatever the sweep's length.
TEST(Report, KeepsAThousandOfEachAndCountsTheRest) {
    // X changes sign at every step: a resonance each; every fourth point is matched (50 ohm)
    // between points of VSWR 4: a band of each limit there.
    const size_t count = 4 * REPORT_KEPT + 801;
    std::vector<SweepPoint> sweep;
    for (size_t i = 0; i < count; ++i) {
        const double sign = i % 2 == 0 ? -1.0 : 1.0;
        const Complex z = i % 4 == 1 ? Complex(50.0, sign * 0.5) : Complex(200.0, sign * 10.0);
        sweep.push_back({1e6 + double(i), z});
    }
    const SweepReport report = reportSweep(IMPEDANCE, sweep, 50.0, DEFAULT_VSWR_LIMITS, 0.0);
    EXPECT_EQ(report.resonances.size(), REPORT_KEPT);
    EXPECT_EQ(report.resonancesOmitted, count - 1 - REPORT_KEPT);
    // The first ones are kept, in order.
    EXPECT_DOUBLE_EQ(report.resonances.front().frequencyHz, 1e6 + 10.0 / 10.5);
    ASSERT_EQ(report.bandsOmitted.size(), 2u);
    const size_t bands = (count + 2) / 4;
    for (size_t k = 0; k < 2; ++k) {
        size_t kept = 0;
        for (const VswrBand& band : report.bands) kept += band.limit == report.limits[k] ? 1 : 0;
        EXPECT_EQ(kept, REPORT_KEPT) << report.limits[k];
        EXPECT_EQ(report.bandsOmitted[k], bands - REPORT_KEPT) << report.limits[k];
    }
}

}  // namespace
}  // namespace kelmora
