// Reading data files: real files written by hand from the layouts, and damaged ones.
#include <filesystem>
#include <string>

#include "data_file_fixture.hpp"
#include "fields/answer_fields.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

using testing_support::blanks;
using testing_support::DataFileTest;
using testing_support::fatalReport;
using testing_support::fixturePath;
using testing_support::readBytes;
using testing_support::writeBytes;

// Runs the data-file reader on whole files and checks what lands in run and table, or which report
// lands in err. A test places bytes in in.dat inside the scratch folder, the inherited read opens
// and reads that name, and the result is -1 for a good read or 1 for a reported failure. A failed
// opening would instead give its error number, after failing an expectation. The state is shared
// by the reads of one test, so loops reset whatever an earlier case could have left behind.
class ReadTest : public DataFileTest {
protected:
    // Copies a fixture into the working folder under a short name and reads it.
    int readFixture(std::string_view fixture) {
        writeBytes("in.dat", readBytes(fixturePath(fixture)));
        return read("in.dat");
    }

    // Reads a file of the given bytes.
    int readContent(std::string_view bytes) {
        // Reusing one name across cases works because the output stream truncates the file: a
        // shorter case leaves no tail of a longer one.
        writeBytes("in.dat", bytes);
        return read("in.dat");
    }

    // Points that no line names keep what they held: fill the table with a mark first.
    void markTable() {
        // Row 0 is marked too, although points count from 1, so that a stray write for point
        // number 0 shows up. The mark -7 is exact in single precision and can be compared with
        // EXPECT_EQ.
        for (TablePoint& point : table.point) {
            point.frequency = -7.0f;
            point.value.fill(-7.0f);
        }
    }

    // Points and columns count from 1 in the table but the expected values from 0, so column 6 is
    // compared with values[5]. The comparison is exact: a number read from text must equal the
    // float literal bit for bit, apart from the sign of a zero.
    void expectPoint(int number, float frequency, std::array<float, 6> values) {
        SCOPED_TRACE(testing::Message() << "point " << number);
        EXPECT_EQ(table.point[number].frequency, frequency);
        for (int column = 1; column <= 6; ++column) {
            EXPECT_EQ(table.point[number].value[column], values[column - 1]) << "column " << column;
        }
    }

    // Needs a file with the flag set and a reference of 75 ohms. The title text has 20 characters,
    // so 60 blanks complete the 80 that run.title holds.
    void expectTwoPointTable() {
        EXPECT_EQ(run.inputFormat, 1);
        EXPECT_EQ(run.outputFormat1, 3);
        EXPECT_EQ(run.outputFormat2, 10);
        EXPECT_EQ(run.unitLetter, 'M');
        EXPECT_EQ(run.settings.frequencyFactor, 0.001f);
        EXPECT_EQ(run.pointCount, 2);
        EXPECT_EQ(run.hasOtherReference, 1);
        EXPECT_EQ(run.settings.otherReference, 75.0f);
        EXPECT_EQ(titleText(), "Antenna feed, port 1" + std::string(60, ' '));
        expectPoint(1, 100.0f, {-12.5f, 45.0f, 61.2f, 12.3f, 0.123f, -45.6f});
        expectPoint(2, 1500.5f, {-0.05f, -179.9f, 1.0e10f, -90.0f, 1.0f, 0.005f});
    }
};

