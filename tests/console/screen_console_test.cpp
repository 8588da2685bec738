// Console text on the graphics screen: drawn at the cursor in the 8 by 8 font, the cursor
// moved as on a text screen; and what reaches standard output.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "console/console.hpp"
#include "platform/screen.hpp"
#include "support/glyph_probe.hpp"

namespace kelmora {
namespace {

using testing::cellShows;
using testing::litCount;
using testing::rowShows;

// Text row r of the grid starts at pixel line 8r.
constexpr int rowY(int row) { return 8 * row; }

struct GraphicsConsole : ::testing::Test {
    std::unique_ptr<Screen> owned = std::make_unique<Screen>();
    Screen& screen = *owned;
    void SetUp() override { setVideoMode(screen, GRAPHICS_MODE); }
};

TEST_F(GraphicsConsole, ModeSwitchClearsAndHomesTheCursor) {
    setPixel(screen.graphics, 300, 100, 1);
    setTextCursor(screen, 12, 3);
    setVideoMode(screen, GRAPHICS_MODE);
    EXPECT_EQ(litCount(screen.graphics, 0, 0, 639, 199), 0);
    EXPECT_EQ(screen.cursorColumn, 0);
    EXPECT_EQ(screen.cursorRow, 24);
    setPixel(screen.graphics, 300, 100, 1);
    setVideoMode(screen, TEXT_MODE);  // the text switch clears the graphics screen too
    EXPECT_EQ(litCount(screen.graphics, 0, 0, 639, 199), 0);
    EXPECT_EQ(screen.cursorRow, 24);
}

TEST_F(GraphicsConsole, TextIsDrawnAtTheCursorAndAdvancesIt) {
    screenConsoleOutput(screen, "Hi!");
    EXPECT_TRUE(rowShows(screen.graphics, 0, rowY(24), "Hi!"));
    EXPECT_EQ(screen.cursorColumn, 3);
    EXPECT_EQ(screen.cursorRow, 24);
}

TEST_F(GraphicsConsole, CursorPlacedByColumnAndRowFromTheBottom) {
    setTextCursor(screen, 56, 24);
    screenConsoleOutput(screen, "D");
    EXPECT_TRUE(cellShows(screen.graphics, 448, 192, 'D'));
    setTextCursor(screen, 0, 0);
    screenConsoleOutput(screen, "R");
    EXPECT_TRUE(cellShows(screen.graphics, 0, 0, 'R'));
}

TEST_F(GraphicsConsole, ControlBytesMoveTheCursorAsOnATextScreen) {
    struct Case {
        const char* bytes;
        int column;
        int row;
    };
    const Case cases[] = {
        {"abc\r", 0, 24},        // CR: column 0
        {"abc\n", 3, 23},        // LF: one row down, same column
        {"abc\r\nd", 1, 23},     // CR LF then text
        {"ab\b", 1, 24},         // BS: one left
        {"\b", 0, 24},           // BS at column 0 stays
        {"ab\r\n\r\n\f", 0, 24}  // FF: home
    };
    for (const Case& c : cases) {
        setVideoMode(screen, GRAPHICS_MODE);
        screenConsoleOutput(screen, c.bytes);
        EXPECT_EQ(screen.cursorColumn, c.column) << c.bytes;
        EXPECT_EQ(screen.cursorRow, c.row) << c.bytes;
    }
}

TEST_F(GraphicsConsole, BackspaceAndOverwriteReplaceACell) {
    screenConsoleOutput(screen, "ab\bX");
    EXPECT_TRUE(rowShows(screen.graphics, 0, rowY(24), "aX"));
}

TEST_F(GraphicsConsole, FormFeedClearsTheScreen) {
    screenConsoleOutput(screen, "text\r\n\f");
    EXPECT_EQ(litCount(screen.graphics, 0, 0, 639, 199), 0);
}

TEST_F(GraphicsConsole, WrapsAfterColumn79) {
    std::string line(80, 'x');
    line += "y";
    screenConsoleOutput(screen, line);
    EXPECT_TRUE(cellShows(screen.graphics, 632, rowY(24), 'x'));
    EXPECT_TRUE(cellShows(screen.graphics, 0, rowY(23), 'y'));
    EXPECT_EQ(screen.cursorColumn, 1);
    EXPECT_EQ(screen.cursorRow, 23);
}

TEST_F(GraphicsConsole, LineFeedAtTheBottomRowScrollsUpOneRow) {
    setTextCursor(screen, 0, 1);
    screenConsoleOutput(screen, "top\r\nlow\r\nnew");
    EXPECT_EQ(screen.cursorRow, 0);
    EXPECT_TRUE(rowShows(screen.graphics, 0, rowY(2), "top"));
    EXPECT_TRUE(rowShows(screen.graphics, 0, rowY(1), "low"));
    EXPECT_TRUE(rowShows(screen.graphics, 0, rowY(0), "new"));
}

TEST_F(GraphicsConsole, CellsAreLitOnDark) {
    for (int y = 184; y < 200; ++y) {
        for (int x = 0; x < 16; ++x) setPixel(screen.graphics, x, y, 1);
    }
    screenConsoleOutput(screen, " .");
    EXPECT_EQ(litCount(screen.graphics, 0, 192, 7, 199), 0);  // the blank erased its cell
    EXPECT_TRUE(cellShows(screen.graphics, 8, 192, '.'));
    EXPECT_EQ(litCount(screen.graphics, 0, 184, 15, 191), 128);  // the row below untouched
}

TEST_F(GraphicsConsole, TextScreenIsNotDrawnOn) {
    setVideoMode(screen, TEXT_MODE);
    EXPECT_TRUE(screenConsoleOutput(screen, "abc"));
    EXPECT_EQ(litCount(screen.graphics, 0, 0, 639, 199), 0);
}

// Which console bytes reach standard output, by display and terminal.
TEST(ScreenOutput, BytesGoOutRawUnlessTheGraphicsScreenIsOnTheTerminal) {
    struct Case {
        bool terminal;
        DisplayChoice display;
        int16_t mode;
        bool raw;
    };
    const Case cases[] = {
        {false, DisplayChoice::Auto, GRAPHICS_MODE, true},
        {false, DisplayChoice::Terminal, GRAPHICS_MODE, true},
        {false, DisplayChoice::None, GRAPHICS_MODE, true},
        {true, DisplayChoice::None, GRAPHICS_MODE, true},
        {true, DisplayChoice::Auto, GRAPHICS_MODE, false},
        {true, DisplayChoice::Terminal, GRAPHICS_MODE, false},
        {true, DisplayChoice::Auto, TEXT_MODE, true},
    };
    for (const Case& c : cases) {
        std::ostringstream terminal;
        auto screen = std::make_unique<Screen>();
        screen->terminal = c.terminal ? &terminal : nullptr;
        screen->options.display = c.display;
        setVideoMode(*screen, c.mode);
        EXPECT_EQ(screenConsoleOutput(*screen, "Q ?"), c.raw)
            << c.terminal << " " << int(c.display) << " " << c.mode;
        // The model is drawn whether or not the bytes go out raw.
        if (c.mode == GRAPHICS_MODE) {
            EXPECT_TRUE(rowShows(screen->graphics, 0, 192, "Q ?"));
        }
    }
}

// A console on a screen of its own, with the answer 5 waiting, as the question after a plot
// has it.
struct ConsoleOnScreen : ::testing::Test {
    std::istringstream in{"5\n"};
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err};
    std::unique_ptr<Screen> owned = std::make_unique<Screen>();
    Screen& screen = *owned;
    void SetUp() override { console.screen = &screen; }

