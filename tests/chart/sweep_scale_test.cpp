// The spans of sweep charts' value axes: a VSWR from 1 to a round top no higher than 10,
// figures with poles scaled to their bulk, every other figure to all its values, the limits
// always inside and the bounds asked for taken as they are.
#include "chart/sweep_scale.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// `count` values from `low` to `high`, evenly.
std::vector<double> ramp(size_t count, double low, double high) {
    std::vector<double> values;
    for (size_t i = 0; i < count; ++i) {
        values.push_back(low + (high - low) * double(i) / double(count - 1));
    }
    return values;
}

// `values` with `extra` added.
std::vector<double> with(std::vector<double> values, const std::vector<double>& extra) {
    values.insert(values.end(), extra.begin(), extra.end());
    return values;
}

struct ScaleCase {
    const char* name;
    std::vector<double> values;
    std::vector<double> marks;
    std::vector<double> limits;
    bool vswr;
    bool bulk;
    std::optional<double> low;
    std::optional<double> high;
    double atMostLow;    // the span starts at or below this
    double atLeastLow;   // and at or above this
    double atLeastHigh;  // it ends at or above this
    double atMostHigh;   // and at or below this
};

class ScaleAxis : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleAxis, ShowsWhatMatters) {
    const ScaleCase& c = GetParam();
    std::vector<double> values = c.values;
    AxisData data;
    data.values = values;
    data.marks = c.marks;
    data.limits = c.limits;
    data.vswr = c.vswr;
    data.bulk = c.bulk;
    data.low = c.low;
    data.high = c.high;
    const AxisRange range = scaleAxis(data);
    EXPECT_LE(range.low, c.atMostLow);
    EXPECT_GE(range.low, c.atLeastLow);
    EXPECT_GE(range.high, c.atLeastHigh);
    EXPECT_LE(range.high, c.atMostHigh);
    EXPECT_LT(range.low, range.high);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ScaleAxis,
    ::testing::Values(
        // A loop's VSWR: a dip of 1.56 and a pole of 340 000; the limit of 2 inside.
        ScaleCase{"VswrWithAPole",
                  with(ramp(3000, 1.56, 2000.0), {340000.0}),
                  {},
                  {2.0},
                  true,
                  false,
                  {},
                  {},
                  1.0,
                  1.0,
                  10.0,
                  10.0},
        ScaleCase{"VswrOfAGoodMatch",
                  ramp(100, 1.1, 1.9),
                  {},
                  {},
                  true,
                  false,
                  {},
                  {},
                  1.0,
                  1.0,
                  1.95,
                  2.0},
        ScaleCase{"VswrLimitAboveTheValues",
                  ramp(100, 1.2, 1.5),
                  {},
                  {2.0},
                  true,
                  false,
                  {},
                  {},
                  1.0,
                  1.0,
                  2.1,
                  2.5},
        ScaleCase{"VswrLimitAboveTen",
                  ramp(100, 1.2, 300.0),
                  {},
                  {15.0},
                  true,
                  false,
                  {},
                  {},
                  1.0,
                  1.0,
                  15.75,
                  30.0},
        ScaleCase{"VswrTopAsked",
                  ramp(100, 1.2, 300.0),
                  {},
                  {2.0},
                  true,
                  false,
                  {},
                  50.0,
                  1.0,
                  1.0,
                  50.0,
                  50.0},
        // Rp through a pole: scaled to its bulk, the pole beyond the top.
        ScaleCase{"ParallelRThroughAPole",
                  with(ramp(1000, 100.0, 200.0), {340000.0, 90000.0}),
                  {340000.0},
                  {},
                  false,
                  true,
                  {},
                  {},
                  100.0,
                  0.0,
                  200.0,
                  1000.0},
        // X through a parallel resonance, poles both ways.
        ScaleCase{"ReactanceThroughPolesBothWays",
                  with(ramp(1000, -300.0, 300.0), {-52000.0, 61000.0}),
                  {},
                  {},
                  false,
                  true,
                  {},
                  {},
                  -300.0,
                  -2000.0,
                  300.0,
                  2000.0},
        // A smooth spread is all bulk: nothing left out.
        ScaleCase{"SmoothResistance",
                  ramp(1000, 40.0, 60.0),
                  {},
                  {},
                  false,
                  true,
                  {},
                  {},
                  40.0,
                  30.0,
                  60.0,
                  70.0},
        // A limit on a figure with poles is inside even when the bulk is not near it.
        ScaleCase{"LimitBeyondTheBulk",
                  with(ramp(1000, 100.0, 200.0), {340000.0}),
                  {},
                  {5000.0},
                  false,
                  true,
                  {},
                  {},
                  100.0,
                  0.0,
                  5000.0,
                  6000.0},
        // Return loss has no poles: its narrow dip (1 % of the points) is shown whole.
        ScaleCase{"ReturnLossDip",
                  with(ramp(990, 1.0, 3.0), ramp(10, 20.0, 25.0)),
                  {},
                  {},
                  false,
                  false,
                  {},
                  {},
                  1.0,
                  0.0,
                  25.0,
                  30.0},
        // A marker widens an axis of all the values.
        ScaleCase{"MarkerWidens",
                  ramp(100, 0.0, 10.0),
                  {14.0},
                  {},
                  false,
                  false,
                  {},
                  {},
                  0.0,
                  0.0,
                  14.0,
                  20.0},
        ScaleCase{"BothBoundsAsked",
                  ramp(100, 0.0, 10.0),
                  {},
                  {},
                  false,
                  false,
                  -5.0,
                  5.0,
                  -5.0,
                  -5.0,
                  5.0,
                  5.0},
        ScaleCase{"NoValues", {}, {}, {}, false, false, {}, {}, 0.0, 0.0, 1.0, 1.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleToBulk, OnlyTheFiguresThatPassThroughPoles) {
    for (Figure figure : {Figure::Q, Figure::ParallelR, Figure::ParallelC, Figure::Resistance,
                          Figure::Reactance, Figure::SeriesC, Figure::ZMagnitude}) {
        EXPECT_TRUE(scalesToBulk(figure)) << figureRow(figure).label;
    }
    for (Figure figure : {Figure::ReturnLoss, Figure::S11Decibel, Figure::S11Magnitude,
                          Figure::S11Angle, Figure::MismatchLoss, Figure::Vswr}) {
        EXPECT_FALSE(scalesToBulk(figure)) << figureRow(figure).label;
    }
}

}  // namespace
}  // namespace kelmora
