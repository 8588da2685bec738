// Scaling a column by a power of ten so that its largest magnitude lies in 0.1 .. 99000.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "plot/plot.hpp"

namespace kelmora {
namespace {

// Checks scalePlotColumn, which picks a power of ten for one column of the point table, finds the
// frequency and value ranges and fills the curve arrays with the points to plot. Column prepares
// the input; a test may still change frequencies in the table, and scale() must run before results
// are read from `scaling`. Table points count from 1 but the curve arrays from 0, so point 1, when
// plotted, lands in curveX[0] and curveY[0].
struct Column {
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();
    RunState run;
    PlotScaling scaling;

    // Points 1..n with frequencies 1, 2, ... and the values in `column`.
    Column(std::initializer_list<float> values, int16_t column = 3) {
        run.plotColumn = column;
        for (float v : values) {
            // Raised before it serves as the index, so slot 0 is never filled here and pointCount
            // is also the index of the last point.
            ++run.pointCount;
            TablePoint& point = table->point[size_t(run.pointCount)];
            point.frequency = float(run.pointCount);
            point.value[size_t(column)] = v;
        }
    }
    void scale() { scalePlotColumn(scaling, run, *table); }
};

TEST(Scaling, ExponentBringsTheLargestMagnitudeBetweenATenthAnd99000) {
    struct Case {
        // An initializer_list only points at its values; the arrays behind these live as long as
        // `cases`, so a list must not be kept beyond it.
        std::initializer_list<float> values;
        int exponent;
    };
    // The largest magnitude decides: 120000 exceeds 99000 and one step down gives 12000, so -1;
    // 0.00003 takes four steps up, as 0.03 is still below 0.1 and 0.3 is not; 3.0e9 takes five
    // down, to 30000.
    const Case cases[] = {
        {{0.002f, 0.05f}, 1},  {{250.0f, 120000.0f}, -1},
        {{-0.05f, 0.04f}, 1},  {{-30.0f, -5.0f}, 0},
        {{0.1f, 5.0f}, 0},     {{99000.0f}, 0},  // exactly the limit: not scaled down
        {{99001.0f}, -1},      {{-99001.0f, 3.0f}, -1},
        {{0.0999f}, 1},        {{-0.1f}, 0},  // ymin not above -0.1
        {{0.00003f}, 4},       {{3.0e9f, 1.0f}, -5},
        {{-2.0e-7f, 0.0f}, 6},
    };
    for (const Case& c : cases) {
        Column column(c.values);
        column.scale();
        EXPECT_EQ(column.scaling.scaleExponent, c.exponent) << *c.values.begin();
    }
}

TEST(Scaling, PlottedValuesAreTheColumnTimesThePower) {
    Column column({0.002f, 0.05f, 0.01f});
    column.scale();
    EXPECT_EQ(column.scaling.curveY[0], 0.002f * 10.0f);
    EXPECT_EQ(column.scaling.curveY[1], 0.05f * 10.0f);
    EXPECT_EQ(column.scaling.curveY[2], 0.01f * 10.0f);
    EXPECT_EQ(column.scaling.ymin, 0.002f * 10.0f);
    EXPECT_EQ(column.scaling.ymax, 0.05f * 10.0f);

    Column large({250.0f, 120000.0f});
    large.scale();
    EXPECT_EQ(large.scaling.ymin, 250.0f * 0.1f);
    EXPECT_EQ(large.scaling.ymax, 120000.0f * 0.1f);
}

TEST(Scaling, AllNegativeColumnReachesUpToJustBelowZero) {
    Column column({-30.0f, -5.0f, -12.0f});
    column.scale();
    EXPECT_EQ(column.scaling.ymin, -30.0f);
    // The search for the maximum starts at -1e-12 and no value here exceeds that, so the start
    // value stays as the top of the range instead of -5.
    EXPECT_EQ(column.scaling.ymax, -1e-12f);
}

TEST(Scaling, FrequencyRangeFromAllPointsInAnyOrder) {
    Column column({1.0f, 2.0f, 3.0f});
    column.table->point[1].frequency = 300.0f;
    column.table->point[2].frequency = 100.0f;
    column.table->point[3].frequency = 200.0f;
    column.scale();
    EXPECT_EQ(column.scaling.xmin, 100.0f);
    EXPECT_EQ(column.scaling.xmax, 300.0f);
}

TEST(Scaling, FrequencyRangeNeverBelowZeroAtItsTop) {
    Column column({1.0f});
    column.table->point[1].frequency = -5.0f;
    column.scale();
    EXPECT_EQ(column.scaling.xmin, -5.0f);
    // The maximum starts at 0, which -5 cannot raise.
    EXPECT_EQ(column.scaling.xmax, 0.0f);
}

TEST(Scaling, EveryDataColumnCanBeScaled) {
    for (int16_t c = 1; c <= 6; ++c) {
        Column column({float(c) * 1000000.0f}, c);
        column.scale();
        // One step is not enough even for 1000000, as 100000 is still above 99000; two steps give
        // 10000 to 60000 over the six columns.
        EXPECT_EQ(column.scaling.scaleExponent, -2) << c;
        EXPECT_EQ(column.scaling.curveY[0], float(c) * 1000000.0f * 0.01f) << c;
    }
}

TEST(Scaling, ColumnWithoutNonZeroValueKeepsExponentZero) {
    Column zeros({0.0f, 0.0f, -0.0f});
    zeros.scale();
    EXPECT_EQ(zeros.scaling.scaleExponent, 0);
    EXPECT_EQ(zeros.scaling.ymin, 0.0f);
    EXPECT_EQ(zeros.scaling.ymax, 0.0f);
    EXPECT_EQ(zeros.scaling.xmin, 1.0f);
    EXPECT_EQ(zeros.scaling.xmax, 3.0f);

    Column empty({});
    empty.scale();
    EXPECT_EQ(empty.scaling.scaleExponent, 0);
    // With no point visited, these are the start values of the searches. Both minima lie above
    // their maxima, so the result is not a usable range as it stands.
    EXPECT_EQ(empty.scaling.xmin, 1e12f);
    EXPECT_EQ(empty.scaling.xmax, 0.0f);
    EXPECT_EQ(empty.scaling.ymin, 1e12f);
    EXPECT_EQ(empty.scaling.ymax, -1e-12f);
}

TEST(Scaling, ValuesAtTheEdgesOfSinglePrecisionStillEnd) {
    // A subnormal value needs a power of ten beyond single precision: the scaling stops at
    // the last finite power, with finite plotted values.
    for (float v : {1e-40f, -1e-44f, 3.0e38f, -3.0e38f, 1e-38f}) {
        Column column({v, 0.0f});
        column.scale();
        // For 1e-40 even 1e38, the largest power of ten a float holds, gives only 0.01. The usual
        // lower limit of 0.1 is therefore not checked here.
        EXPECT_GE(column.scaling.scaleExponent, -45) << v;
        EXPECT_LE(column.scaling.scaleExponent, 38) << v;
        EXPECT_TRUE(std::isfinite(column.scaling.curveY[0])) << v;
        EXPECT_LE(std::fabs(column.scaling.curveY[0]), 99000.0f) << v;
    }
    Column huge({3.0e38f});
    huge.scale();
    EXPECT_EQ(huge.scaling.scaleExponent, -34);  // 3e38 x 1e-34 = 30000
}

// Stand-ins for infinite quantities are no values: a perfect match's -1e9 dB would otherwise
// scale the column by 10^-5 and flatten it. They are left out of both ranges.
TEST(Scaling, StandInsAreLeftOutOfTheRanges) {
    struct Case {
        std::initializer_list<float> values;
        int exponent;
        float ymin;
        float xmin;
        float xmax;
        int plotted;
    };
    const Case cases[] = {
        {{-1e9f, -6.0f, -20.0f, -10.0f}, 0, -20.0f, 2.0f, 4.0f, 3},
        {{0.5f, 1e10f, 0.25f}, 0, 0.25f, 1.0f, 3.0f, 2},   // an infinite VSWR
        {{0.002f, 1e9f, 0.05f}, 1, 0.02f, 1.0f, 3.0f, 2},  // the rest scaled as usual
        {{3.0f, -1e10f, 1e9f, 4.0f}, 0, 3.0f, 1.0f, 4.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.values.begin());
        Column column(c.values);
        column.scale();
        EXPECT_EQ(column.scaling.scaleExponent, c.exponent);
        EXPECT_FLOAT_EQ(column.scaling.ymin, c.ymin);
        EXPECT_EQ(column.scaling.xmin, c.xmin);
        EXPECT_EQ(column.scaling.xmax, c.xmax);
        EXPECT_EQ(column.scaling.plottedCount, c.plotted);
    }
    // The curve holds the plotted points alone, in table order.
    Column mixed({3.0f, -1e10f, 1e9f, 4.0f});
    mixed.scale();
    // Stops the test here on a wrong count, since the entries read below would then not be the two
    // expected points.
    ASSERT_EQ(mixed.scaling.plottedCount, 2);
    EXPECT_EQ(mixed.scaling.curveX[0], 1.0f);
    EXPECT_EQ(mixed.scaling.curveY[0], 3.0f);
    EXPECT_EQ(mixed.scaling.curveX[1], 4.0f);
    EXPECT_EQ(mixed.scaling.curveY[1], 4.0f);
    // The exponent stays 0 as for an empty table, but pointCount is still 2; plottedCount is what
    // shows that there is no curve.
    Column onlyStandIns({-1e9f, 1e9f});
    onlyStandIns.scale();
    EXPECT_EQ(onlyStandIns.scaling.scaleExponent, 0);
    EXPECT_EQ(onlyStandIns.scaling.plottedCount, 0);
}

}  // namespace
}  // namespace kelmora
