// Lines, text at a pixel position, number labels and curves on the graphics screen.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "plot/plot_drawing.hpp"
#include "support/glyph_probe.hpp"

namespace kelmora {
namespace {

using testing::cellShows;
using testing::litCount;
using testing::pictureOf;
using testing::rowShows;

using Pixels = std::set<std::pair<int, int>>;

// Both corners are included. Comparing the returned set with an expected one catches a stray pixel
// inside the rectangle as well as a missing one, whatever order they were drawn in; pixels outside
// the rectangle go unnoticed.
Pixels litPixels(const GraphicsScreen& screen, int x0, int y0, int x1, int y1) {
    Pixels pixels;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (readPixel(screen, x, y)) pixels.insert({x, y});
        }
    }
    return pixels;
}

// GoogleTest builds a new fixture for each test, so nothing drawn in one test reaches the next.
// The reference is bound to what the pointer owns, so `owned` has to be declared before `screen`:
// members are initialised in order of declaration.
struct Drawing : ::testing::Test {
    std::unique_ptr<GraphicsScreen> owned = std::make_unique<GraphicsScreen>();
    GraphicsScreen& screen = *owned;
};

// With a slope of 1/3 the exact height is never halfway between two rows (x = 2 gives 0.67, so row
// 1; x = 4 gives 1.33, so row 1). No tie has to be broken, and both directions must light the same
// pixels.
TEST_F(Drawing, LineTakesOnePixelPerStepAndBothEnds) {
    // y = x/3 rounded to the nearest pixel, either way round.
    const Pixels expected = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
    drawLine(screen, 0, 0, 6, 2, 1);
    EXPECT_EQ(litPixels(screen, 0, 0, 10, 10), expected);
    // Without this, pixels left from the first line would hide any that the reversed line fails to
    // draw.
    clearGraphics(screen);
    drawLine(screen, 6, 2, 0, 0, 1);
    EXPECT_EQ(litPixels(screen, 0, 0, 10, 10), expected);
}

TEST_F(Drawing, StraightLinesAndSinglePixels) {
    drawLine(screen, 10, 5, 10, 9, 3);
    EXPECT_EQ(litPixels(screen, 0, 0, 20, 20),
              (Pixels{{10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}}));
    clearGraphics(screen);
    // Equal ends still light one pixel.
    drawLine(screen, 4, 4, 4, 4, 3);
    EXPECT_EQ(litPixels(screen, 0, 0, 20, 20), (Pixels{{4, 4}}));
    clearGraphics(screen);
    drawLine(screen, 12, 3, 8, 3, 3);
    EXPECT_EQ(litCount(screen, 8, 3, 12, 3), 5);
}

TEST_F(Drawing, LineInDarkColourErases) {
    drawLine(screen, 0, 0, 20, 0, 3);
    drawLine(screen, 5, 0, 9, 0, 0);
    // Both ends are erased too: 21 lit pixels less the 5 from x = 5 to 9 leave 16.
    EXPECT_EQ(litCount(screen, 0, 0, 20, 0), 16);
}

TEST_F(Drawing, LineLeavingTheScreenDrawsItsVisiblePart) {
    drawLine(screen, -10, 5, 9, 5, 1);
    // The diagonal leaves the screen after (639, 199), its tenth pixel. If coordinates wrapped,
    // (640, 200) would come out in the rows near 0, which the last check needs dark.
    drawLine(screen, 630, 190, 650, 210, 1);
    EXPECT_EQ(litCount(screen, 0, 5, 9, 5), 10);
    EXPECT_EQ(litCount(screen, 630, 190, 639, 199), 10);
    EXPECT_EQ(litCount(screen, 0, 0, 639, 4), 0);  // nothing wrapped round
}

// The last argument sets the direction: 0 moves each character 8 pixels right, 5 moves it 8 up and
// -1, in the next test, 8 down. Rows count upwards from the bottom of the screen.
TEST_F(Drawing, TextRunsRightDownOrUp) {
    drawTextAt(screen, 3, "abc", 3, 100, 50, 0);
    EXPECT_TRUE(rowShows(screen, 100, 50, "abc"));
    drawTextAt(screen, 2, "de", 3, 300, 50, 5);
    EXPECT_TRUE(cellShows(screen, 300, 50, 'd'));
    EXPECT_TRUE(cellShows(screen, 300, 58, 'e'));
}

