// Fitting a line from its open or shorted far end: synthetic lossy lines (the defined-gamma
// model, support/network_model.hpp) give back their delay and loss, and sweeps that are no
// line's end are refused.
#include "precise/line_fit.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/network_model.hpp"

namespace kelmora {
namespace {

using testing_support::inputImpedance;
using testing_support::lineChain;
using testing_support::reflectionAgainst;

struct FitCase {
    const char* name;
    LineEnd end;
    double lengthM;
    double vf;
    double lossDb;  // at the sweep's centre
    double firstHz;
    double lastHz;
    int points;
    double reference;
};

// The sweep of the line's near end, its far end open or shorted, as reflections.
std::vector<SweepPoint> sweepOf(const FitCase& c) {
    std::vector<SweepPoint> points;
    const double centre = (c.firstHz + c.lastHz) / 2.0;
    for (int i = 0; i < c.points; ++i) {
        const double hz = c.firstHz + (c.lastHz - c.firstHz) * i / (c.points - 1);
        const auto line = lineChain(c.lengthM, c.vf, c.reference, c.lossDb, centre, hz);
        // An open: Zin = A / C; a short: Zin = B / D.
        const Complex zin = c.end == LineEnd::Open ? line.a / line.c : line.b / line.d;
        // At 0 Hz the line is no line: the open and the short themselves.
        const Complex end(c.end == LineEnd::Open ? 1.0 : -1.0);
        points.push_back({hz, hz == 0.0 ? end : reflectionAgainst(zin, c.reference)});
    }
    return points;
}

class LineFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(LineFitting, RecoversDelayAndLoss) {
    const FitCase& c = GetParam();
    const std::vector<SweepPoint> points = sweepOf(c);
    const LineFit fit = fitLine({ValueForm::Reflection, c.reference}, points, c.end);
    ASSERT_EQ(fit.status, LineFitStatus::Fitted);
    const double delay = c.lengthM / (c.vf * testing_support::LIGHT_M_PER_S);
    EXPECT_NEAR(fit.delaySeconds / delay, 1.0, 1e-3);
    EXPECT_DOUBLE_EQ(fit.centreHz, (c.firstHz + c.lastHz) / 2.0);
    if (c.lossDb == 0.0) {
        EXPECT_NEAR(fit.lossDb, 0.0, 1e-9);
    } else {
        EXPECT_NEAR(fit.lossDb / c.lossDb, 1.0, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineFitting,
    ::testing::Values(FitCase{"LossyOpen", LineEnd::Open, 1.0137, 0.66, 0.213, 1e6, 200e6, 201, 50},
                      FitCase{"LossyShort", LineEnd::Short, 7.5, 0.82, 1.9, 10e6, 30e6, 401, 50},
                      FitCase{"FromZeroHertz", LineEnd::Open, 0.3, 0.7, 0.05, 0.0, 1e9, 1001, 50},
                      FitCase{"Lossless75", LineEnd::Short, 2.0, 0.66, 0.0, 1e6, 50e6, 51, 75},
                      FitCase{"TwoPoints", LineEnd::Open, 0.1, 0.66, 0.4, 100e6, 101e6, 2, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineFitting, RefusesWhatIsNoLinesEnd) {
    const SweepForm form{ValueForm::Impedance, 50.0};
    // A resonant load: its phase rises through the resonance.
    std::vector<SweepPoint> antenna;
    for (int i = 0; i < 21; ++i) {
        const double mhz = 6.8 + 0.03 * i;
        antenna.push_back({mhz * 1e6, {70.0, 400.0 * (mhz - 7.1)}});
    }
    EXPECT_EQ(fitLine(form, antenna, LineEnd::Open).status, LineFitStatus::NotFalling);
    // A line whose points lie more than half a turn of its phase apart.
    FitCase sparse{"", LineEnd::Open, 10.0, 0.66, 0.0, 1e6, 100e6, 5, 50};
    EXPECT_EQ(fitLine({ValueForm::Reflection, 50.0}, sweepOf(sparse), LineEnd::Open).status,
              LineFitStatus::NotFalling);
    EXPECT_EQ(fitLine(form, std::vector<SweepPoint>{{1e6, {1.0, 2.0}}}, LineEnd::Open).status,
              LineFitStatus::TooFewFrequencies);
    EXPECT_EQ(
        fitLine(form, std::vector<SweepPoint>{{1e6, {1.0, 2.0}}, {1e6, {1.0, 2.0}}}, LineEnd::Open)
            .status,
        LineFitStatus::TooFewFrequencies);
}

}  // namespace
}  // namespace kelmora
