// Removing a delay, a line or a fixture gives back the load behind it: loads are embedded here
// through networks worked out by their chain matrices (support/network_model.hpp), not by the
// engine's formulas, and come back within 1e-9; the points that cannot be corrected are
// refused with the correction that refused them.
#include "precise/corrections.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "support/network_model.hpp"

namespace kelmora {
namespace {

using testing_support::cascade;
using testing_support::Chain;
using testing_support::impedanceAgainst;
using testing_support::inputImpedance;
using testing_support::lineChain;
using testing_support::reflectionAgainst;
using testing_support::relativeError;
using testing_support::scatteringOf;
using testing_support::seriesChain;
using testing_support::shuntChain;

constexpr double PI = std::numbers::pi;
constexpr double TOLERANCE = 1e-9;

// Loads from a near short to a near open, of either sign of reactance.
const std::vector<Complex> LOADS = {{50.0, 0.0},     {10.0, -300.0}, {200.0, 75.0},  {0.5, 2.0},
                                    {5000.0, -20.0}, {33.0, 0.0},    {1.0e-3, 40.0}, {75.0, -75.0}};
const std::vector<double> FREQUENCIES = {1.0e5, 7.1e6, 144.2e6, 2.4e9};

// The load's impedance once `corrections` are removed from what the analyser sees through
// `network` at `hz`, against `reference`.
Complex recovered(const std::vector<Correction>& corrections, const Chain& network, Complex load,
                  double hz, double reference) {
    const Complex measured = reflectionAgainst(inputImpedance(network, load), reference);
    const CorrectionOutcome outcome = SweepCorrector(corrections, reference).correct(hz, measured);
    EXPECT_EQ(outcome.status, CorrectionStatus::Done);
    return impedanceAgainst(outcome.reflection, reference);
}

struct LineCase {
    const char* name;
    double reference;
    LineParameters line;
};

class LineRemoval : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRemoval, GivesBackTheLoad) {
    const LineCase& c = GetParam();
    Correction correction;
    correction.kind = CorrectionKind::Line;
    correction.line = c.line;
    const double zc = c.line.impedance.value_or(c.reference);
    for (double hz : FREQUENCIES) {
        const Chain line =
            lineChain(c.line.lengthM, c.line.velocityFactor, zc, c.line.lossDb, c.line.lossHz, hz);
        for (Complex load : LOADS) {
            EXPECT_LT(relativeError(recovered({correction}, line, load, hz, c.reference), load),
                      TOLERANCE)
                << load << " at " << hz << " Hz";
        }
    }
}

LineParameters line(double length, double vf, std::optional<double> zc, double db, double hz) {
    return {length, vf, zc, db, hz};
}

INSTANTIATE_TEST_SUITE_P(
    LinesOfEveryKind, LineRemoval,
    ::testing::Values(LineCase{"Lossless", 50.0, line(1.5, 0.66, {}, 0.0, 0.0)},
                      LineCase{"LosslessOther", 50.0, line(0.37, 0.82, 75.0, 0.0, 0.0)},
                      LineCase{"Lossy", 50.0, line(3.0, 0.66, {}, 1.2, 100e6)},
                      LineCase{"LossyOther", 75.0, line(12.0, 0.85, 50.0, 0.8, 30e6)},
                      LineCase{"ZcGivenAsTheReference", 75.0, line(0.2, 1.0, 75.0, 0.3, 1e9)},
                      LineCase{"NoLength", 50.0, line(0.0, 0.66, 93.0, 0.0, 0.0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A lossless line at the reference turns the reflection by its delay, exactly as --delay.
TEST(LineRemoval, AtTheReferenceWithoutLossIsTheDelayOfLengthOverVc) {
    Correction line;
    line.kind = CorrectionKind::Line;
    line.line = {2.25, 0.7, 50.0, 0.0, 0.0};
    Correction delay;
    delay.kind = CorrectionKind::Delay;
    delay.delaySeconds = 2.25 / (0.7 * 299792458.0);
    EXPECT_DOUBLE_EQ(lineDelay(line.line), delay.delaySeconds);
    for (double hz : FREQUENCIES) {
        for (Complex load : LOADS) {
            const Complex g = reflectionAgainst(load, 50.0);
            const Complex byLine = SweepCorrector({&line, 1}, 50.0).correct(hz, g).reflection;
            const Complex byDelay = SweepCorrector({&delay, 1}, 50.0).correct(hz, g).reflection;
            EXPECT_LT(std::abs(byLine - byDelay), 1e-15) << load << " at " << hz;
            // G exp(+j 4 pi f T), written out.
            EXPECT_LT(std::abs(byDelay - g * std::polar(1.0, 4.0 * PI * hz * delay.delaySeconds)),
                      1e-12);
        }
    }
}

// A negative delay adds the line the positive one removes.
TEST(DelayRemoval, NegativeAddsALine) {
    Correction remove;
    remove.delaySeconds = 3.3e-9;
    Correction add;
    add.delaySeconds = -3.3e-9;
    const Complex g(0.3, -0.4);
    const Complex removed = SweepCorrector({&remove, 1}, 50.0).correct(145e6, g).reflection;
    EXPECT_LT(std::abs(SweepCorrector({&add, 1}, 50.0).correct(145e6, removed).reflection - g),
              1e-15);
}

// A series resistor, a stretch of 60-ohm line and a shunt capacitor: a fixture that is
// neither matched, lossless nor symmetric.
Chain fixtureNetwork(double hz) {
    const double w = 2.0 * PI * hz;
    return cascade(cascade(seriesChain({4.7, 0.0}), lineChain(0.05, 0.7, 60.0, 0.1, 1e9, hz)),
                   shuntChain({0.0, w * 1.5e-12}));
}

// The same parts the other way round, as a fixture measured from its device side.
Chain reversedFixtureNetwork(double hz) {
    const double w = 2.0 * PI * hz;
    return cascade(
        cascade(shuntChain({0.0, w * 1.5e-12}), lineChain(0.05, 0.7, 60.0, 0.1, 1e9, hz)),
        seriesChain({4.7, 0.0}));
}

// The fixture's S-parameters at `frequencies` against r1 and r2, from its chain matrices.
std::shared_ptr<const TwoPortSweep> fixtureSweep(Chain (*network)(double),
                                                 const std::vector<double>& frequencies, double r1,
                                                 double r2) {
    auto sweep = std::make_shared<TwoPortSweep>();
    sweep->reference = {r1, r2};
    for (double hz : frequencies) sweep->points.push_back({hz, scatteringOf(network(hz), r1, r2)});
    return sweep;
}

struct FixtureCase {
    const char* name;
    double reference;  // of the measurement
    double r1;         // of the fixture's ports as its file gives them
    double r2;
    bool reverse;
};

class FixtureRemoval : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureRemoval, GivesBackTheLoad) {
    const FixtureCase& c = GetParam();
    Correction correction;
    correction.kind = CorrectionKind::Fixture;
    correction.reverse = c.reverse;
    correction.fixture =
        fixtureSweep(c.reverse ? reversedFixtureNetwork : fixtureNetwork, FREQUENCIES, c.r1, c.r2);
    for (double hz : FREQUENCIES) {
        for (Complex load : LOADS) {
            EXPECT_LT(relativeError(
                          recovered({correction}, fixtureNetwork(hz), load, hz, c.reference), load),
                      TOLERANCE)
                << load << " at " << hz << " Hz";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    References, FixtureRemoval,
    ::testing::Values(FixtureCase{"AtTheReference", 50.0, 50.0, 50.0, false},
                      FixtureCase{"Against75", 50.0, 75.0, 75.0, false},
                      FixtureCase{"MeasuredAgainst75", 75.0, 50.0, 50.0, false},
                      FixtureCase{"PortsOfTwoReferences", 50.0, 50.0, 75.0, false},
                      FixtureCase{"Reversed", 50.0, 50.0, 50.0, true},
                      FixtureCase{"ReversedAgainst75And25", 50.0, 75.0, 25.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Corrections are removed in the order given, from the analyser towards the device: a delay,
// a fixture and a line in that order, and not in another.
TEST(Corrections, AreRemovedFromTheAnalyserTowardsTheDevice) {
    Correction delay;
    delay.delaySeconds = 0.8e-9;
    Correction fixture;
    fixture.kind = CorrectionKind::Fixture;
    fixture.fixture = fixtureSweep(fixtureNetwork, FREQUENCIES, 50.0, 50.0);
    Correction line;
    line.kind = CorrectionKind::Line;
    line.line = {0.6, 0.66, 75.0, 0.2, 100e6};
    const double hz = 144.2e6;
    const Chain network = cascade(
        cascade(lineChain(0.8e-9 * 299792458.0, 1.0, 50.0, 0.0, 0.0, hz), fixtureNetwork(hz)),
        lineChain(0.6, 0.66, 75.0, 0.2, 100e6, hz));
    for (Complex load : LOADS) {
        EXPECT_LT(relativeError(recovered({delay, fixture, line}, network, load, hz, 50.0), load),
                  TOLERANCE);
        const Complex measured = reflectionAgainst(inputImpedance(network, load), 50.0);
        const Complex otherOrder = SweepCorrector(std::vector{line, fixture, delay}, 50.0)
                                       .correct(hz, measured)
                                       .reflection;
        EXPECT_GT(relativeError(impedanceAgainst(otherOrder, 50.0), load), 1e-3);
    }
}

// Between the fixture's frequencies each part of each parameter is interpolated linearly.
TEST(FixtureRemoval, InterpolatesTheFixtureBetweenItsFrequencies) {
    auto sweep = std::make_shared<TwoPortSweep>();
    sweep->points = {{1e6, {Complex(0.1, 0.0), {0.9, 0.1}, {0.9, 0.1}, {0.2, -0.1}}},
                     {3e6, {Complex(0.3, 0.2), {0.5, -0.5}, {0.7, -0.3}, {0.0, 0.1}}}};
    Correction fixture;
    fixture.kind = CorrectionKind::Fixture;
    fixture.fixture = sweep;
    // Halfway: the mean of each parameter.
    const Complex s11(0.2, 0.1), s21(0.7, -0.2), s12(0.8, -0.1), s22(0.1, 0.0);
    const Complex g(0.25, 0.6);
    const Complex expected = (g - s11) / (s22 * (g - s11) + s12 * s21);
    const CorrectionOutcome outcome = SweepCorrector({&fixture, 1}, 50.0).correct(2e6, g);
    EXPECT_LT(std::abs(outcome.reflection - expected), 1e-15);
}

// What cannot be corrected is refused, naming the correction that refused it; the ends of the
// fixture's range are within it.
TEST(Corrections, RefuseWhatCannotBeCorrected) {
    // S22 (G - S11) + S12 S21 is exactly 0 at G = -0.5; S21 is 0 at 20 MHz.
    auto sweep = std::make_shared<TwoPortSweep>();
    const Complex s11(0.0), half(0.5);
    sweep->points = {{10e6, {s11, half, half, half}},
                     {20e6, {s11, Complex(0.0), half, half}},
                     {30e6, {s11, half, half, half}}};
    Correction delay;
    delay.delaySeconds = 0.0;
    Correction fixture;
    fixture.kind = CorrectionKind::Fixture;
    fixture.fixture = sweep;
    SweepCorrector corrector(std::vector{delay, fixture}, 50.0);
    const Complex g(0.3, 0.1);
    struct Refusal {
        double hz;
        Complex g;
        CorrectionStatus status;
    };
    for (const Refusal& r : {Refusal{9.999e6, g, CorrectionStatus::OutsideFixture},
                             Refusal{30.001e6, g, CorrectionStatus::OutsideFixture},
                             Refusal{20e6, g, CorrectionStatus::NoTransmission},
                             Refusal{30e6, {-0.5, 0.0}, CorrectionStatus::NoFiniteValue}}) {
        const CorrectionOutcome outcome = corrector.correct(r.hz, r.g);
        EXPECT_EQ(outcome.status, r.status) << r.hz;
        EXPECT_EQ(outcome.correction, 1u) << r.hz;
    }
    for (const Complex bad : {Complex(NAN, 0.0), Complex(0.0, INFINITY)}) {
        EXPECT_EQ(corrector.correct(10e6, bad).status, CorrectionStatus::NoFiniteInput);
    }
    for (double hz : {10e6, 30e6, 15e6}) {
        EXPECT_EQ(corrector.correct(hz, g).status, CorrectionStatus::Done) << hz;
    }
    // A loss that no double can make good.
    Correction line;
    line.kind = CorrectionKind::Line;
    line.line = {1.0, 0.66, 75.0, 1e6, 1.0};
    const CorrectionOutcome lost = SweepCorrector({&line, 1}, 50.0).correct(10e6, {0.5, 0.0});
    EXPECT_EQ(lost.status, CorrectionStatus::NoFiniteValue);
    EXPECT_EQ(lost.correction, 0u);
}

// A line of another impedance: the load whose reflection is infinite against the reference
// (Z = -Zo) is refused, while G = -Zc's own (Z = -Zc, which a line of Zc shows unchanged)
// passes through it, whatever its length.
TEST(LineRemoval, DividesByZeroOnlyWhereTheDeviceHasNoReflection) {
    Correction line;
    line.kind = CorrectionKind::Line;
    line.line = {0.0, 0.66, 150.0, 0.0, 0.0};  // no length: the exponential is exactly 1
    // rho = 0.5: the denominator rho (e - 1) G + 1 - rho^2 e is 1 - 0.25 at e = 1, never 0;
    // at e = 1 the device is the measurement itself.
    const CorrectionOutcome same = SweepCorrector({&line, 1}, 50.0).correct(1e6, {2.0, 0.0});
    ASSERT_EQ(same.status, CorrectionStatus::Done);
    EXPECT_LT(std::abs(same.reflection - Complex(2.0, 0.0)), 1e-15);
    line.line.lengthM = 1.0;
    const CorrectionOutcome fixed = SweepCorrector({&line, 1}, 50.0).correct(7e6, {2.0, 0.0});
    ASSERT_EQ(fixed.status, CorrectionStatus::Done);
    EXPECT_LT(std::abs(fixed.reflection - Complex(2.0, 0.0)), 1e-12) << "Z = -150 stays -150";
}

}  // namespace
}  // namespace kelmora
