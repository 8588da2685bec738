// The terminal display without braille: the picture in ASCII characters where the locale
// has no UTF-8, and a notice with the question in full on a terminal too small for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "platform/screen.hpp"
#include "platform/terminal_display.hpp"

namespace kelmora {
namespace {

bool allAscii(const std::string& bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    }
    return true;
}

void drawRow(GraphicsScreen& screen, int x, int y, std::string_view text) {
    for (size_t k = 0; k < text.size(); ++k) drawGlyph(screen, x + 8 * int(k), y, text[k], 3);
}

TEST(AsciiRendering, LinesShowAsAsciiCharactersAndNoByteAbove127) {
    auto screen = std::make_unique<GraphicsScreen>();
    for (int x = 0; x < 640; ++x) setPixel(*screen, x, 100, 1);  // through text row 12
    for (int y = 8; y < 200; ++y) setPixel(*screen, 300, y, 1);  // down column 37
    for (int k = 0; k < 60; ++k) {
        setPixel(*screen, 400 + k, 16 + k, 1);  // rising, one cell per cell
        setPixel(*screen, 504 + k, 87 - k, 1);  // falling
    }
    drawRow(*screen, 0, 0, "Recall ?");
    std::string out;
    renderTerminalImage(*screen, {80, 25}, 9, out, TerminalCharacters::Ascii);
    EXPECT_TRUE(allAscii(out));
    EXPECT_NE(out.find("\x1b[13;1H-----"), std::string::npos);
    EXPECT_NE(out.find("\x1b[3;1H" + std::string(37, ' ') + "|"), std::string::npos);
    EXPECT_NE(out.find('/'), std::string::npos);
    EXPECT_NE(out.find('\\'), std::string::npos);
    EXPECT_NE(out.find("\x1b[25;1HRecall ?"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 14), "\x1b[25;10H\x1b[?25h");
    // The same screen in braille has its multi-byte cells.
    renderTerminalImage(*screen, {80, 25}, 9, out, TerminalCharacters::Braille);
    EXPECT_FALSE(allAscii(out));
}

TEST(TerminalDisplay, ControlBytesDrawnOnTheScreenNeverReachTheTerminal) {
    auto screen = std::make_unique<GraphicsScreen>();
    drawRow(*screen, 0, 96, "a\x1b]0;x\x07z");  // a title with a terminal command in it
    std::string out;
    renderTerminalImage(*screen, {80, 25}, 0, out);
    EXPECT_EQ(out.find('\x07'), std::string::npos);
    EXPECT_EQ(out.find("\x1b]"), std::string::npos);
    EXPECT_NE(out.find("a ]0;x z"), std::string::npos);
}

TEST(TerminalDisplay, TheLocaleChoosesBrailleOrAscii) {
    // The variables as the C library reads them: LC_ALL before LC_CTYPE before LANG, an
    // empty one skipped; a locale the C library does not know is judged by its name.
    struct Case {
        const char* lcAll;
        const char* lcCtype;
        const char* lang;
        TerminalCharacters characters;
    };
    const auto B = TerminalCharacters::Braille;
    const auto A = TerminalCharacters::Ascii;
    const Case cases[] = {
        {"C.UTF-8", nullptr, nullptr, B},
        {"C", nullptr, nullptr, A},
        {"POSIX", "C.UTF-8", "C.UTF-8", A},
        {nullptr, nullptr, nullptr, A},
        {nullptr, "C.UTF-8", "C", B},
        {"", "", "C.UTF-8", B},
        {nullptr, "C", "C.UTF-8", A},
        {"xx_YY.utf8", nullptr, nullptr, B},
        {"xx_YY.ISO-8859-1", nullptr, nullptr, A},
    };
    const auto put = [](const char* name, const char* value) {
        if (value == nullptr) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    };
    for (const Case& c : cases) {
        put("LC_ALL", c.lcAll);
        put("LC_CTYPE", c.lcCtype);
        put("LANG", c.lang);
        EXPECT_EQ(localeTerminalCharacters(), c.characters)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcCtype ? c.lcCtype : "-") << " "
            << (c.lang ? c.lang : "-");
        // The C library's own locale is left as it was at start-up.
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    }
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) ::unsetenv(name);
}

TEST(TooSmallNotice, NoticeAndTheWholeQuestionWrappedAtBlanks) {
    auto screen = std::make_unique<GraphicsScreen>();
    for (int x = 0; x < 640; ++x) setPixel(*screen, x, 100, 1);  // the picture is left out
    drawRow(*screen, 0, 96, "F/MHz");
    const std::string question = "Recall data (RET), store (2), start fresh (4) or quit (5) ? ";
    drawRow(*screen, 0, 0, question);
    std::string out;
    renderTooSmallNotice(*screen, {50, 15}, int(question.size()),
                         "Too small for the plot: 80 by 24 needed.", out);
    EXPECT_EQ(out,
              "\x1b[0m\x1b[H\x1b[2J"
              "Too small for the plot: 80 by 24 needed.\r\n\r\n"
              "Recall data (RET), store (2), start fresh (4) or\r\n"
              "quit (5) ? \x1b[?25h");
    // A very narrow terminal (lines of 5 characters) cuts a word longer than a line.
    renderTooSmallNotice(*screen, {6, 15}, 0, "abcdefgh ij", out);
    EXPECT_NE(out.find("abcde\r\nfgh\r\nij\r\n\r\nRecal\r\nl\r\ndata\r\n(RET)\r\n,\r\n"),
              std::string::npos)
        << testing::PrintToString(out);
}

TEST(TooSmallNotice, TheScreenChoosesNoticeOrPictureByTheTerminalsSize) {
    struct Case {
        TerminalSize size;
        TerminalCharacters characters;
        bool notice;
        bool ascii;
    };
    // The picture needs 80 columns and 24 lines.
    const Case cases[] = {
        {{50, 15}, TerminalCharacters::Braille, true, true},
        {{79, 24}, TerminalCharacters::Braille, true, true},
        {{79, 40}, TerminalCharacters::Braille, true, true},
        {{80, 23}, TerminalCharacters::Braille, true, true},
        {{80, 24}, TerminalCharacters::Braille, false, false},
        {{80, 25}, TerminalCharacters::Braille, false, false},
        {{200, 60}, TerminalCharacters::Braille, false, false},
        {{80, 24}, TerminalCharacters::Ascii, false, true},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        auto screen = std::make_unique<Screen>();
        screen->terminal = &out;
        screen->fixedTerminalSize = c.size;
        screen->terminalCharacters = c.characters;
        screen->tooSmallNotice = "Too small.";
        setVideoMode(*screen, GRAPHICS_MODE);
        for (int x = 0; x < 640; ++x) setPixel(screen->graphics, x, 100, 1);
        setTextCursor(*screen, 0, 0);
        screenConsoleOutput(*screen, "Recall ? ");
        screenBeforeAnswer(*screen);
        const std::string shown = out.str();
        const std::string where =
            std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows);
        EXPECT_EQ(shown.find("Too small.\r\n\r\nRecall ? \x1b[?25h") != std::string::npos, c.notice)
            << where;
        EXPECT_EQ(allAscii(shown), c.ascii) << where;
        if (!c.notice) {  // the question on the picture's last line
            const std::string last = std::to_string(std::min(c.size.rows, 25));
            EXPECT_NE(shown.find("\x1b[" + last + ";1HRecall ?"), std::string::npos) << where;
        }
    }
}

}  // namespace
}  // namespace kelmora
