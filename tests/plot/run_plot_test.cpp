// The plot of a chosen column, from the scaling to the finished screen: console bytes and
// pixels.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "convert/notations.hpp"
#include "plot_fixture.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

using testing::cellShows;
using testing::litCount;
using testing::PlotDesk;
using testing::rowShows;

// A run with the notations 1, 3 and 5, unit M, and the points (frequency, value in column).
struct PlotRun {
    PlotDesk desk;
    RunState run;
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();

    PlotRun(int16_t column, std::initializer_list<std::pair<float, float>> points) {
        run.plotColumn = column;
        run.inputFormat = 1;
        run.outputFormat1 = 3;
        run.outputFormat2 = 5;
        run.unitLetter = 'M';
        for (auto [frequency, value] : points) {
            TablePoint& point = table->point[size_t(++run.pointCount)];
            point.frequency = frequency;
            point.value[size_t(column)] = value;
        }
    }
    void plot() { drawPlot(desk.console, *desk.screen, run, *table, *desk.plot); }
    // What the plot wrote to the console: the scale line, or the window's messages.
    std::string written() const { return desk.out.str(); }
    const GraphicsScreen& screen() { return desk.screen->graphics; }
    const PlotScaling& scaling() { return desk.plot->scaling; }
};

// Whether every pixel from (x0, y) to (x1, y) is lit.
bool horizontalLine(const GraphicsScreen& screen, int y, int x0, int x1) {
    return litCount(screen, x0, y, x1, y) == x1 - x0 + 1;
}
bool verticalLine(const GraphicsScreen& screen, int x, int y0, int y1) {
    return litCount(screen, x, y0, x, y1) == y1 - y0 + 1;
}

TEST(PlotScreen, AxesHeadingUnitScaleLineAndCurve) {
    PlotRun plot(3, {{100.0f, 0.002f}, {200.0f, 0.05f}, {300.0f, 0.02f}});
    plot.plot();
    const GraphicsScreen& screen = plot.screen();
    EXPECT_EQ(plot.desk.screen->mode, GRAPHICS_MODE);
    EXPECT_EQ(plot.scaling().scaleExponent, 1);
    // x 100..300 maps by 557/200 with offset -210: px(100) = 68, px(300) = 625. The values
    // 0.02..0.5 map by 170/0.48 with offset 18: py(0.02) = 25, py(0.5) = 195.
    EXPECT_TRUE(horizontalLine(screen, 25, 68, 625));  // frequency axis at the height of ymin
    EXPECT_TRUE(verticalLine(screen, 68, 25, 195));    // value axis at the column of xmin
    // The curve passes through (px(200), py(0.5)) = (347, 195) and (625, py(0.2)) = (625, 88).
    EXPECT_EQ(readPixel(screen, 347, 195), 1);
    EXPECT_EQ(readPixel(screen, 625, 88), 1);
    // The heading of column 3: first heading of notation 3, downward at the left edge.
    const std::string_view heading = formatHeading(3, 1);
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(cellShows(screen, 0, 190 - 8 * k, heading[size_t(k)])) << k;
    }
    EXPECT_TRUE(rowShows(screen, 20, 13, "F/MHz-->"));
    // The first frequency tick is 120 at px = 124; its label starts there minus 48.
    EXPECT_TRUE(rowShows(screen, 124 - 32, 13, "120.0"));
    // The scale line from cursor column 56 of the top row.
    EXPECT_TRUE(rowShows(screen, 56 * 8, 192, "Data scaled by 10** 1"));
    // The cursor waits at column 0 of the bottom row for the question after the plot.
    EXPECT_EQ(plot.desk.screen->cursorColumn, 0);
    EXPECT_EQ(plot.desk.screen->cursorRow, 0);
}

TEST(PlotScreen, HeadingByColumn) {
    RunState run;
    run.inputFormat = 1;
    run.outputFormat1 = 3;
    run.outputFormat2 = 5;
    const struct {
        int16_t column;
        int16_t notation;
        int which;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 3, 1}, {4, 3, 2}, {5, 5, 1}, {6, 5, 2}};
    for (const auto& c : cases) {
        run.plotColumn = c.column;
        EXPECT_EQ(plotHeading(run), formatHeading(c.notation, c.which)) << c.column;
    }
}

