// The graphics screen model: bottom-up pixels, colours, glyphs, scrolling, and the font.
#include "platform/graphics_screen.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/font8x8.hpp"
#include "support/glyph_probe.hpp"

namespace kelmora {
namespace {

using testing::cellShows;
using testing::litCount;

// Within a stored byte the leftmost pixel is the highest bit: x = 3 is bit 7 - 3 = 4, so 0x10, and
// x = 639 is the last bit of its line's last byte, so 0x01.
TEST(GraphicsScreen, PixelLinesAreCountedFromTheBottom) {
    auto screen = std::make_unique<GraphicsScreen>();
    setPixel(*screen, 3, 0, 1);      // bottom line: stored last
    setPixel(*screen, 639, 199, 1);  // top line, right edge: stored first
    EXPECT_EQ(screen->lit[size_t(199 * GRAPHICS_LINE_BYTES)], 0x10);
    EXPECT_EQ(screen->lit[size_t(GRAPHICS_LINE_BYTES - 1)], 0x01);
    EXPECT_EQ(readPixel(*screen, 3, 0), 1);
    EXPECT_EQ(readPixel(*screen, 3, 199), 0);
    EXPECT_EQ(litCount(*screen, 0, 0, 639, 199), 2);
}

TEST(GraphicsScreen, ColourWithLowestBitSetLights) {
    struct Case {
        int colour;
        int expected;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 1}, Case{-1, 1}}) {
        auto screen = std::make_unique<GraphicsScreen>();
        // The pixel is lit first, so an expected 0 proves that an even colour such as 2 darkens
        // it, not merely that it leaves it alone.
        setPixel(*screen, 10, 10, 1);
        setPixel(*screen, 10, 10, c.colour);
        EXPECT_EQ(readPixel(*screen, 10, 10), c.expected) << "colour " << c.colour;
    }
}

TEST(GraphicsScreen, PixelsOutsideTheScreenAreIgnored) {
    auto screen = std::make_unique<GraphicsScreen>();
    // One step past each of the four edges, then a pair at the limits of 16 bits.
    for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 200}, {-32768, 32767}}) {
        setPixel(*screen, x, y, 1);
        EXPECT_EQ(readPixel(*screen, x, y), 0);
    }
    // A write that slipped past the bounds check could light a pixel elsewhere, such as x = 640
    // landing at the start of a neighbouring line, so the whole screen is counted.
    EXPECT_EQ(litCount(*screen, 0, 0, 639, 199), 0);
}

TEST(GraphicsScreen, GlyphIsOpaqueAndStandsOnItsLowerLeftCorner) {
    auto screen = std::make_unique<GraphicsScreen>();
    // A fully lit background shows both halves of the rule: the glyph's dark pixels must be
    // cleared, and the pixels around the cell must stay lit.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) setPixel(*screen, x, y, 1);
    }
    // The cell covers x 9 to 16 and y 5 to 12. As 9 is not a multiple of 8, each glyph row is
    // split over two stored bytes.
    drawGlyph(*screen, 9, 5, 'A', 3);
    EXPECT_TRUE(cellShows(*screen, 9, 5, 'A')) << testing::pictureOf(*screen, 0, 0, 29, 29);
    // Just outside the cell nothing changed.
    EXPECT_EQ(litCount(*screen, 8, 5, 8, 12), 8);
    EXPECT_EQ(litCount(*screen, 17, 5, 17, 12), 8);
    EXPECT_EQ(litCount(*screen, 9, 4, 16, 4), 8);
    EXPECT_EQ(litCount(*screen, 9, 13, 16, 13), 8);
}

TEST(GraphicsScreen, DarkGlyphErasesItsCell) {
    auto screen = std::make_unique<GraphicsScreen>();
    drawGlyph(*screen, 0, 0, 'W', 3);
    drawGlyph(*screen, 0, 0, 'W', 0);
    EXPECT_EQ(litCount(*screen, 0, 0, 7, 7), 0);
}

