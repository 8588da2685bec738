// The console layer on injected streams: output lines and their control characters,
// questions, answer reading, the fatal report and the stop.
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/run_end.hpp"
#include "fields/answer_fields.hpp"

namespace kelmora {
namespace {

// A console over an answer script, with standard output and error captured.
class ConsoleTest : public ::testing::Test {
protected:
    void answers(const std::string& script) {
        // Setting a new text does not reset the stream's state, so without this an end of input
        // met by an earlier read would make the next one fail.
        in.clear();
        in.str(script);
    }
    std::string shown() const { return out.str(); }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // Declared after the streams because members are built in order of declaration and this one is
    // built from all three.
    Console console{in, out, err};
};

struct ControlCase {
    // Whether text stands on the current screen line with no line break after it yet.
    bool lineOpen;
    const char* line;
    const char* bytes;
};

TEST_F(ConsoleTest, ControlCharacterChoosesTheLineAdvance) {
    // The first character is taken off the line and only chooses what goes before the text. For
    // "0text" one break ends an open line and another leaves the empty one; with no line open only
    // the second is written. An unknown character such as "x" or "2" acts like a blank.
    const ControlCase cases[] = {
        {true, " text", "\r\ntext"},
        {false, " text", "text"},
        {true, "0text", "\r\n\r\ntext"},
        {false, "0text", "\r\ntext"},
        {true, "1text", "\r\n\f\b \rtext"},
        {false, "1text", "\r\n\f\b \rtext"},
        {true, "+text", "\rtext"},
        {false, "+text", "\rtext"},
        {true, "xtext", "\r\ntext"},
        {false, "xtext", "text"},
        {true, "2  text  ", "\r\n  text  "},  // trailing blanks are written
        // The empty output line: a line break when a line is open, else nothing.
        {true, " ", "\r\n"},
        {false, " ", ""},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.line << "', line open " << c.lineOpen);
        out.str("");
        // Set by hand, so that a case does not depend on the line the previous one left open.
        console.state = ConsoleState{c.lineOpen, false};
        showLine(console, c.line);
        EXPECT_EQ(shown(), c.bytes);
        // The break belongs to the next line, not to this one, so a shown line is left open. This
        // holds even for the empty line that wrote no bytes.
        EXPECT_TRUE(console.state.lineOpen);
        EXPECT_FALSE(console.state.keepLine);
    }
}

TEST_F(ConsoleTest, ALineAfterOneWithoutLineEndContinuesItShowingItsFirstCharacter) {
    showLine(console, " Data scaled by 10** 3", true);
    EXPECT_TRUE(console.state.keepLine);
    // On a kept line the first character is plain text: the "1" is printed and starts no new page.
    // Keeping lasts for one line, so the blank of " last" is a control character again and breaks
    // the line.
    showLine(console, "1next");
    showLine(console, " last");
    EXPECT_EQ(shown(), "Data scaled by 10** 31next\r\nlast");
    EXPECT_FALSE(console.state.keepLine);
}

TEST_F(ConsoleTest, QuestionLeavesTheCursorBehindItsTextAndABlank) {
    askQuestion(console, "Line # =");
    EXPECT_EQ(shown(), "Line # = ");
    EXPECT_TRUE(console.state.lineOpen);
    // Keeps the read that follows from writing a line break between the question and its answer.
    EXPECT_TRUE(console.state.keepLine);
    // After a shown line, the question starts on the next screen line.
    out.str("");
    console.state = ConsoleState{true, false};
    askQuestion(console, "?");
    EXPECT_EQ(shown(), "\r\n? ");
    // After the scale line of a plot, the question follows on the same line.
    out.str("");
    console.state = ConsoleState{};
    // Neither text passed here holds the blank before "Recall". It appears when the question
    // continues a kept line, but not at the start of a screen line as in the two cases above.
    showLine(console, " Data scaled by 10**-1", true);
    askQuestion(console, "Recall data (RET), store (2), start fresh (4) or quit (5) ?");
    EXPECT_EQ(shown(),
              "Data scaled by 10**-1 Recall data (RET), store (2), start fresh (4) or quit (5) ? ");
}

TEST_F(ConsoleTest, AnAnswerToAQuestionFollowsItsTextAndClosesTheLine) {
    answers("5\r\n");
    askQuestion(console, "Q");
    int16_t values[3] = {};
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::Accepted);
    EXPECT_EQ(values[0], 5);
    // The line end typed with the answer has already moved the terminal to a new line. Were the
    // line still marked open, the next question would write a break and leave an empty line.
    EXPECT_FALSE(console.state.lineOpen);
    EXPECT_FALSE(console.state.keepLine);
    askQuestion(console, "Q");
    EXPECT_EQ(shown(), "Q Q ");  // an accepted answer leaves no empty line
}