TEST(PlotScreen, ColumnFourIsHeadedByTheSecondHeadingOfTheFirstOutput) {
    PlotRun plot(4, {{1.0f, 1.0f}, {2.0f, 2.0f}});
    plot.plot();
    EXPECT_TRUE(cellShows(plot.screen(), 0, 190, '@'));
    EXPECT_TRUE(cellShows(plot.screen(), 0, 182, 'Z'));
    EXPECT_TRUE(cellShows(plot.screen(), 0, 174, '/'));
}

TEST(PlotScreen, GigahertzUnitLabel) {
    PlotRun plot(1, {{1.0f, 1.0f}, {2.0f, 2.0f}});
    plot.run.unitLetter = 'G';
    plot.plot();
    EXPECT_TRUE(rowShows(plot.screen(), 20, 13, "F/GHz-->"));
}

TEST(PlotScreen, ScaleLineOnlyForANonZeroExponent) {
    struct Case {
        float low;
        float high;
        const char* tail;
    };
    const Case cases[] = {
        {0.1f, 5.0f, ""},
        {250.0f, 120000.0f, "Data scaled by 10**-1"},
        {0.002f, 0.05f, "Data scaled by 10** 1"},
    };
    for (const Case& c : cases) {
        PlotRun plot(5, {{1.0f, c.low}, {2.0f, c.high}});
        plot.plot();
        EXPECT_EQ(plot.written(), c.tail) << c.low;
        EXPECT_EQ(plot.desk.console.state.keepLine, *c.tail != '\0') << c.low;
    }
}

// The question after the plot is written at the cursor the plot leaves: after a scale
// line its blank control character is shown, so the text starts in column 1.
TEST(PlotScreen, QuestionAfterThePlotStartsInColumnOneAfterAScaleLine) {
    struct Case {
        float low;
        float high;
        int column;
    };
    for (const Case& c : {Case{0.1f, 5.0f, 0}, Case{0.002f, 0.05f, 1}}) {
        PlotRun plot(5, {{1.0f, c.low}, {2.0f, c.high}});
        plot.plot();
        askQuestion(plot.desk.console, Q_PLOT_MENU);
        EXPECT_TRUE(rowShows(plot.screen(), 8 * c.column, 0, "Recall data (RET)")) << c.low;
    }
}

TEST(PlotScreen, AllNegativeColumnTicksUpToJustBelowZero) {
    PlotRun plot(2, {{100.0f, -30.0f}, {200.0f, -5.0f}, {300.0f, -20.0f}});
    plot.plot();
    const GraphicsScreen& screen = plot.screen();
    EXPECT_EQ(plot.scaling().scaleExponent, 0);
    // The value axis runs from -30 to -1e-12 at px(100) = 68; ticks every 3 from -27 to -3
    // (py = 42, 59, ..., 178), none at -30 (the origin) nor at 0.
    std::vector<int> tickRows;
    for (int y = 26; y < 200; ++y) {
        if (litCount(screen, 69, y, 72, y) == 4) tickRows.push_back(y);
    }
    EXPECT_EQ(tickRows, (std::vector<int>{42, 59, 76, 93, 110, 127, 144, 161, 178}));
    EXPECT_TRUE(rowShows(screen, 24, 42 - 4, "-27.0"));
    EXPECT_TRUE(rowShows(screen, 32, 178 - 4, "-3.0"));
}

