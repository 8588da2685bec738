// The preferred-number series and the nearest value of one.
#include "analysis/e_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelmora {
namespace {

const ESeries ALL[] = {ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96};

TEST(ESeries, TablesRiseByTheSeriesStep) {
    const size_t sizes[] = {12, 24, 48, 96};
    for (size_t s = 0; s < 4; ++s) {
        const std::span<const int> decade = eSeriesDecade(ALL[s]);
        ASSERT_EQ(decade.size(), sizes[s]);
        // Each step near 10^(1/n): a mistyped value breaks two neighbouring steps.
        const double step = std::pow(10.0, 1.0 / double(sizes[s]));
        for (size_t i = 0; i < decade.size(); ++i) {
            const double next = i + 1 < decade.size() ? decade[i + 1] : 10.0 * decade.front();
            const double ratio = next / decade[i];
            EXPECT_GT(ratio, step / 1.05) << eSeriesName(ALL[s]) << " " << decade[i];
            EXPECT_LT(ratio, step * 1.05) << eSeriesName(ALL[s]) << " " << decade[i];
        }
    }
    // The coarser series are every other value of the finer one.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(eSeriesDecade(ESeries::E12)[i], eSeriesDecade(ESeries::E24)[2 * i]);
    for (size_t i = 0; i < 48; ++i)
        EXPECT_EQ(eSeriesDecade(ESeries::E48)[i], eSeriesDecade(ESeries::E96)[2 * i]);
    // The values where E24 departs from the rounded geometric series.
    EXPECT_EQ(eSeriesDecade(ESeries::E24)[11], 30);
    EXPECT_EQ(eSeriesDecade(ESeries::E24)[21], 75);
    EXPECT_EQ(eSeriesDecade(ESeries::E24)[23], 91);
}

TEST(ESeries, NearestByRatio) {
    struct Case {
        double value;
        ESeries series;
        double nearest;
    };
    const Case cases[] = {
        {4.6e-9, ESeries::E12, 4.7e-9},
        // Between 1.0 and 1.2 the ratios are equal at sqrt(1.2) = 1.0954.
        {1.09, ESeries::E12, 1.0},
        {1.098, ESeries::E12, 1.2},  // nearer 1.0 by difference, nearer 1.2 by ratio
        {1.1, ESeries::E12, 1.2},
        {1.1, ESeries::E24, 1.1},
        // Between 8.2 and 10 at sqrt(82) = 9.055: the next decade's first value.
        {9.0, ESeries::E12, 8.2},
        {9.5, ESeries::E12, 10.0},
        {0.95e-12, ESeries::E12, 1e-12},
        {1234.0, ESeries::E24, 1200.0},
        {1234.0, ESeries::E48, 1210.0},
        {1234.0, ESeries::E96, 1240.0},
        {1e-9, ESeries::E96, 1e-9},
        {100.0, ESeries::E12, 100.0},
        {3.6404812532617605e-06, ESeries::E24, 3.6e-6},
        {2.0423106202269614e-10, ESeries::E24, 2e-10},
        {9.8e5, ESeries::E96, 9.76e5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestESeriesValue(c.value, c.series), c.nearest)
            << c.value << " " << eSeriesName(c.series);
    }
    for (double refused : {0.0, -1e-9, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(nearestESeriesValue(refused, ESeries::E24))) << refused;
    }
}

TEST(ESeries, EveryValueOfATableIsItsOwnNearest) {
    for (ESeries series : ALL) {
        const std::span<const int> decade = eSeriesDecade(series);
        const double unit = decade.front() >= 100 ? 1e-14 : 1e-13;  // the table times 1e-12
        for (int digits : decade) {
            const double value = digits * unit;
            EXPECT_NEAR(nearestESeriesValue(value, series) / value, 1.0, 1e-15) << digits;
        }
    }
}

TEST(ESeries, Names) {
    for (ESeries series : ALL) EXPECT_EQ(eSeriesOfName(eSeriesName(series)), series);
    EXPECT_EQ(eSeriesOfName("e96"), ESeries::E96);
    for (const char* refused : {"", "E", "E25", "E2", "24", "E240", "F24"}) {
        EXPECT_FALSE(eSeriesOfName(refused).has_value()) << refused;
    }
    EXPECT_EQ(DEFAULT_E_SERIES, ESeries::E24);
}

}  // namespace
}  // namespace kelmora