TEST_F(ConsoleTest, AnAnswerAfterAFullLineStartsOnANewLine) {
    answers("My title\n");
    showLine(console, " Title line:");
    char title[80];
    // The title line was shown in full and not kept, so the read first writes the break that puts
    // the answer on its own line. The buffer gets no terminating null: 8 characters and 72 blanks
    // fill all 80.
    EXPECT_EQ(readText(console, title, 80, false), ReadStatus::Accepted);
    EXPECT_EQ(shown(), "Title line:\r\n");
    EXPECT_EQ(std::string(title, 80), "My title" + std::string(72, ' '));
    // With no line open nothing is written before the read.
    answers("x\n");
    out.str("");
    EXPECT_EQ(readText(console, title, 1, true), ReadStatus::Accepted);
    EXPECT_EQ(shown(), "");
}

TEST_F(ConsoleTest, ARefusedAnswerLeavesTheLineOpenSoAnEmptyLineFollowsIt) {
    answers("x\r\n2\r\n");
    askQuestion(console, "Q");
    int16_t values[3] = {9, 9, 9};
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::IntegerCharacter);
    // Unlike after an accepted answer, the line still counts as open. The next question therefore
    // writes a break first, which gives "Q " and then "\r\nQ ".
    EXPECT_TRUE(console.state.lineOpen);
    EXPECT_FALSE(console.state.keepLine);
    askQuestion(console, "Q");
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::Accepted);
    EXPECT_EQ(values[0], 2);
    EXPECT_EQ(shown(), "Q \r\nQ ");
}

TEST_F(ConsoleTest, AnswerLinesEndWithLineFeedOrCarriageReturnLineFeed) {
    // Four answers: "1" with a line feed, "2" with both characters, an empty line that reads as 0,
    // and "3" with no line end.
    answers("1\n2\r\n\n3");
    int16_t values[3] = {};
    const int16_t expected[] = {1, 2, 0, 3};
    for (int16_t want : expected) {
        SCOPED_TRACE(want);
        EXPECT_EQ(readIntegers(console, values, true), ReadStatus::Accepted);
        EXPECT_EQ(values[0], want);
    }
    // The last line had no line end: it was an answer; the end of input comes now.
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::EndOfInput);
    // The real end of the input is reported again at each further read, unlike the control-Z line
    // in the next test.
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::EndOfInput);
}

TEST_F(ConsoleTest, AControlZLineIsTheEndOfInputOnce) {
    // Control-Z makes its whole line the end of input, even behind other text: "abc" is dropped.
    // Reading then goes on with the next line, so 7 and 8 are still accepted.
    answers("\x1a\r\n7\r\nabc\x1a\n8\n");
    int16_t values[3] = {};
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::EndOfInput);
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::Accepted);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::EndOfInput);
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::Accepted);
    EXPECT_EQ(values[0], 8);
}

TEST_F(ConsoleTest, EndOfInputAtAGuardedReadKeepsTheLineOpen) {
    askQuestion(console, "Q");
    int16_t values[3] = {};
    // The script is empty here. With true as the last argument the read is guarded: it returns the
    // status to the caller instead of writing the fatal report and ending the program.
    EXPECT_EQ(readIntegers(console, values, true), ReadStatus::EndOfInput);
    EXPECT_TRUE(console.state.lineOpen);
    EXPECT_EQ(err.str(), "");
}

struct IntegerAnswer {
    const char* line;
    ReadStatus status;
    int16_t first;
    int16_t second;
    int16_t third;
};