TEST(GraphicsScreen, GlyphAtTheEdgeIsCutNotWrapped) {
    auto screen = std::make_unique<GraphicsScreen>();
    // Only the 4 by 4 corner at x 636 to 639 and y 196 to 199 is on the screen; for the next glyph
    // it is x and y 0 to 3.
    drawGlyph(*screen, 636, 196, 'M', 3);
    drawGlyph(*screen, -4, -4, 'M', 3);
    EXPECT_GT(litCount(*screen, 636, 196, 639, 199), 0);
    EXPECT_EQ(litCount(*screen, 0, 196, 3, 199), 0);  // no wrap to the left edge
    EXPECT_EQ(litCount(*screen, 636, 0, 639, 3), 0);
}

TEST(GraphicsScreen, ScrollMovesPixelsAndGlyphsUp) {
    auto screen = std::make_unique<GraphicsScreen>();
    setPixel(*screen, 5, 0, 1);
    setPixel(*screen, 5, 195, 1);
    drawGlyph(*screen, 0, 8, 'B', 3);
    drawGlyph(*screen, 16, 192, 'C', 3);
    // Everything rises by 8 lines: the pixel at 195 would reach 203 and is lost, as is the glyph
    // at 192, while the one at 8 arrives at 16.
    scrollGraphicsUp(*screen, 8);
    EXPECT_EQ(readPixel(*screen, 5, 8), 1);
    EXPECT_EQ(readPixel(*screen, 5, 0), 0);
    EXPECT_TRUE(cellShows(*screen, 0, 16, 'B'));
    EXPECT_EQ(litCount(*screen, 0, 0, 639, 7), 0);
    // The top row left the screen: its glyph is forgotten, the other moved.
    ASSERT_EQ(screen->cellCount, 1);
    EXPECT_EQ(screen->cells[0].c, 'B');
    EXPECT_EQ(screen->cells[0].y, 16);
}

TEST(GraphicsScreen, ClearDarkensEverything) {
    auto screen = std::make_unique<GraphicsScreen>();
    drawGlyph(*screen, 100, 100, 'Q', 3);
    setPixel(*screen, 1, 1, 1);
    clearGraphics(*screen);
    EXPECT_EQ(litCount(*screen, 0, 0, 639, 199), 0);
    // Drawn glyphs are remembered beside their pixels, so clearing has to empty both.
    EXPECT_EQ(screen->cellCount, 0);
}

TEST(GraphicsScreen, GlyphAtTheSamePlaceReplacesTheRememberedOne) {
    auto screen = std::make_unique<GraphicsScreen>();
    drawGlyph(*screen, 8, 8, 'a', 3);
    drawGlyph(*screen, 16, 8, 'b', 3);
    drawGlyph(*screen, 8, 8, 'c', 3);
    ASSERT_EQ(screen->cellCount, 2);
    // The old entry for the place is dropped and the new one goes to the end, so 'b' moves to the
    // front.
    EXPECT_EQ(screen->cells[0].c, 'b');
    EXPECT_EQ(screen->cells[1].c, 'c');
}

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
    std::set<GlyphRows> seen;
    // The space is left out because its glyph is blank.
    for (char c = '!'; c <= '~'; ++c) {
        const GlyphRows rows = glyphRows(c);
        int lit = 0;
        for (uint8_t row : rows) lit += __builtin_popcount(row);
        EXPECT_GT(lit, 0) << "'" << c << "' is blank";
        EXPECT_TRUE(seen.insert(rows).second) << "'" << c << "' repeats another glyph";
    }
}

TEST(Font, BlankAndUnprintableCharactersDrawNothing) {
    // The last one is negative where char is signed, so a glyph lookup has to cope with values
    // below zero too.
    for (char c : {' ', '\0', '\t', '\x7f', char(0xE9)}) {
        EXPECT_EQ(glyphRows(c), GlyphRows{}) << int(c);
    }
}

}  // namespace
}  // namespace kelmora
