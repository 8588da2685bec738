// The window set-up: the mapping, its refusals with their console lines, and the style.
#include "plot/plot_window.hpp"

#include <gtest/gtest.h>

#include "plot_fixture.hpp"

namespace kelmora {
namespace {

using testing::PlotDesk;

// Checks how setPlotWindow turns a pixel box and two value ranges into a scale and an offset per
// axis, which mapX and mapY then apply to give pixel numbers. The tests that call it read the
// outcome in the window, in iopt, in the curve style or in the text gathered in desk.out. A window
// can be refused part-way, so some tests check which fields had already changed by then. The last
// test fills the window by hand and needs no console.
TEST(PlotWindow, MapsTheRangesOntoTheBox) {
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 557.0f, 0.0f, 170.0f, 0.0f,
                  0.0f, iopt);
    EXPECT_EQ(iopt, 0);
    EXPECT_EQ(window.xscale, 1.0f);
    EXPECT_EQ(window.xoffset, 68.0f);
    EXPECT_EQ(mapX(window, 0.0f), 68);
    EXPECT_EQ(mapX(window, 557.0f), 625);
    EXPECT_EQ(mapX(window, 10.9f), 78);  // cut toward zero
    EXPECT_EQ(mapY(window, 0.0f), 25);
    EXPECT_EQ(mapY(window, 170.0f), 195);
    EXPECT_EQ(desk.out.str(), "");  // an accepted window writes nothing
}

TEST(PlotWindow, OffsetIsRoundedToAWholePixel) {
    // xscale = 557/900; icol1 - xscale*100 + 0.5 = 6.61..., cut to 6.
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 100.0f, 1000.0f, -1.0f, 1.0f,
                  100.0f, -1.0f, iopt);
    EXPECT_EQ(window.xoffset, 6.0f);
    // With the offset cut to 6, the ends give 61.89 + 6 = 67.89 and 618.89 + 6 = 624.89, cut to 67
    // and 624: each falls one pixel short of the box.
    EXPECT_EQ(mapX(window, 100.0f), 67);  // the range end lands beside the box edge
    EXPECT_EQ(mapX(window, 1000.0f), 624);
    EXPECT_EQ(window.yoffset, 110.0f);  // 25 + 85 + 0.5, cut
}

TEST(PlotWindow, ReversedRangeGivesANegativeScale) {
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 557.0f, 0.0f, 0.0f, 170.0f, 0.0f,
                  0.0f, iopt);
    EXPECT_EQ(iopt, 0);
    // Descending ends are accepted: the scale is 557/(0 - 557) = -1 and the offset 68 + 557 + 0.5,
    // cut to 625, so 557 maps to 625 - 557 = 68.
    EXPECT_EQ(window.xscale, -1.0f);
    EXPECT_EQ(mapX(window, 557.0f), 68);
    EXPECT_EQ(mapX(window, 0.0f), 625);
}

TEST(PlotWindow, EqualXRangeWritesThreeLinesAndKeepsBothScales) {
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 557.0f, 0.0f, 170.0f, 0.0f,
                  0.0f, iopt);
    // Taken while the window holds the scales 1 and the offsets 68 and 25, which the refused call
    // must leave alone.
    const PlotWindow before = window;
    // The y range is empty as well, but it is not looked at.
    setPlotWindow(desk.console, window, style, 10, 20, 30, 40, 100.0f, 100.0f, 5.0f, 5.0f, 7.0f,
                  8.0f, iopt);
    EXPECT_EQ(iopt, WINDOW_REFUSED);
    EXPECT_EQ(desk.out.str(),
              "xmin=    .100000E+03\r\n"
              "xmax=    .100000E+03\r\n"
              "xmin can not equal xmax");
    EXPECT_EQ(window.xscale, before.xscale);
    EXPECT_EQ(window.xoffset, before.xoffset);
    EXPECT_EQ(window.yscale, before.yscale);
    EXPECT_EQ(window.yoffset, before.yoffset);
    // The box and the crossing point are stored all the same.
    EXPECT_EQ(window.icol1, 10);
    EXPECT_EQ(window.irow2, 40);
    EXPECT_EQ(window.xorg, 7.0f);
    EXPECT_EQ(window.yorg, 8.0f);
}

