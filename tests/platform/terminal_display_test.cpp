// The graphics screen on a terminal: braille cells for pixels, characters for glyphs, the
// bottom text row on the last line with the cursor in it.
#include "platform/terminal_display.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// The visible content of each terminal line of a rendering: the text after each
// "ESC [ line ; 1 H" up to the next escape (the final cursor move left out).
std::vector<std::string> shownLines(const std::string& rendering) {
    // The rendering ends with the cursor move into the last line and "show the cursor".
    const size_t show = rendering.rfind("\x1b[?25h");
    const std::string bytes = rendering.substr(0, rendering.rfind("\x1b[", show - 1));
    std::vector<std::string> lines;
    size_t at = 0;
    while ((at = bytes.find(";1H", at)) != std::string::npos) {
        at += 3;
        const size_t end = bytes.find('\x1b', at);
        lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return lines;
}

// U+2800 + dots in UTF-8.
std::string braille(int dots) {
    return {char(0xE2), char(0xA0 | (dots >> 6)), char(0x80 | (dots & 0x3F))};
}

struct Rendering : ::testing::Test {
    std::unique_ptr<GraphicsScreen> screen = std::make_unique<GraphicsScreen>();
    std::string out;
};

TEST_F(Rendering, FullSizeTerminalShowsTheGridCellForCell) {
    renderTerminalImage(*screen, {80, 25}, 0, out);
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);  // starts by clearing
    EXPECT_EQ(shownLines(out).size(), 25u);
}

TEST_F(Rendering, EachCellIsTwoByFourDots) {
    setPixel(*screen, 0, 199, 1);   // top left pixel: dot 1 of the first cell
    setPixel(*screen, 15, 192, 1);  // bottom right pixel of the second cell: dot 8
    setPixel(*screen, 4, 195, 1);   // right half, third quarter of the first cell: dot 6
    renderTerminalImage(*screen, {80, 25}, 0, out);
    const auto lines = shownLines(out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], braille(0x01 | 0x20) + braille(0x80));
}

TEST_F(Rendering, GlyphsAreShownAsCharacters) {
    for (int x = 0; x < 640; ++x) setPixel(*screen, x, 100, 1);  // a line through row 12
    drawGlyph(*screen, 8 * 3, 8 * 12, 'Z', 3);                   // over the line
    drawGlyph(*screen, 0, 0, 'O', 3);
    drawGlyph(*screen, 8, 0, 'k', 3);
    renderTerminalImage(*screen, {80, 25}, 2, out);
    const auto lines = shownLines(out);
    ASSERT_EQ(lines.size(), 25u);
    // Pixel line 100 is line 99 from the top: in text row 12, terminal line index 12, whose
    // pixel lines 96..103 give the dot rows two lines each; 99 is in the second: dots 2, 5.
    const std::string line = braille(0x02 | 0x10);
    EXPECT_EQ(lines[12].substr(0, 9), line + line + line);
    EXPECT_EQ(lines[12].substr(9, 1), "Z");
    EXPECT_EQ(lines[24], "Ok");
    EXPECT_EQ(out.substr(out.size() - 13), "\x1b[25;3H\x1b[?25h");
}

TEST_F(Rendering, LowTerminalSqueezesTheUpperRowsAndKeepsTheBottomRow) {
    drawGlyph(*screen, 0, 8 * 24, 'T', 3);  // top row
    drawGlyph(*screen, 0, 8 * 1, 'U', 3);   // the row above the bottom one
    drawGlyph(*screen, 0, 0, 'Q', 3);       // bottom row
    renderTerminalImage(*screen, {80, 13}, 1, out);
    const auto lines = shownLines(out);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "T");
    EXPECT_EQ(lines[11], "U");
    EXPECT_EQ(lines[12], "Q");
    EXPECT_EQ(out.substr(out.size() - 13), "\x1b[13;2H\x1b[?25h");
}

TEST_F(Rendering, WideTerminalUsesEightyColumnsAndNarrowOneFewer) {
    drawGlyph(*screen, 632, 0, 'E', 3);  // last column of the grid
    renderTerminalImage(*screen, {200, 60}, 0, out);
    auto lines = shownLines(out);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[24], std::string(79, ' ') + "E");
    renderTerminalImage(*screen, {40, 25}, 0, out);
    lines = shownLines(out);
    EXPECT_EQ(lines[24], std::string(39, ' ') + "E");
}

TEST_F(Rendering, GlyphPixelsDoNotShowAsDotsBesideTheirCharacter) {
    drawGlyph(*screen, 4, 0, 'W', 3);  // straddles two cells; shown in the cell of its centre
    renderTerminalImage(*screen, {80, 25}, 0, out);
    EXPECT_EQ(shownLines(out)[24], " W");
}

}  // namespace
}  // namespace kelmora