// The same table, whatever ends the lines and whatever trails the last one.
TEST_F(ReadTest, LineEndsAndTheEndOfTheFile) {
    for (std::string_view fixture :
         {"two_points_crlf.dat", "two_points_lf.dat", "no_final_line_end.dat",
          "control_z_at_end.dat", "nul_padding_at_end.dat"}) {
        SCOPED_TRACE(fixture);
        // Without this reset and the new marks, a variant that stored nothing would pass on the
        // values of the fixture before it.
        run = RunState{};
        markTable();
        ASSERT_EQ(readFixture(fixture), -1) << err.str();
        expectTwoPointTable();
        // The row after the last point must keep its mark, so neither a control-Z nor NUL padding
        // may be taken for a further point line.
        expectPoint(3, -7.0f, {-7.0f, -7.0f, -7.0f, -7.0f, -7.0f, -7.0f});
    }
    // The streams are not cleared inside the loop, so this covers the five reads together: a good
    // read prints nothing.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ReadTest, PointNumberOnTheLineChoosesThePoint) {
    markTable();
    // The count says how many point lines to read, not which rows they fill: with a count of 2 the
    // rows 7 and 2 are filled, and row 1 keeps its mark.
    ASSERT_EQ(readFixture("seventh_point_first.dat"), -1) << err.str();
    EXPECT_EQ(run.inputFormat, 5);
    EXPECT_EQ(run.outputFormat1, 1);
    EXPECT_EQ(run.outputFormat2, 2);
    EXPECT_EQ(run.unitLetter, 'G');
    EXPECT_EQ(run.settings.frequencyFactor, 1.0f);
    EXPECT_EQ(run.pointCount, 2);
    EXPECT_EQ(run.hasOtherReference, 0);
    EXPECT_EQ(run.settings.otherReference, 0.0f);
    expectPoint(7, 2.45f, {50.0f, -25.0f, -13.3f, -37.4f, 0.216f, -37.4f});
    expectPoint(2, 0.9f, {12.5f, 0.0f, -4.44f, 180.0f, 0.6f, 180.0f});
    expectPoint(1, -7.0f, {-7.0f, -7.0f, -7.0f, -7.0f, -7.0f, -7.0f});
}

TEST_F(ReadTest, FileWithoutPoints) {
    markTable();
    // A stale count is set beforehand, so the 0 expected below has to come from the file.
    run.pointCount = 12;
    ASSERT_EQ(readFixture("no_points.dat"), -1) << err.str();
    EXPECT_EQ(run.pointCount, 0);
    EXPECT_EQ(run.inputFormat, 3);
    EXPECT_EQ(titleText(), std::string(80, ' '));
    expectPoint(1, -7.0f, {-7.0f, -7.0f, -7.0f, -7.0f, -7.0f, -7.0f});
}

TEST_F(ReadTest, ReadingTheSameFileTwiceGivesTheSameTable) {
    ASSERT_EQ(readFixture("two_points_crlf.dat"), -1);
    // Only the results are cleared. The file is still connected from the first read, so the second
    // one has to open it anew and start again at the header.
    table = PointTable{};
    run = RunState{};
    ASSERT_EQ(read("in.dat"), -1) << err.str();
    expectTwoPointTable();
    EXPECT_EQ(file.target, FileTarget::Disk) << "the file stays connected after reading";
}

