/*
 * Checks how chart axes get their ranges and tick marks. Some tests compare complete label lists
 * for known ranges, others check properties that must hold whatever the range: round steps,
 * distinct labels, and ticks inside the axis. A single value passes through two functions in turn:
 * drawnRange gives it a width, then linearTicks divides the widened range. Logarithmic axes are
 * tested separately, along with the query that tells whether their labels come from linear ticks.
 */
#include "chart/ticks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// The labels of `ticks` in order.
std::vector<std::string> labelsOf(const std::vector<Tick>& ticks) {
    std::vector<std::string> labels;
    for (const Tick& tick : ticks) labels.push_back(tick.label);
    return labels;
}

struct LinearCase {
    // Becomes the last part of the test's name, so it must be unique within the list and use only
    // letters, digits and underscores.
    const char* name;
    double low;
    double high;
    // The label shows the value divided by this: 7.05e6 with a scale of 1e6 reads "7.05".
    double scale;
    std::vector<std::string> labels;
};

class LinearTicks : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearTicks, GiveRoundLabels) {
    const LinearCase& c = GetParam();
    // Comparing whole lists fixes the number of ticks, their order and their decimals. OffsetEnds,
    // 1.3 to 9.7, expects step 1 with the eight ticks 2 to 9; step 2 would leave only 2, 4, 6 and
    // 8.
    EXPECT_EQ(labelsOf(linearTicks({c.low, c.high}, c.scale)), c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LinearTicks,
    ::testing::Values(
        LinearCase{"FortyMetreBand",
                   7.0e6,
                   7.3e6,
                   1e6,
                   {"7.00", "7.05", "7.10", "7.15", "7.20", "7.25", "7.30"}},
        LinearCase{"NarrowMicrowave",
                   2.4000e9,
                   2.4003e9,
                   1e9,
                   {"2.40000", "2.40005", "2.40010", "2.40015", "2.40020", "2.40025", "2.40030"}},
        LinearCase{"UnitRange", 0.0, 1.0, 1.0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        LinearCase{"AroundZero", -3.0, 3.0, 1.0, {"-3", "-2", "-1", "0", "1", "2", "3"}},
        LinearCase{"OffsetEnds", 1.3, 9.7, 1.0, {"2", "3", "4", "5", "6", "7", "8", "9"}},
        LinearCase{"NegativeDecibels", -32.5, -0.2, 1.0, {"-30", "-25", "-20", "-15", "-10", "-5"}},
        // Large and small values take an SI prefix instead of an exponent.
        LinearCase{
            "Gigohms", 0.0, 1.2e9, 1.0, {"0.0", "0.2G", "0.4G", "0.6G", "0.8G", "1.0G", "1.2G"}},
        LinearCase{"PoleOfParallelR", 0.0, 4e5, 1.0, {"0", "100k", "200k", "300k", "400k"}},
        LinearCase{"NineThousand", 0.0, 9e3, 1.0, {"0", "2000", "4000", "6000", "8000"}},
        LinearCase{"Tiny", 0.0, 4e-5, 1.0, {"0", "10u", "20u", "30u", "40u"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Properties every linear axis must have, over ranges of many sizes and places.
TEST(LinearTicksProperties, RoundStepsDistinctLabelsAndAboutFiveToTenTicks) {
    const std::vector<std::pair<double, double>> ranges = {
        {0.0, 1.0},  {7.0, 7.3},       {1.0, 1000.0},   {-1e-3, 5e-3},  {13.7, 13.71},
        {1e6, 3e9},  {-250.0, -249.0}, {0.001, 0.0013}, {49.9, 50.2},   {1.0, 1.0 + 1e-9},
        {2.5, 97.0}, {-1e5, 1e5},      {3.3, 4.4},      {100.0, 140.0}, {0.5, 0.5000003}};
    for (const auto& [low, high] : ranges) {
        SCOPED_TRACE(std::to_string(low) + " to " + std::to_string(high));
        const std::vector<Tick> ticks = linearTicks({low, high}, 1.0);
        EXPECT_GE(ticks.size(), size_t(MIN_TICKS));
        EXPECT_LE(ticks.size(), 11u);
        const std::vector<std::string> labels = labelsOf(ticks);
        // The set drops duplicates, so the sizes agree only if no two labels are equal. Labels
        // with too few decimals for a narrow range would fail here.
        EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
        const double step = ticks[1].value - ticks[0].value;
        // The power of ten at or below the step: 0.2 has logarithm -0.7, floor -1, so power 0.1
        // and mantissa 2. The 1e-9 keeps a step that rounding left just under a power of ten from
        // falling to the next lower one, where its mantissa would read as 10.
        const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double mantissa = step / power;
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 ||
                    std::fabs(mantissa - 5) < 1e-6)
            << "step " << step;
        // Ticks may pass the ends by rounding error only, a billionth of a step. The last check
        // below uses 2.5 steps because that is the widest gap between neighbouring round steps,
        // from 2 to 5: for 0 to 1 with step 0.2 it counts 0, 0.5 and 1.
        const double slack = 1e-9 * step;
        EXPECT_GE(ticks.front().value, low - slack);
        EXPECT_LE(ticks.back().value, high + slack);
        // A larger round step would give fewer than the fewest ticks.
        EXPECT_LT(std::floor(high / (2.5 * step)) - std::ceil(low / (2.5 * step)) + 1,
                  double(MIN_TICKS) + 1);
    }
}

struct DrawnCase {
    const char* name;
    double low;
    double high;
    double drawnLow;
    double drawnHigh;
};

class DrawnRanges : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnRanges, WidenOnlyWhatHasNoWidth) {
    const DrawnCase& c = GetParam();
    // Ends in the wrong order are swapped. Equal ends move apart by a tenth of the power of ten at
    // or below their size: 7.1e6 by 1e5, 0.25 by 0.01, -50 by 1. Zero has no such power and gets 1
    // each way, and an end that is not finite gives 0 to 1.
    const AxisRange range = drawnRange(c.low, c.high);
    EXPECT_DOUBLE_EQ(range.low, c.drawnLow);
    EXPECT_DOUBLE_EQ(range.high, c.drawnHigh);
}

INSTANTIATE_TEST_SUITE_P(Ranges, DrawnRanges,
                         ::testing::Values(DrawnCase{"Wide", 7.0e6, 7.3e6, 7.0e6, 7.3e6},
                                           DrawnCase{"Reversed", 3.0, 1.0, 1.0, 3.0},
                                           DrawnCase{"OneFrequency", 7.1e6, 7.1e6, 7.0e6, 7.2e6},
                                           DrawnCase{"OneSmallValue", 0.25, 0.25, 0.24, 0.26},
                                           DrawnCase{"OneNegativeValue", -50.0, -50.0, -51.0,
                                                     -49.0},
                                           DrawnCase{"Zero", 0.0, 0.0, -1.0, 1.0},
                                           DrawnCase{"NoValues", NAN, NAN, 0.0, 1.0},
                                           DrawnCase{"Infinite", 1.0, INFINITY, 0.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnRanges, OneValueGetsDistinctLabels) {
    // The lone value is drawn from 7.0e6 to 7.2e6, and it must carry a label of its own, "7.10".
    const std::vector<Tick> ticks = linearTicks(drawnRange(7.1e6, 7.1e6), 1e6);
    const std::vector<std::string> labels = labelsOf(ticks);
    EXPECT_GE(labels.size(), size_t(MIN_TICKS));
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "7.10"), labels.end());
}

TEST(RoundedOutRange, ReachesWholeSteps) {
    // The low end goes down and the high end up to a multiple of the step: with 0.2, 1.13 becomes
    // 1.0 and 2.87 becomes 3.0.
    const AxisRange range = roundedOutRange({1.13, 2.87});
    EXPECT_DOUBLE_EQ(range.low, 1.0);
    EXPECT_DOUBLE_EQ(range.high, 3.0);
    // Ends that already lie on a step must stay, not gain another step.
    const AxisRange exact = roundedOutRange({0.0, 10.0});
    EXPECT_DOUBLE_EQ(exact.low, 0.0);
    EXPECT_DOUBLE_EQ(exact.high, 10.0);
}

struct LogCase {
    const char* name;
    double lowHz;
    double highHz;
    std::vector<std::string> labels;
    // True when the range is too narrow for decade marks and the labels are those of a linear
    // axis.
    bool linear;
};

class LogTicks : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogTicks, MarkDecades) {
    const LogCase& c = GetParam();
    const std::vector<Tick> ticks = logTicks(c.lowHz, c.highHz);
    // Up to four decades get marks at 1, 2 and 5, which is 13 labels for 1e5 to 1e9. Twelve
    // decades would need 37 that way, so that case expects every second decade.
    EXPECT_EQ(labelsOf(ticks), c.labels);
    EXPECT_EQ(logTicksAreLinear(c.lowHz, c.highHz), c.linear);
    for (const Tick& tick : ticks) {
        // The value stays in hertz even where the label is scaled, as with "7.00" for 7.0e6. The
        // factors allow for rounding at the ends.
        EXPECT_GE(tick.value, c.lowHz * (1 - 1e-9));
        EXPECT_LE(tick.value, c.highHz * (1 + 1e-9));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LogTicks,
    ::testing::Values(
        LogCase{"FourDecades",
                1e5,
                1e9,
                {"100k", "200k", "500k", "1M", "2M", "5M", "10M", "20M", "50M", "100M", "200M",
                 "500M", "1G"},
                false},
        LogCase{"TwoDecades", 1e6, 1e8, {"1M", "2M", "5M", "10M", "20M", "50M", "100M"}, false},
        LogCase{"OffDecadeEnds", 3e3, 4e5, {"5k", "10k", "20k", "50k", "100k", "200k"}, false},
        LogCase{"TwelveDecades", 1.0, 1e12, {"1", "100", "10k", "1M", "100M", "10G", "1T"}, false},
        LogCase{
            "SubHertz",
            0.01,
            100.0,
            {"0.01", "0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10", "20", "50", "100"},
            false},
        LogCase{"WithinOneDecade",
                7.0e6,
                7.3e6,
                {"7.00", "7.05", "7.10", "7.15", "7.20", "7.25", "7.30"},
                true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmora
