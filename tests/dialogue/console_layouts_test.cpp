// The console layouts without table numbers: banner, notation list, indented lines, the
// question texts, the single-entry prompt, the table-entry heading and the line prompt.
#include "dialogue/console_layouts.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "text/prompts.hpp"

namespace kelmora {
namespace {

// Puts a console on string streams, so a test sees the exact bytes shown and can set or read the
// line state. The console is built from the three streams, so they must be declared before it.
class PromptsTest : public ::testing::Test {
protected:
    std::string shown() const { return out.str(); }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err};
};

// The outputs are fixed because the prompts tested here show the headings of the input notation
// alone.
RunState runWith(int16_t input, char unit) {
    RunState run;
    run.inputFormat = input;
    run.outputFormat1 = 3;
    run.outputFormat2 = 5;
    run.unitLetter = unit;
    return run;
}

TEST_F(PromptsTest, BannerIsSixIndentedLinesWithNoLineBreakBeforeIt) {
    showBanner(console);
    const std::string six(6, ' ');
    const std::string five(5, ' ');
    EXPECT_EQ(shown(), six + "\r\n" + six + "\r\n" + five +
                           "Program Kelmora to convert impedance formats\r\n" + five +
                           std::string(44, '=') + "\r\n" + five + std::string(16, ' ') +
                           "by Quennibarlostrum\r\n" + six);
    // The last banner line stays open: its line break is written when the next line begins.
    EXPECT_TRUE(console.state.lineOpen);
    EXPECT_FALSE(console.state.keepLine);
}

// The ten notation lines as shown: the code right-aligned in five columns, four blanks, the
// first heading, four blanks, the second heading; each after a line break.
std::string shownNotationLines() {
    // Each heading is padded to eight characters, so the blanks at the end of a line belong to the
    // expected bytes.
    const char* lines[] = {
        "    1    S11/dB      @S11/deg", "    2    S11 abs     @S1l/deg",
        "    3    Z/Ohm       @Z/deg  ", "    4    Y/mS        @Y/deg  ",
        "    5    R/Ohm       X/Ohm   ", "    6    G/mS        B/mS    ",
        "    7    Rp/Ohm      Cp/pF   ", "    8    Rs/Ohm      Ls/nH   ",
        "    9    VSWR        @S11/deg", "   10    r |Zo       @r|Zo/dg",
    };
    std::string bytes;
    for (const char* line : lines) bytes += std::string("\r\n") + line;
    return bytes;
}

TEST_F(PromptsTest, NotationListWithItsHeadingForNewData) {
    // An open line stands for earlier output on the screen. The first line break ends it, and the
    // second ends the empty line before the heading.
    console.state.lineOpen = true;
    showNotationList(console, true);
    EXPECT_EQ(shown(), "\r\n\r\nChoose impedance formats:" + shownNotationLines());
}

TEST_F(PromptsTest, NotationListWithoutHeadingForTheChangeMenu) {
    console.state.lineOpen = true;
    // Without the heading the empty line goes too, so the list starts right after a single line
    // break.
    showNotationList(console, false);
    EXPECT_EQ(shown(), shownNotationLines());
}

// After an answer no line is open: the empty line writes nothing but opens one, so the
// heading's line break shows as the empty line.
TEST_F(PromptsTest, NotationListAfterAnAnswerHasOneEmptyLineBeforeItsHeading) {
    showNotationList(console, true);
    EXPECT_EQ(shown(), "\r\nChoose impedance formats:" + shownNotationLines());
}

TEST_F(PromptsTest, IndentedLinesAndTheSpacerBeforeTheResultMenu) {
    console.state.lineOpen = true;
    showIndentedLine(console, "100 Points max; stop entries with 999");
    showIndentedLine(console, "change title (4)");
    // The spacer is a line of six blanks, one more than the five that indent the lines above.
    showMenuSpacer(console);
    EXPECT_EQ(shown(),
              "\r\n     100 Points max; stop entries with 999\r\n     change title (4)\r\n" +
                  std::string(6, ' '));
}

TEST_F(PromptsTest, TitleQuestionIsAFullLineAfterAnEmptyLine) {
    console.state.lineOpen = true;
    showTitleQuestion(console);
    EXPECT_EQ(shown(), "\r\n\r\nTitle line:");
    EXPECT_TRUE(console.state.lineOpen);
    // The answer is typed on a line of its own, so unlike the prompts that end in an equal sign
    // this one does not ask to keep the line.
    EXPECT_FALSE(console.state.keepLine);
}

TEST_F(PromptsTest, SingleEntryPromptLeavesTheCursorBehindTheEqualSign) {
    console.state.lineOpen = true;
    showSingleEntryPrompt(console, runWith(1, 'M'));
    EXPECT_EQ(shown(), "\r\nFreq/MHz,S11/dB  ,@S11/deg = ");
    // keepLine is what holds the cursor behind the equal sign for the answer.
    EXPECT_TRUE(console.state.keepLine);
    out.str("");
    // A fresh state has no open line, so the second prompt starts without a line break. Clearing
    // the text alone would leave the state of the first prompt in force.
    console.state = ConsoleState{};
    showSingleEntryPrompt(console, runWith(10, 'G'));
    EXPECT_EQ(shown(), "Freq/GHz,r |Zo   ,@r|Zo/dg = ");
}

TEST_F(PromptsTest, TableEntryHeadingIsAFullLine) {
    console.state.lineOpen = true;
    showTableEntryHeading(console, runWith(5, 'G'));
    // R/Ohm and X/Ohm are padded to eight characters, which keeps the commas and the end of the
    // line in fixed columns.
    EXPECT_EQ(shown(), "\r\nPoint #: Freq/GHz ,R/Ohm   ,X/Ohm   ");
    EXPECT_FALSE(console.state.keepLine);
}

TEST_F(PromptsTest, LinePromptIsTheNumberRightAlignedInSevenColumnsAndTwoBlanks) {
    struct Case {
        int point;
        const char* bytes;
    };
    // One, two and three digits show that the number grows to the left: 1 has six blanks before
    // it, 100 has four, and each text is nine characters long.
    const Case cases[] = {{1, "      1  "}, {42, "     42  "}, {100, "    100  "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        out.str("");
        // Each case starts with no open line; otherwise the prompt before it would add a line
        // break to the expected bytes.
        console.state = ConsoleState{};
        showLinePrompt(console, c.point);
        EXPECT_EQ(shown(), c.bytes);
        EXPECT_TRUE(console.state.keepLine);
    }
}

TEST(QuestionTexts, AreTheSystemsOwnTexts) {
    struct Case {
        std::string_view text;
        const char* expected;
    };
    // The menus differ by what can be done next: the one after storing no longer offers store (2),
    // and the one after plotting no longer offers plot (1). The digits are the answers a user
    // types, so a changed text here can mislead even when the code behind it is unchanged.
    const Case cases[] = {
        {Q_SOURCE, "Enter new data (1) or read file (2) ?"},
        {Q_FORMATS, "Formats of input (one), output (one or two) ="},
        {Q_OUTPUT_FORMATS, "Formats of output (one or two) ="},
        {Q_OTHER_REFERENCE, "Other reference impedance /Ohm ="},
        {Q_UNIT, "Frequency in MHz (M) or GHz (G) ?"},
        {Q_ENTRY_KIND, "Compute single entry (RET) or produce table (1) ?"},
        {Q_SINGLE_ENTRY_MENU, "Continue (RET), generate table (1), start fresh (4) or quit (5) ?"},
        {Q_RESULT_MENU, "Change (RET), plot (1), store (2), start fresh (4) or quit (5) ?"},
        {Q_CHANGE_MENU, "?"},
        {Q_LINE_NUMBER, "Line # ="},
        {Q_STORE_MENU, "Change (RET), plot (1), start fresh (4) or quit (5) ?"},
        {Q_FILE_NAME, "Filename ="},
        {Q_PLOT_COLUMN, "Which data column to plot (1-6) ?"},
        {Q_PLOT_MENU, "Recall data (RET), store (2), start fresh (4) or quit (5) ?"},
        {Q_TITLE, "Title line:"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(c.text), c.expected);
}

}  // namespace
}  // namespace kelmora
