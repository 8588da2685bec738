// Axes: the axis line, the tick walk from the crossing point outwards, and tick labels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plot/plot_drawing.hpp"
#include "plot_fixture.hpp"

namespace kelmora {
namespace {

using testing::cellShows;
using testing::litCount;
using testing::PlotDesk;
using testing::rowShows;

// Pixel columns along a horizontal axis at `axisY` whose tick (4 pixels above, or below
// for `down`) is drawn.
std::vector<int> tickColumns(const GraphicsScreen& screen, int axisY, bool down = false) {
    std::vector<int> columns;
    const int sign = down ? -1 : 1;
    for (int x = 0; x < 640; ++x) {
        bool tick = true;
        for (int k = 1; k <= 4; ++k) tick = tick && readPixel(screen, x, axisY + sign * k);
        if (tick) columns.push_back(x);
    }
    return columns;
}

struct Axes : ::testing::Test {
    PlotDesk desk;
    GraphicsScreen& screen = desk.graphics();
    PlotWindow& window = desk.plot->window;
    CurveStyle& style = desk.plot->style;

    // x 100..1000 onto 68..625, the axes crossing at (100, 0).
    void window100To1000() {
        int16_t iopt = 0;
        setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 100.0f, 1000.0f, 0.0f, 10.0f,
                      100.0f, 0.0f, iopt);
    }
};

TEST_F(Axes, XAxisFrom100To1000TicksEvery90ButNotAtTheOrigin) {
    window100To1000();
    drawXAxis(screen, window, 100.0f, 1000.0f, 90.0f, 0, 1, 1);
    // px(v) = trunc(6 + v * 557/900): the ten ticks 190, 280, ..., 1000.
    const std::vector<int> expected = {123, 179, 234, 290, 346, 402, 457, 513, 569, 624};
    EXPECT_EQ(tickColumns(screen, 25), expected);
    // The axis line runs from px(100) = 67 to px(1000) = 624 at py(0) = 25.
    EXPECT_EQ(litCount(screen, 67, 25, 624, 25), 624 - 67 + 1);
    EXPECT_EQ(readPixel(screen, 66, 25), 0);
    EXPECT_EQ(readPixel(screen, 625, 25), 0);
    // Ticks are 4 pixels long.
    EXPECT_EQ(readPixel(screen, 123, 30), 0);
    // Labels: first cell 48 pixels left of the tick, 12 below the axis; the first decimal
    // under the tick.
    EXPECT_TRUE(rowShows(screen, 123 - 32, 13, "190.0"));
    EXPECT_TRUE(rowShows(screen, 624 - 40, 13, "1000.0"));
    EXPECT_TRUE(rowShows(screen, 457 - 32, 13, "730.0"));
    EXPECT_EQ(litCount(screen, 0, 13, 75, 20), 0);  // nothing for the origin at 67
}

TEST_F(Axes, NegativeStepPointsTicksDownAndPutsLabelsAbove) {
    window100To1000();
    drawXAxis(screen, window, 100.0f, 1000.0f, -450.0f, 0, 1, 1);
    EXPECT_EQ(tickColumns(screen, 25, true), (std::vector<int>{346, 624}));
    EXPECT_EQ(litCount(screen, 0, 26, 639, 28), 0);  // nothing above the axis but labels
    EXPECT_TRUE(rowShows(screen, 346 - 32, 29, "550.0"));
}

TEST_F(Axes, ZeroStepDrawsTheAxisAlone) {
    window100To1000();
    drawXAxis(screen, window, 100.0f, 1000.0f, 0.0f, 0, 1, 1);
    EXPECT_EQ(litCount(screen, 0, 0, 639, 199), 624 - 67 + 1);
}

TEST_F(Axes, WithoutLabelsOnlyTicks) {
    window100To1000();
    drawXAxis(screen, window, 100.0f, 1000.0f, 90.0f, 0, 0, 1);
    EXPECT_EQ(litCount(screen, 0, 0, 639, 199), 624 - 67 + 1 + 10 * 4);
}

TEST_F(Axes, OriginInsideTheRangeWalksBothWays) {
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 557.0f, 0.0f, 170.0f, 300.0f,
                  0.0f, iopt);
    drawXAxis(screen, window, 0.0f, 557.0f, 100.0f, 0, 0, 1);
    EXPECT_EQ(tickColumns(screen, 25), (std::vector<int>{68, 168, 268, 468, 568}));
}

TEST_F(Axes, MinorTicksAreTwoPixelsLong) {
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 557.0f, 0.0f, 170.0f, 0.0f,
                  0.0f, iopt);
    drawXAxis(screen, window, 0.0f, 557.0f, 200.0f, 1, 0, 1);
    EXPECT_EQ(tickColumns(screen, 25), (std::vector<int>{268, 468}));
    EXPECT_EQ(litCount(screen, 168, 26, 168, 29), 2);  // a minor tick halfway
    EXPECT_EQ(litCount(screen, 368, 26, 368, 29), 2);
}

TEST_F(Axes, YAxisTicksPointRightWithLabelsCentredLeftOfTheAxis) {
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 557.0f, 0.0f, 170.0f, 0.0f,
                  0.0f, iopt);
    drawYAxis(screen, window, 0.0f, 170.0f, 85.0f, 0, 1, 1);
    EXPECT_EQ(litCount(screen, 68, 25, 68, 195), 171);  // the axis line at px(0) = 68
    for (int y : {110, 195}) {
        EXPECT_EQ(litCount(screen, 69, y, 72, y), 4) << y;
        EXPECT_EQ(readPixel(screen, 73, y), 0) << y;
    }
    // The label's first cell 68 pixels left of the axis, its row 4 below the tick.
    EXPECT_TRUE(rowShows(screen, 68 - 68 + 24, 106, "85.0"));
    EXPECT_TRUE(rowShows(screen, 68 - 68 + 16, 191, "170.0"));
}

TEST_F(Axes, YAxisWithNegativeStepPutsLabelsRightOfTheAxis) {
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 557.0f, 0.0f, 170.0f, 0.0f,
                  0.0f, iopt);
    drawYAxis(screen, window, 0.0f, 170.0f, -85.0f, 0, 1, 1);
    EXPECT_EQ(litCount(screen, 64, 110, 67, 110), 4);     // the tick points left
    EXPECT_TRUE(rowShows(screen, 72 + 24, 106, "85.0"));  // from pxA + 4
}

TEST_F(Axes, TickWalkEndsWhenTheStepNoLongerMovesTheValue) {
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 1e6f, 2e6f, 0.0f, 1.0f, 1e6f, 0.0f,
                  iopt);
    drawXAxis(screen, window, 1e6f, 2e6f, 1e-3f, 0, 1, 1);  // 1e6 + 1e-3 is 1e6
    // The walk ended; the axis runs from px(1e6) = 69 to px(2e6) = 626 (offset -488).
    EXPECT_EQ(litCount(screen, 0, 25, 639, 25), 626 - 69 + 1);
}

}  // namespace
}  // namespace kelmora