TEST_F(ConsoleTest, IntegerAnswersAreReadThroughThreeFieldsOfFour) {
    // Each field takes up to four characters, a comma ends it early, and blanks inside it are
    // skipped. So "3 5 7" splits into "3 5 " and "7", giving 35 and 7. In "1234,5" the first field
    // is full before the comma, which then ends an empty second field, so the 5 lands in the
    // third. A number sign follows the base: "16#F" is 15 and just fills one field.
    const IntegerAnswer cases[] = {
        {"", ReadStatus::Accepted, 0, 0, 0},
        {"5", ReadStatus::Accepted, 5, 0, 0},
        {"   5", ReadStatus::Accepted, 5, 0, 0},
        {"5   ", ReadStatus::Accepted, 5, 0, 0},
        {"12345", ReadStatus::Accepted, 1234, 5, 0},
        {"1 2", ReadStatus::Accepted, 12, 0, 0},
        {"3,5,7", ReadStatus::Accepted, 3, 5, 7},
        {"   3   5   7", ReadStatus::Accepted, 3, 5, 7},
        {"3 5 7", ReadStatus::Accepted, 35, 7, 0},
        {"3", ReadStatus::Accepted, 3, 0, 0},
        {"-1", ReadStatus::Accepted, -1, 0, 0},
        {"40000", ReadStatus::Accepted, 4000, 0, 0},  // the fifth character starts the second field
        {"1234,5", ReadStatus::Accepted, 1234, 0, 5},
        {"1,-1", ReadStatus::Accepted, 1, -1, 0},
        {"16#F", ReadStatus::Accepted, 15, 0, 0},
        {"x", ReadStatus::IntegerCharacter, 0, 0, 0},
        {"16#FF", ReadStatus::IntegerCharacter, 0, 0, 0},  // the second field is "F"
        {"5   x", ReadStatus::IntegerCharacter, 0, 0, 0},
        {"1,2,x", ReadStatus::IntegerCharacter, 0, 0, 0},
        {"1#1", ReadStatus::RadixBase, 0, 0, 0},
        {"#F#F", ReadStatus::RadixTwice, 0, 0, 0},
    };
    for (const IntegerAnswer& c : cases) {
        SCOPED_TRACE(c.line);
        answers(std::string(c.line) + "\r\n");
        // Starting from -9 shows that fields the line does not reach are set to 0 and not left
        // alone.
        int16_t values[3] = {-9, -9, -9};
        EXPECT_EQ(readIntegers(console, values, true), c.status);
        // After a refusal the values are not compared; the zeros in those rows only fill the
        // table.
        if (c.status != ReadStatus::Accepted) continue;
        EXPECT_EQ(values[0], c.first);
        EXPECT_EQ(values[1], c.second);
        EXPECT_EQ(values[2], c.third);
    }
}

struct RealAnswer {
    const char* line;
    ReadStatus status;
    float first;
    float second;
    float third;
};

TEST_F(ConsoleTest, RealAnswersAreReadThroughThreeFieldsOfTen) {
    // Fields are ten wide, and a comma ends one early here too. A sign after the digits starts an
    // exponent without the letter, so "1.5+3" is 1.5 times 1000. "1e39" is well formed but larger
    // than a float can hold.
    const RealAnswer cases[] = {
        {"", ReadStatus::Accepted, 0, 0, 0},
        {"100,-10,45", ReadStatus::Accepted, 100, -10, 45},
        {"1e3", ReadStatus::Accepted, 1000, 0, 0},
        {"1.5+3", ReadStatus::Accepted, 1500, 0, 0},
        {"75", ReadStatus::Accepted, 75, 0, 0},
        {"       100       -10        45", ReadStatus::Accepted, 100, -10, 45},
        {"999.00001", ReadStatus::Accepted, 999.00001f, 0, 0},
        {"1.2.3", ReadStatus::RealCharacter, 0, 0, 0},
        {"1,x", ReadStatus::RealCharacter, 0, 0, 0},
        {"1e39", ReadStatus::RealRange, 0, 0, 0},
    };
    for (const RealAnswer& c : cases) {
        SCOPED_TRACE(c.line);
        answers(std::string(c.line) + "\n");
        float values[3] = {-9, -9, -9};
        const ReadStatus status = readReals(console, values, true);
        if (c.status != ReadStatus::Accepted) {
            EXPECT_NE(status, ReadStatus::Accepted);
            continue;
        }
        EXPECT_EQ(status, ReadStatus::Accepted);
        // Compared exactly, so the conversion must give the same float as the literal, also for
        // 999.00001.
        EXPECT_EQ(values[0], c.first);
        EXPECT_EQ(values[1], c.second);
        EXPECT_EQ(values[2], c.third);
    }
}