TEST(EmptyRange, EqualValuesAreRefusedThenDrawnAroundTheirValue) {
    PlotRun plot(1, {{100.0f, 5.0f}, {200.0f, 5.0f}, {300.0f, 5.0f}});
    plot.plot();
    EXPECT_EQ(plot.written(),
              "for iopt =    0\r\nymin =   .500000E+01\r\ncan not equal \r\nymax =   .500000E+01");
    const GraphicsScreen& screen = plot.screen();
    // The lines stand on the graphics screen from its top left; the heading, the value
    // labels and the value axis are drawn over their first ten columns afterwards.
    EXPECT_TRUE(cellShows(screen, 14 * 8, 192, '0'));  // for iopt =    0
    EXPECT_TRUE(rowShows(screen, 10 * 8, 184, "500000E+01"));
    EXPECT_TRUE(rowShows(screen, 10 * 8, 176, "ual "));
    EXPECT_TRUE(rowShows(screen, 10 * 8, 168, "500000E+01"));
    // Drawn on 4.5..5.5: py(y) = trunc(-739 + 170 y), so the frequency axis is at
    // py(4.5) = 26 and the curve at py(5) = 111, from px(100) = 68 to px(300) = 625.
    EXPECT_EQ(plot.scaling().ymin, 4.5f);
    EXPECT_EQ(plot.scaling().ymax, 5.5f);
    EXPECT_TRUE(horizontalLine(screen, 26, 68, 625));
    EXPECT_TRUE(horizontalLine(screen, 111, 68, 625));
    EXPECT_TRUE(verticalLine(screen, 68, 26, 195));
}

TEST(EmptyRange, SinglePointIsRefusedForItsFrequencyThenDrawnAroundIt) {
    PlotRun plot(1, {{100.0f, 2.0f}});
    plot.plot();
    // Only the frequency range is reported; the value range is not looked at.
    EXPECT_EQ(plot.written(),
              "xmin=    .100000E+03\r\nxmax=    .100000E+03\r\nxmin can not equal xmax");
    EXPECT_EQ(plot.scaling().xmin, 90.0f);
    EXPECT_EQ(plot.scaling().xmax, 110.0f);
    const GraphicsScreen& screen = plot.screen();
    // 90..110 onto 68..625 and 1.8..2.2 onto 25..195.
    EXPECT_TRUE(horizontalLine(screen, 25, 68, 625));
    EXPECT_TRUE(verticalLine(screen, 68, 25, 195));
    // The lines on the graphics screen, under the heading and labels drawn afterwards.
    EXPECT_TRUE(rowShows(screen, 10 * 8, 184, "100000E+03"));
    EXPECT_TRUE(rowShows(screen, 10 * 8, 176, "ot equal xmax"));
    // A single point without a marker draws nothing: nothing inside the box below them.
    EXPECT_EQ(litCount(screen, 73, 30, 620, 175), 0);
}

TEST(EmptyRange, AllZeroColumnIsDrawnFromMinusOneToOne) {
    PlotRun plot(6, {{100.0f, 0.0f}, {300.0f, 0.0f}});
    plot.plot();
    EXPECT_EQ(plot.written(),
              "for iopt =    0\r\nymin =   .000000E+00\r\ncan not equal \r\nymax =   .000000E+00");
    EXPECT_EQ(plot.scaling().scaleExponent, 0);
    // -1..1 onto 25..195: py(y) = trunc(110 + 85 y); the curve lies at py(0) = 110.
    EXPECT_TRUE(horizontalLine(plot.screen(), 25, 68, 625));
    EXPECT_TRUE(horizontalLine(plot.screen(), 110, 68, 625));
}

TEST(EmptyRange, TableWithoutPointsDrawsEmptyAxes) {
    PlotRun plot(1, {});
    plot.plot();
    EXPECT_EQ(plot.written(), "");
    EXPECT_EQ(plot.scaling().scaleExponent, 0);
    // Both ranges -1..1: the axes along the bottom and left edges of the box.
    EXPECT_TRUE(horizontalLine(plot.screen(), 25, 68, 625));
    EXPECT_TRUE(verticalLine(plot.screen(), 68, 25, 195));
    EXPECT_EQ(litCount(plot.screen(), 73, 30, 620, 190), 0);
}

TEST(PlotScreen, ModeSwitchClearsAnEarlierPlot) {
    PlotRun plot(1, {{100.0f, 1.0f}, {300.0f, 3.0f}});
    plot.plot();
    plot.table->point[1].value[2] = 3.0f;
    plot.table->point[2].value[2] = 1.0f;
    plot.run.plotColumn = 2;
    plot.plot();
    // 1..3 maps onto py = trunc(-59 + 85 y): the first curve rose to (625, 196), the
    // second falls to (625, 26) and the first is gone.
    EXPECT_EQ(readPixel(plot.screen(), 625, 26), 1);
    EXPECT_EQ(readPixel(plot.screen(), 625, 196), 0);
}

}  // namespace
}  // namespace kelmora