TEST_F(Drawing, VerticalHeadingStandsAtTheLeftEdgeFrom190Down) {
    drawTextAt(screen, 8, "Z/Ohm  X", 3, 0, 190, -1);
    const char expected[] = "Z/Ohm  X";
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(cellShows(screen, 0, 190 - 8 * k, expected[k])) << "character " << k;
    }
    EXPECT_EQ(litCount(screen, 8, 0, 639, 199), 0);  // nothing right of x = 7
    // The eighth cell starts at 190 - 8 * 7 = 134, so rows 0 to 133 must be dark.
    EXPECT_EQ(litCount(screen, 0, 0, 7, 133), 0);    // nothing below the eighth cell
}

TEST_F(Drawing, TextDrawsOnlyCountCharactersAndErasesUnderItsCells) {
    // Lights a block 40 pixels wide and 8 high, the room all five characters would take. The two
    // that are drawn cover x = 0 to 15, and the other 24 columns must stay fully lit.
    for (int x = 0; x < 40; ++x) drawLine(screen, x, 0, x, 7, 1);
    drawTextAt(screen, 2, "F/xyz", 3, 0, 0, 0);
    EXPECT_TRUE(rowShows(screen, 0, 0, "F/"));
    EXPECT_EQ(litCount(screen, 16, 0, 39, 7), 24 * 8);  // the rest of the text is not drawn
}

// Label cells: each string holds one character per cell from the first cell, a blank
// meaning that nothing is drawn there.
TEST_F(Drawing, NumberLabelsAreCutNotRounded) {
    // For a positive value the units digit falls in cell 4 and the point in cell 5, however many
    // digits come before; a minus sign takes a cell of its own and moves the units digit and all
    // after it one cell right.
    struct Case {
        float value;
        int decimals;
        const char* cells;
    };
    const Case cases[] = {
        {-5.25f, 1, "    -5.2"},  // the minus where +5.25 would show its 5
        {5.25f, 1, "    5.2"},       {0.05f, 1, "    0.0"},  // below 1: the units zero is drawn
        {12345.6f, 1, "12345.5"},                            // held as 12345.5996
        {1234.5f, 1, " 1234.5"},     {0.7f, 1, "    0.6"},   // held as 0.69999999
        {-0.5f, 1, "    -0.5"},      {10.0f, 0, "   10."},  // no decimals: the point is still drawn
        {1.25f, 3, "    1.250"},     {1.25f, 5, "    1.250"},  // at most three decimals
        {-1000.0f, 1, " -1000.0"},   {99999.99f, 1, "99999.9"},
        {250000.0f, 1, "99999.9"},  // beyond the limit: 99999.99 shown
        {-250000.0f, 1, "-99999.9"},
    };
    for (const Case& c : cases) {
        clearGraphics(screen);
        drawNumberLabel(screen, 80, 40, c.value, c.decimals);
        const std::string cells = c.cells;
        for (size_t k = 0; k < cells.size(); ++k) {
            const int x = 80 + 8 * int(k);
            if (cells[k] == ' ') {
                EXPECT_EQ(litCount(screen, x, 40, x + 7, 47), 0) << c.value << " cell " << k;
            } else {
                EXPECT_TRUE(cellShows(screen, x, 40, cells[k]))
                    << c.value << " cell " << k << "\n"
                    << pictureOf(screen, 80, 40, 160, 47);
            }
        }
        // For "    5.2", seven cells long, this is 80 + 56 = 136; from there to the right edge
        // nothing may be lit.
        const int end = 80 + 8 * int(cells.size());
        EXPECT_EQ(litCount(screen, end, 40, 639, 47), 0) << c.value << ": cells beyond the label";
    }
}

TEST_F(Drawing, BlankLabelCellsLeaveWhatIsThere) {
    // The line runs on to x = 119, so its last eight pixels lie in the cell of the digit 1, which
    // is drawn over, while the 32 before it must survive.
    drawLine(screen, 80, 44, 119, 44, 1);  // under the four leading cells
    drawNumberLabel(screen, 80, 40, 1.5f, 1);
    EXPECT_EQ(litCount(screen, 80, 44, 111, 44), 32);
    EXPECT_TRUE(rowShows(screen, 112, 40, "1.5"));
}