// Fatal reports of files that end early or hold fields that cannot be read.
TEST_F(ReadTest, DamagedFiles) {
    struct Case {
        std::string_view fixture;
        ReadStatus number;
    };
    const Case cases[] = {
        {"truncated.dat", ReadStatus::InputEnded},
        {"no_points_without_empty_line.dat", ReadStatus::InputEnded},
        {"header_asterisks.dat", ReadStatus::RealCharacter},
        {"count_101.dat", ReadStatus::OutsideTable},
        {"point_number_0.dat", ReadStatus::OutsideTable},
        {"point_number_101.dat", ReadStatus::OutsideTable},
        {"notation_code_11.dat", ReadStatus::OutsideTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The report is compared as a whole string, so text from the previous case has to go
        // first.
        err.str("");
        EXPECT_EQ(readFixture(c.fixture), 1);
        EXPECT_EQ(err.str(),
                  fatalReport(errorNumber(c.number), "READ", "in.dat", errorDescription(c.number)));
    }
}

TEST_F(ReadTest, RefusedFileReport) {
    EXPECT_EQ(readFixture("count_101.dat"), 1);
    // The number and wording are spelled out here, while DamagedFiles builds its expectation from
    // errorNumber and errorDescription and would follow a change in either.
    EXPECT_EQ(err.str(),
              "\r\nrun-time error E6601: READ(in.dat)\r\n- data file holds values outside the "
              "table\r\n");
}

TEST_F(ReadTest, RefusedHeaderLeavesTheRunStateAlone) {
    run.inputFormat = 4;
    run.pointCount = 9;
    run.unitLetter = 'G';
    // The codes and the unit letter stand before the count in the header line, yet they must not
    // reach run when the count is refused. Values therefore have to be held back until the header
    // has been checked.
    EXPECT_EQ(readFixture("count_101.dat"), 1);
    EXPECT_EQ(run.inputFormat, 4);
    EXPECT_EQ(run.pointCount, 9);
    EXPECT_EQ(run.unitLetter, 'G');
}

TEST_F(ReadTest, PointOutsideTheTableIsNeverStored) {
    markTable();
    EXPECT_EQ(readFixture("point_number_0.dat"), 1);
    expectPoint(0, -7.0f, {-7.0f, -7.0f, -7.0f, -7.0f, -7.0f, -7.0f});
    // A refused point line does not undo the earlier ones: the point read before it stays in the
    // table.
    expectPoint(1, 100.0f, {-12.5f, 45.0f, 61.2f, 12.3f, 0.123f, -45.6f});
}

// Headers and point lines cut by the field rules. The rest of each file is a valid table of
// one point without the other reference.
TEST_F(ReadTest, FieldsOfHeaderAndPointLines) {
    const std::string title = std::string(80, 'T');
    // Two lines, because the headers below carry the flag 0. With another flag a third line, the
    // one for the reference, comes before them.
    const std::string passedOver = "heading\r\n" + std::string(80, '-') + "\r\n";
    const std::string point =
        blanks("··1···10.000···.5000·······.0000······-9.54·······.000·······.333·······.000····");
    struct Case {
        std::string_view name;
        std::string header;
        std::string pointLine;
        int exitCode;  // -1: read, 1: the fatal report with `number`
        ReadStatus number;
    };
    // Header columns are two dots, three codes of 2 characters, the unit letter, the factor in 5,
    // the count in 3, the flag in 3 and the reference in 6. In a point line the number takes 3
    // characters and the frequency 9, so the asterisks case overwrites characters 12 to 23, the
    // first value.
    const Case cases[] = {
        {"valid", "..·1·3·5M·.001··1··0····.0", point, -1, ReadStatus::Accepted},
        {"commas end fields early", "..1,3,5,M.001,1,0,.0", point, -1, ReadStatus::Accepted},
        {"no point: implied decimals", "..·1·3·5G·1000··1··0···500", point, -1,
         ReadStatus::Accepted},
        {"characters beyond the fields", "..·1·3·5M·.001··1··0····.0 trailing words",
         point + " trailing words", -1, ReadStatus::Accepted},
        {"point line fields past its end are 0", "..·1·3·5M·.001··1··0····.0", "  1", -1,
         ReadStatus::Accepted},
        {"letter in a code", "..·x·3·5M·.001··1··0····.0", point, 1, ReadStatus::IntegerCharacter},
        {"radix base twice", "..·1·3·5M·.001#1#··0····.0", point, 1, ReadStatus::RadixTwice},
        {"radix base 1", "..·1·3·5M·.0011#1··0····.0", point, 1, ReadStatus::RadixBase},
        {"second point first", "..·1·3·5M·.001··1··0··..1", point, 1, ReadStatus::SecondPoint},
        {"letter in a real", "..·1·3·5M·.0x1··1··0····.0", point, 1, ReadStatus::RealCharacter},
        {"real out of range", "..·1·3·5M·.001··1··0··9E99", point, 1, ReadStatus::RealRange},
        {"asterisks in the count", "..·1·3·5M·.001*****0····.0", point, 1,
         ReadStatus::IntegerCharacter},
        {"negative count", "..·1·3·5M·.001·-1··0····.0", point, 1, ReadStatus::OutsideTable},
        {"code 0", "..·1·0·5M·.001··1··0····.0", point, 1, ReadStatus::OutsideTable},
        {"code -1", "..·1·3-1M·.001··1··0····.0", point, 1, ReadStatus::OutsideTable},
        {"header only dots", "..", point, 1, ReadStatus::OutsideTable},
        {"negative point number", "..·1·3·5M·.001··1··0····.0", " -1" + point.substr(3), 1,
         ReadStatus::OutsideTable},
        {"asterisks in a value", "..·1·3·5M·.001··1··0····.0",
         point.substr(0, 12) + "************" + point.substr(24), 1, ReadStatus::RealCharacter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Middle dots keep the column widths visible in the cases and become blanks only here. The
        // point line was already converted above.
        const std::string header = blanks(c.header);
        err.str("");
        run = RunState{};
        const int exitCode =
            readContent(header + "\r\n" + title + "\r\n" + passedOver + c.pointLine + "\r\n");
        EXPECT_EQ(exitCode, c.exitCode) << err.str();
        if (c.exitCode == 1) {
            EXPECT_EQ(err.str(), fatalReport(errorNumber(c.number), "READ", "in.dat",
                                             errorDescription(c.number)));
        }
    }
}

TEST_F(ReadTest, FieldValuesOfTheHeader) {
    // Commas close the codes before their 2 characters are used up, while the factor, count, flag
    // and reference rely on their widths. A number without a decimal point is scaled: 1000 becomes
    // 1.000 and 500 becomes 50.0.
    ASSERT_EQ(readContent(blanks("..1,3,5,G·1000··1··1···500\r\n") + std::string(80, 'T') +
                          "\r\nref\r\nheading\r\ndashes\r\n  1   10.000\r\n"),
              -1)
        << err.str();
    EXPECT_EQ(run.inputFormat, 1);
    EXPECT_EQ(run.outputFormat1, 3);
    EXPECT_EQ(run.outputFormat2, 5);
    EXPECT_EQ(run.unitLetter, 'G');
    EXPECT_EQ(run.settings.frequencyFactor, 1.0f) << "1000 with 3 implied decimals";
    EXPECT_EQ(run.settings.otherReference, 50.0f) << "500 with 1 implied decimal";
    EXPECT_EQ(run.hasOtherReference, 1);
    // The point line stops after its 12 characters of number and frequency, so the six values are
    // expected as 0.
    expectPoint(1, 10.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(ReadTest, FlagOtherThanZeroPassesOverThreeLines) {
    // A flag of 2 is kept as read, and the three lines after the title are passed over.
    ASSERT_EQ(readContent(blanks("..·1·3·5M·.001··1··2··50.0\r\ntitle\r\nref\r\nheading\r\n"
                                 "dashes\r\n··1··100.000\r\n")),
              -1)
        << err.str();
    EXPECT_EQ(run.hasOtherReference, 2);
    // This shows that exactly three lines were passed over: after two, the dashes would be read as
    // the point line, and after four the file would have ended.
    EXPECT_EQ(table.point[1].frequency, 100.0f);
    EXPECT_EQ(titleText(), "title" + std::string(75, ' '));
}

// Each part of the file that is missing ends the read with the end of the file.
TEST_F(ReadTest, FileEndingEarly) {
    const std::string header = blanks("..·1·3·5M·.001··1··1··50.0\r\n");
    const std::string upToTheDashes = header + "title\r\nref\r\nheading\r\ndashes\r\n";
    // The header announces one point, so even a file complete up to the dashes is too short. The
    // string with NULs is given its length, since construction from a plain literal would stop at
    // the first NUL and repeat the empty case.
    const std::string cases[] = {
        "",
        "\x1a",
        std::string("\0\x1a\0", 3),
        header,
        header + "title\r\n",
        header + "title\r\nref\r\nheading\r\n",
        upToTheDashes,
        upToTheDashes + "\x1a",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        err.str("");
        EXPECT_EQ(readContent(bytes), 1);
        EXPECT_EQ(err.str(), fatalReport(6501, "READ", "in.dat", "end of file encountered"));
    }
}

TEST_F(ReadTest, MissingFileAndFolderAreRefusedByTheOpening) {
    // Calls open directly, because the read helper expects the opening to succeed.
    EXPECT_EQ(open("absent.dat", FileAccess::Read), ReadStatus::FileNotFound);
    EXPECT_EQ(file.target, FileTarget::None);
    // The name is kept although nothing is connected; error reports take the file's name from this
    // field.
    EXPECT_EQ(file.name, "absent.dat");
    std::filesystem::create_directory("folder");
    // The name exists this time, so the refusal has to differ from that of a missing file.
    EXPECT_EQ(open("folder", FileAccess::Read), ReadStatus::AccessDenied);
    EXPECT_EQ(file.target, FileTarget::None);
}

}  // namespace
}  // namespace kelmora
