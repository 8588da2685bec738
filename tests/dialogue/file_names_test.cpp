// The name a data file is opened under: the answer, the command-line arguments, the question.
#include "dialogue/file_names.hpp"

#include <filesystem>
#include <string>

#include "console/run_end.hpp"
#include "datafile/data_file_fixture.hpp"
#include "datafile/data_file_name.hpp"

namespace kelmora {
namespace {

using testing_support::crlfLines;
using testing_support::DataFileTest;
using testing_support::fatalReport;
using testing_support::fixturePath;
using testing_support::readBytes;
using testing_support::writeBytes;

// Tests drive chooseFileName through the data file fixture: they put arguments in names and typed
// lines in the console input, open or read under a name, then check file.name and the exact
// output. A name that is not blank is used as given, a blank one takes the next argument that is
// not blank, and only when none is left is this question asked. Arguments and input lines are used
// up as they are taken, so the order of the opens within a test matters.
inline constexpr std::string_view QUESTION =
    "File name missing or blank - please enter file name\r\nUNIT 2? ";

class FileNameTest : public DataFileTest {
protected:
    void SetUp() override {
        DataFileTest::SetUp();
        storedTable = readBytes(fixturePath("two_points_crlf.dat"));
        // The lambda holds this and looks at names only when called, so a test can fill
        // names.arguments after SetUp.
        chooseName = [this] { return chooseFileName(names, console, run); };
    }

    // The table of the fixture two_points_crlf.dat, by reading it.
    void loadTwoPointTable() {
        writeBytes("source.dat", storedTable);
        ASSERT_EQ(read("source.dat"), -1) << err.str();
        setTitle("Antenna feed, port 1");
    }

    std::string storedTable;
    FileNames names;
};

TEST_F(FileNameTest, NameIsTrimmedOfLeadingAndTrailingBlanks) {
    writeBytes("a b.dat", "");
    EXPECT_EQ(open("  a b.dat", FileAccess::Read), ReadStatus::Accepted);
    EXPECT_EQ(file.name, "a b.dat");
    // Only the opened name is trimmed: the run's field still has the 2 leading blanks, the 7
    // characters and 11 blanks of padding.
    EXPECT_EQ(std::string(run.fileName.data(), 20), "  a b.dat           ")
        << "the answer keeps its blanks";
}

// The first open skips the blank argument and takes second.dat, the third takes third.dat trimmed,
// and the last finds only an empty argument left, so it reads fourth.dat from the input.
TEST_F(FileNameTest, BlankNamesTakeTheArgumentsInOrderSkippingBlankOnes) {
    names.arguments = {"  ", "second.dat", " third.dat ", ""};
    writeBytes("second.dat", "");
    writeBytes("third.dat", "");
    in.str("fourth.dat\n");
    EXPECT_EQ(open("", FileAccess::Read), ReadStatus::Accepted);
    EXPECT_EQ(file.name, "second.dat");
    EXPECT_EQ(open("named.dat", FileAccess::Store), ReadStatus::Accepted)
        << "a name given uses up no argument";
    EXPECT_EQ(open("     ", FileAccess::Read), ReadStatus::Accepted);
    EXPECT_EQ(file.name, "third.dat");
    // Checked before the last open, to show that the arguments were taken without a question.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(open("", FileAccess::Store), ReadStatus::Accepted);
    EXPECT_EQ(file.name, "fourth.dat");
    EXPECT_EQ(out.str(), QUESTION);
    EXPECT_FALSE(std::filesystem::exists("fourth.dat")) << "a stored file appears when written";
    ASSERT_EQ(writeDataFile(file, console, run, table), ReadStatus::Accepted);
    EXPECT_TRUE(std::filesystem::exists("fourth.dat"));
}

TEST_F(FileNameTest, SingleArgumentThenTheQuestion) {
    names.arguments = {"data1"};
    writeBytes("data1", storedTable);
    in.str("data1\n");
    ASSERT_EQ(read(""), -1) << err.str();
    EXPECT_EQ(file.name, "data1");
    EXPECT_EQ(out.str(), "");
    // The only argument went to the first read, so the same blank name now leads to the question.
    ASSERT_EQ(read(""), -1) << err.str();
    EXPECT_EQ(out.str(), QUESTION);
}

// Of the 85 characters the last 6 are dropped without an error.
TEST_F(FileNameTest, ArgumentKeeps79Characters) {
    const std::string longName(85, 'n');
    names.arguments = {longName};
    EXPECT_EQ(open("", FileAccess::Store), ReadStatus::Accepted);
    EXPECT_EQ(file.name, longName.substr(0, 79));
}

// The empty line and the line of blanks ending in a carriage return both count as blank, so the
// third question gets the name.
TEST_F(FileNameTest, QuestionIsAskedAgainWhileTheAnswerIsBlank) {
    in.str("\n    \r\n  given.dat  \n");
    EXPECT_EQ(open("", FileAccess::Store), ReadStatus::Accepted);
    EXPECT_EQ(file.name, "given.dat");
    EXPECT_EQ(out.str(), std::string(QUESTION) + std::string(QUESTION) + std::string(QUESTION));
    EXPECT_FALSE(console.state.lineOpen);
    EXPECT_FALSE(console.state.keepLine);
    // The typed name goes to file.name only; the run's own field stays blank.
    EXPECT_EQ(std::string(run.fileName.data(), 20), std::string(20, ' '));
}

TEST_F(FileNameTest, QuestionStartsOnANewLineWhenALineIsOpen) {
    console.state.lineOpen = true;
    in.str("x.dat\n");
    EXPECT_EQ(open("", FileAccess::Store), ReadStatus::Accepted);
    EXPECT_EQ(out.str(), "\r\n" + std::string(QUESTION));
}

// One character fewer than an argument keeps: 90 typed, 12 dropped.
TEST_F(FileNameTest, QuestionKeeps78Characters) {
    const std::string longName(90, 'q');
    in.str(longName + "\n");
    EXPECT_EQ(open("", FileAccess::Store), ReadStatus::Accepted);
    EXPECT_EQ(file.name, longName.substr(0, 78));
}

TEST_F(FileNameTest, EndOfInputAtTheQuestionIsFatal) {
    // Input may end at once, after a blank answer, or at a line holding the character 1A, which
    // counts as the end too.
    for (std::string_view input : {"", "   \n", "\x1a\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(input)));
        // Replacing the string does not reset the stream's end-of-file flag, which would make the
        // next pass fail before reading.
        in.clear();
        in.str(std::string(input));
        err.str("");
        setFileName("");
        // Stays -1 if open returns without throwing, so the check for 1 then fails.
        int exitCode = -1;
        try {
            open("", FileAccess::Read);
        } catch (const ProgramExit& exit) {
            exitCode = exit.exitCode;
        }
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(err.str(),
                  "\r\nrun-time error E6501: READ(CON)\r\n- end of file encountered\r\n");
    }
}

}  // namespace
}  // namespace kelmora