TEST(PlotWindow, EqualYRangeWritesFourLinesAndTakesTheNewXScale) {
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 557.0f, 0.0f, 170.0f, 0.0f,
                  0.0f, iopt);
    // The x axis is settled first: 557/5.57 = 100 is stored before the equal y ends are found, so
    // the window is left with a new x mapping and the first call's y mapping.
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 5.57f, -5.0f, -5.0f, 0.0f,
                  -5.0f, iopt);
    EXPECT_EQ(iopt, WINDOW_REFUSED);
    // The first line shows the 0 that iopt held on entry, not the refusal code it carries after
    // the call.
    EXPECT_EQ(desk.out.str(),
              "for iopt =    0\r\n"
              "ymin =  -.500000E+01\r\n"
              "can not equal \r\n"
              "ymax =  -.500000E+01");
    EXPECT_FLOAT_EQ(window.xscale, 100.0f);  // the new x scale
    EXPECT_EQ(window.yscale, 1.0f);          // the old y scale
    EXPECT_EQ(window.yoffset, 25.0f);
}

TEST(PlotWindow, MessagesFollowAnOpenLineOnTheirOwnLines) {
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    int16_t iopt = 0;
    // The line stays open: its \r\n is written only when the next line starts. The last message
    // line is left open in the same way, so the expected text has no \r\n at its end.
    showLine(desk.console, " open");
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, -2.0f, -2.0f, 0.0f, 1.0f, 0.0f,
                  0.0f, iopt);
    EXPECT_EQ(desk.out.str(),
              "open\r\n"
              "xmin=   -.200000E+01\r\n"
              "xmax=   -.200000E+01\r\n"
              "xmin can not equal xmax");
}

TEST(PlotWindow, BoxWithoutWidthIsRefusedWithoutLines) {
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    int16_t iopt = 0;
    // Both ranges are valid, but 0 pixels over a range of 1 give xscale 0, which is stored
    // although the window is refused. With no text written, iopt is what tells the caller.
    setPlotWindow(desk.console, window, style, 68, 68, 25, 195, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                  iopt);
    EXPECT_EQ(iopt, WINDOW_REFUSED);
    EXPECT_EQ(window.xscale, 0.0f);
    EXPECT_EQ(desk.out.str(), "");
}

TEST(PlotWindow, SetUpResetsTheCurveStyle) {
    PlotDesk desk;
    PlotWindow window;
    CurveStyle style;
    // Moves the style away from the set-up's values; otherwise the checks below could pass without
    // any reset.
    setCurveStyle(style, 1, 1, NO_MARKER, 1);
    EXPECT_EQ(style.marker, NO_MARKER);
    int16_t iopt = 0;
    setPlotWindow(desk.console, window, style, 68, 625, 25, 195, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                  iopt);  // even when refused
    EXPECT_EQ(style.lineMode, 0);
    EXPECT_EQ(style.colour, 3);
    EXPECT_EQ(style.marker, PLUS_MARKER);
    EXPECT_EQ(style.markerColour, 3);
}

TEST(PlotWindow, MappingOfWildValuesStaysWithinSixteenBits) {
    PlotWindow window;
    // 1e30 * 1e10 overflows float to infinity. Converting that, or the NaN below, straight to a
    // 16-bit integer is undefined in C++, so the mapping has to limit the value first; NaN ends at
    // the lower limit.
    window.xscale = 1e30f;
    EXPECT_EQ(mapX(window, 1e10f), 32767);
    EXPECT_EQ(mapX(window, -1e10f), -32768);
    window.yscale = 0.0f;
    window.yoffset = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(mapY(window, 1.0f), -32768);
}

}  // namespace
}  // namespace kelmora
