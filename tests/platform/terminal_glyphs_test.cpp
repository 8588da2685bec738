// The characters of a terminal cell of 2 by 4 dots: braille bits and bytes, and the ASCII
// character that stands in for a braille cell where the terminal has no UTF-8.
#include "platform/terminal_glyphs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelmora {
namespace {

TEST(BrailleGlyphs, OneBitADotFromU2800) {
    EXPECT_EQ(brailleGlyph(0), "\u2800");
    EXPECT_EQ(brailleGlyph(0xFF), "\u28FF");
    EXPECT_EQ(brailleBit(0, 0), 0x01);        // dot 1
    EXPECT_EQ(brailleBit(0, 2), 0x04);        // dot 3
    EXPECT_EQ(brailleBit(1, 0), 0x08);        // dot 4
    EXPECT_EQ(brailleBit(0, 3), 0x40);        // dot 7
    EXPECT_EQ(brailleBit(1, 3), 0x80);        // dot 8
    EXPECT_EQ(brailleGlyph(0x47), "\u2847");  // the left column
}

TEST(Utf8Bytes, TakeOneToFourBytesByTheCodePoint) {
    const std::vector<std::pair<char32_t, std::string>> cases = {{U'a', "a"},
                                                                 {0x7F, "\x7f"},
                                                                 {0xE9, "\xc3\xa9"},
                                                                 {0x7FF, "\xdf\xbf"},
                                                                 {0x800, "\xe0\xa0\x80"},
                                                                 {0xFFFF, "\xef\xbf\xbf"},
                                                                 {0x1F600, "\xf0\x9f\x98\x80"}};
    for (const auto& [codePoint, bytes] : cases) {
        EXPECT_EQ(utf8Bytes(codePoint), bytes) << std::hex << uint32_t(codePoint);
    }
}

TEST(AsciiCell, TheShapeOfTheDotsChoosesTheCharacter) {
    // Bit k is braille dot k + 1: left column 0x01 0x02 0x04 0x40 from the top, right
    // column 0x08 0x10 0x20 0x80.
    struct Case {
        int dots;
        char shown;
        const char* shape;
    };
    const Case cases[] = {
        {0x00, ' ', "nothing"},
        {0x02 | 0x10, '-', "a horizontal line"},
        {0x01 | 0x08, '-', "a horizontal line at the top"},
        {0x40 | 0x80, '_', "a horizontal line at the bottom"},
        {0x01 | 0x02 | 0x04 | 0x40, '|', "a vertical line"},
        {0x08 | 0x10 | 0x20, '|', "a vertical line, right"},
        {0x04 | 0x40 | 0x08 | 0x10, '/', "rising to the right"},
        {0x01 | 0x02 | 0x20 | 0x80, '\\', "falling to the right"},
        {0x40 | 0x10 | 0x08, '/', "a steep rise"},
        {0x01 | 0x02 | 0x04 | 0x40 | 0x10, '+', "a vertical line with a stub"},
        {0x10 | 0x20 | 0x80 | 0x40, '+', "an axis tick standing on the axis"},
        {0x01 | 0x02 | 0x04 | 0x08 | 0x10 | 0x20, '|', "a vertical line on the middle"},
        {0xFF, '#', "everything"},
        {0x01, '\'', "a dot at the top"},
        {0x80, '.', "a dot at the bottom"},
        {0x02 | 0x04, ':', "a short vertical stroke"},
        {0x40, '.', "a dot at the bottom, left"},
        {0x01 | 0x40 | 0x10 | 0x20, '+', "bowed: top and bottom left, the middle right"},
        {0x7F, '#', "seven dots"},
        {0x3F, '|', "six dots: a thick vertical line"},
    };
    for (const Case& c : cases) EXPECT_EQ(asciiCell(c.dots), c.shown) << c.shape;
}

}  // namespace
}  // namespace kelmora