    // Asks the question after a plot and reads its answer; returns how the read ended.
    ReadStatus askRecall(int16_t (&answer)[3]) {
        askQuestion(console, "Recall ?");
        return readIntegers(console, answer, false);
    }
};

TEST_F(ConsoleOnScreen, WithoutATerminalNoEscapeSequenceIsEverWritten) {
    screen.options.display = DisplayChoice::Terminal;  // asked for, but there is no terminal
    setVideoMode(screen, TEXT_MODE);
    showLine(console, " before");
    setVideoMode(screen, GRAPHICS_MODE);
    setTextCursor(screen, 0, 0);
    int16_t answer[3];
    askRecall(answer);
    setVideoMode(screen, TEXT_MODE);
    EXPECT_EQ(out.str(), "before\r\nRecall ? ");
}

TEST_F(ConsoleOnScreen, DisplayNoneOnATerminalWritesOnlyTheConsoleBytes) {
    screen.terminal = &out;
    screen.options.display = DisplayChoice::None;
    setVideoMode(screen, GRAPHICS_MODE);
    int16_t answer[3];
    askRecall(answer);
    setVideoMode(screen, TEXT_MODE);
    EXPECT_EQ(out.str(), "Recall ? ");
}

TEST_F(ConsoleOnScreen, OnATerminalTheGraphicsScreenIsShownBeforeTheAnswer) {
    screen.terminal = &out;
    screen.fixedTerminalSize = {100, 40};
    setVideoMode(screen, GRAPHICS_MODE);
    const size_t afterSwitch = out.str().size();
    EXPECT_NE(out.str().find("\x1b[2J"), std::string::npos);  // the switch cleared the terminal
    EXPECT_NE(out.str().find("\x1b[?25l"), std::string::npos);
    setTextCursor(screen, 0, 0);
    askQuestion(console, "Recall ?");
    EXPECT_EQ(out.str().size(), afterSwitch);  // drawn, not written raw
    int16_t answer[3];
    readIntegers(console, answer, false);
    const std::string shown = out.str().substr(afterSwitch);
    // The bottom row is the last image line (25), the cursor behind the question and shown.
    EXPECT_NE(shown.find("\x1b[25;1HRecall ?"), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 14), "\x1b[25;10H\x1b[?25h");
    setVideoMode(screen, TEXT_MODE);
    EXPECT_EQ(out.str().substr(out.str().size() - 17), "\x1b[0m\x1b[?25h\x1b[H\x1b[2J");
}

// A plot image that cannot be written is reported on standard error in one line before the
// answer is read, and the answer is read all the same.
TEST_F(ConsoleOnScreen, AnUnwritableImageIsReportedInOneLineAndTheRunGoesOn) {
    screen.options.plotPng = "/nonexistent-folder/plot.png";
    setVideoMode(screen, GRAPHICS_MODE);
    int16_t answer[3] = {};
    EXPECT_EQ(askRecall(answer), ReadStatus::Accepted);
    EXPECT_EQ(answer[0], 5);
    const std::string report = err.str();
    EXPECT_EQ(
        report.rfind("kelmora: cannot write the plot image /nonexistent-folder/plot.png: ", 0), 0u)
        << report;
    EXPECT_EQ(report.find("\r\n"), report.size() - 2) << report;
}

}  // namespace
}  // namespace kelmora