// A window that maps world x and y onto pixels one to one from (68, 25).
PlotWindow unitWindow() {
    // A pixel is the world value times the scale plus the offset, so world (100, 100) lands on
    // (168, 125).
    PlotWindow window;
    window.xscale = 1.0f;
    window.xoffset = 68.0f;
    window.yscale = 1.0f;
    window.yoffset = 25.0f;
    return window;
}

TEST_F(Drawing, CurveJoinsThePointsInArrayOrder) {
    const PlotWindow window = unitWindow();
    CurveStyle style;
    setCurveStyle(style, 0, 1, NO_MARKER, 1);
    const float xs[] = {300.0f, 100.0f, 200.0f};
    const float ys[] = {0.0f, 100.0f, 0.0f};
    drawCurve(screen, window, style, 1, 3, xs, ys);
    // 300 -> 100 and 100 -> 200: both diagonal; the pixels between 200 and 300 at the
    // bottom, which a sorted curve would join, stay dark.
    EXPECT_EQ(readPixel(screen, 368, 25), 1);
    EXPECT_EQ(readPixel(screen, 168, 125), 1);
    EXPECT_EQ(readPixel(screen, 268, 25), 1);
    EXPECT_EQ(readPixel(screen, 268, 75), 1);  // middle of 300 -> 100
    EXPECT_EQ(readPixel(screen, 218, 75), 1);  // middle of 100 -> 200
    // At x = 367 the first segment's exact height is 25.5, so this holds only because that tie
    // goes up to row 26.
    EXPECT_EQ(litCount(screen, 269, 25, 367, 25), 0);
    // One pixel per column gives 201 and 101, with the shared corner (168, 125) counted once. At x
    // = 169 the first segment is at 124.5 and goes to row 125; in row 124 it would meet the second
    // segment and the total would be one less.
    EXPECT_EQ(litCount(screen, 0, 0, 639, 199), 201 + 101 - 1);
}

TEST_F(Drawing, CurveMarkers) {
    const PlotWindow window = unitWindow();
    const float xs[] = {50.0f, 150.0f};
    const float ys[] = {50.0f, 50.0f};
    CurveStyle style;
    setCurveStyle(style, 0, 3, PLUS_MARKER, 3);
    // The 0 leaves the points unjoined, where the curve test passes 1. Only two plus signs of five
    // pixels remain, centred on (118, 75) and (218, 75).
    drawCurve(screen, window, style, 0, 2, xs, ys);
    EXPECT_EQ(litPixels(screen, 0, 0, 639, 199), (Pixels{{117, 75},
                                                         {118, 75},
                                                         {119, 75},
                                                         {118, 74},
                                                         {118, 76},
                                                         {217, 75},
                                                         {218, 75},
                                                         {219, 75},
                                                         {218, 74},
                                                         {218, 76}}));
    // The casts give the list a single element type, which a braced list in a range-for needs.
    // Marker numbers 0 and 5 draw nothing, just like NO_MARKER.
    for (int16_t marker : {NO_MARKER, int16_t(0), int16_t(5)}) {
        clearGraphics(screen);
        setCurveStyle(style, 0, 3, marker, 3);
        drawCurve(screen, window, style, 0, 2, xs, ys);
        EXPECT_EQ(litCount(screen, 0, 0, 639, 199), 0) << marker;
    }
}

// Joining is on, but one point makes no segment. drawLine with equal ends would light a pixel, so
// the curve must not draw a line from the point to itself.
TEST_F(Drawing, SinglePointWithoutMarkerDrawsNothing) {
    const PlotWindow window = unitWindow();
    CurveStyle style;
    setCurveStyle(style, 0, 1, NO_MARKER, 1);
    const float xs[] = {10.0f};
    const float ys[] = {10.0f};
    drawCurve(screen, window, style, 1, 1, xs, ys);
    EXPECT_EQ(litCount(screen, 0, 0, 639, 199), 0);
}

}  // namespace
}  // namespace kelmora