TEST_F(ConsoleTest, TextAnswersKeepTheirFirstCharactersAndTabs) {
    struct Case {
        std::string line;
        int length;
        std::string text;
    };
    // Text is one field of the given length, in which commas and tabs are ordinary characters.
    // Short answers are filled up with blanks, and what goes beyond the length is dropped.
    const Case cases[] = {
        {"", 20, std::string(20, ' ')},
        {"m", 1, "m"},
        {"data.txt", 20, "data.txt" + std::string(12, ' ')},
        {"a\tb,c", 20, "a\tb,c" + std::string(15, ' ')},
        {std::string(25, 'f'), 20, std::string(20, 'f')},
        {std::string(80, 't') + "beyond", 80, std::string(80, 't')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        answers(c.line + "\r\n");
        // Exactly as long as the read may write, with question marks that show any position left
        // unfilled.
        std::string text(size_t(c.length), '?');
        EXPECT_EQ(readText(console, text.data(), c.length, true), ReadStatus::Accepted);
        EXPECT_EQ(text, c.text);
    }
}

// The fatal report: CR LF, "run-time error E" and four digits, the operation and unit, CR
// LF, "- " and a one-line description, CR LF.
void expectFatalReport(const std::string& report, const std::string& head) {
    const std::string start = "\r\nrun-time error " + head + "\r\n- ";
    // Ends the check early if there is no room for a description, since taking a part that starts
    // beyond the end of a string throws.
    ASSERT_GT(report.size(), start.size() + 2);
    EXPECT_EQ(report.substr(0, start.size()), start);
    EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
    // What remains without the head and the closing CR LF. It must hold neither character, so the
    // description is a single line.
    const std::string description = report.substr(start.size(), report.size() - start.size() - 2);
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(description.find_first_of("\r\n"), std::string::npos);
}

TEST_F(ConsoleTest, EndOfInputAtAnUnguardedReadIsTheFatalReport) {
    answers("\x1a\r\n");
    askQuestion(console, "Frequency in MHz (M) or GHz (G) ?");
    char unit = 0;
    try {
        // With false the read is unguarded: the end of input does not come back as a status but
        // leaves as ProgramExit, after the report has gone to standard error.
        readText(console, &unit, 1, false);
        FAIL() << "the read returned";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.exitCode, 1);
    }
    expectFatalReport(err.str(), "E6501: READ(CON)");
}

TEST_F(ConsoleTest, ARefusedAnswerAtAnUnguardedReadIsTheFatalReport) {
    answers("x\r\n");
    askQuestion(console, "Recall data (RET), store (2), start fresh (4) or quit (5) ?");
    int16_t values[3] = {};
    try {
        readIntegers(console, values, false);
        FAIL() << "the read returned";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.exitCode, 1);
    }
    // A guarded read returns IntegerCharacter for this same answer; here that status supplies the
    // number 6101 in the report.
    expectFatalReport(err.str(), "E6101: READ(CON)");
}

TEST_F(ConsoleTest, FatalErrorNamesTheOperationAndTheUnit) {
    struct Case {
        ReadStatus number;
        const char* operation;
        const char* unit;
        const char* head;
    };
    const Case cases[] = {
        {ReadStatus::IntegerCharacter, "READ", "CON", "E6101: READ(CON)"},
        {ReadStatus::FileNotFound, "OPEN", "data.txt", "E6416: OPEN(data.txt)"},
        {ReadStatus::DiskFull, "WRITE", "out.dat", "E6422: WRITE(out.dat)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        // The stream collects everything written, so the report of the previous case has to be
        // removed before the next is compared from its first character.
        err.str("");
        try {
            fatalError(console, c.number, c.operation, c.unit);
        } catch (const ProgramExit& exit) {
            EXPECT_EQ(exit.exitCode, 1);
        }
        expectFatalReport(err.str(), c.head);
    }
    // The report goes to standard error alone and brings its own leading line break, whatever the
    // state of the shown line.
    EXPECT_EQ(shown(), "");
}

TEST_F(ConsoleTest, StopWritesItsMessageOnAFreshLineAndEndsWithExitCodeZero) {
    struct Case {
        bool lineOpen;
        const char* bytes;
    };
    const Case cases[] = {
        {false, "Stop - Program terminated.\r\n"},
        {true, "\r\nStop - Program terminated.\r\n"},
    };
    // The break before the message depends on the open line, but the one after it is always
    // written, because no later line will come to supply it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineOpen);
        out.str("");
        console.state = ConsoleState{c.lineOpen, false};
        try {
            stopProgram(console);
        } catch (const ProgramExit& exit) {
            EXPECT_EQ(exit.exitCode, 0);
        }
        EXPECT_EQ(shown(), c.bytes);
    }
    EXPECT_EQ(err.str(), "");
}

TEST_F(ConsoleTest, QuitRightAfterAnAnswerNeedsNoExtraLineBreak) {
    answers("5\r\n");
    askQuestion(console, "Q");
    int16_t values[3] = {};
    ASSERT_EQ(readIntegers(console, values, true), ReadStatus::Accepted);
    EXPECT_THROW(stopProgram(console), ProgramExit);
    // The accepted answer closed the line, so the message follows the "Q " directly in the
    // captured bytes. On a terminal the typed line end stands between them.
    EXPECT_EQ(shown(), "Q Stop - Program terminated.\r\n");
}

}  // namespace
}  // namespace kelmora
