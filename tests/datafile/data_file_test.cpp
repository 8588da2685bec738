// Storing a table: the lines of the file, their bytes, and reading them back.
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "convert/notations.hpp"
#include "data_file_fixture.hpp"

namespace kelmora {
namespace {

using testing_support::blanks;
using testing_support::crlfLines;
using testing_support::DataFileTest;
using testing_support::fatalReport;
using testing_support::fixturePath;
using testing_support::readBytes;
using testing_support::writeBytes;

// Fixture for the store tests. The tests fill run, which holds the header fields, and table, which
// holds the points; store writes them under a name and read brings them back, giving -1 when the
// file was accepted and 1 after a fatal report. Points and data columns count from 1, so the first
// element in each value list is a filler.
class StoreTest : public DataFileTest {
protected:
    // The table of the fixture two_points_crlf.dat.
    void setTwoPointTable() {
        run.inputFormat = 1;
        run.outputFormat1 = 3;
        run.outputFormat2 = 10;
        run.unitLetter = 'M';
        run.settings.frequencyFactor = 0.001f;
        run.pointCount = 2;
        run.hasOtherReference = 1;
        run.settings.otherReference = 75.0f;
        setTitle("Antenna feed, port 1");
        table.point[1].frequency = 100.0f;
        table.point[1].value = {0.0f, -12.5f, 45.0f, 61.2f, 12.3f, 0.123f, -45.6f};
        table.point[2].frequency = 1500.5f;
        // The values run from 0.005 to 1.0e10 with both signs, so one comparison of bytes covers
        // small, large and negative numbers.
        table.point[2].value = {0.0f, -0.05f, -179.9f, 1.0e10f, -90.0f, 1.0f, 0.005f};
    }

    void setFormats(int16_t input, int16_t output1, int16_t output2) {
        run.inputFormat = input;
        run.outputFormat1 = output1;
        run.outputFormat2 = output2;
    }
};

TEST_F(StoreTest, WritesTheLinesOfTheTableExactly) {
    setTwoPointTable();
    ASSERT_EQ(store("feed.dat"), ReadStatus::Accepted);
    // Comparing whole files also pins the line ends and trailing blanks, which a comparison of
    // parsed values would miss. Nothing may appear on the console when the target is a disk file.
    EXPECT_EQ(readBytes("feed.dat"), readBytes(fixturePath("two_points_crlf.dat")));
    EXPECT_EQ(out.str(), "");
}

TEST_F(StoreTest, HeaderColumns) {
    struct Case {
        int16_t input, output1, output2;
        char unit;
        float factor;
        int16_t count, flag;
        float reference;
        std::string_view header;
    };
    // The header is packed without separators: two dots, three notation codes of two columns, the
    // unit letter, the factor in five, the count in three, the flag in three and the reference in
    // six. Neighbours can therefore touch: factor 1.0 and count 100 give "1.000100", flag 1 and
    // 9999.9 give "19999.9". A reference of 12000.0 needs seven characters, so its six columns
    // fill with asterisks, while -999.9 just fits.
    const Case cases[] = {
        {1, 3, 10, 'M', 0.001f, 10, 1, 75.0f, "..·1·310M·.001·10··1··75.0"},
        {10, 1, 2, 'M', 0.001f, 0, 1, 50.0f, "..10·1·2M·.001··0··1··50.0"},
        {5, 5, 5, 'G', 1.0f, 100, 0, 0.0f, "..·5·5·5G1.000100··0····.0"},
        {9, 8, 7, 'G', 1.0f, 3, 1, 9999.9f, "..·9·8·7G1.000··3··19999.9"},
        {2, 4, 6, 'M', 0.001f, 1, 1, 12000.0f, "..·2·4·6M·.001··1··1******"},
        {3, 1, 2, 'M', 0.001f, 1, 1, -999.9f, "..·3·1·2M·.001··1··1-999.9"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        setFormats(c.input, c.output1, c.output2);
        run.unitLetter = c.unit;
        run.settings.frequencyFactor = c.factor;
        run.pointCount = c.count;
        run.hasOtherReference = c.flag;
        run.settings.otherReference = c.reference;
        // A store refuses a name that exists, so each case needs a file of its own.
        const std::string name = "header" + std::to_string(index++);
        ASSERT_EQ(store(name), ReadStatus::Accepted);
        const std::vector<std::string> lines = crlfLines(readBytes(name));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], blanks(c.header));
        // 2 + 3*2 + 1 + 5 + 3 + 3 + 6 = 26. Unlike the title line, the header is not padded to 80
        // columns.
        EXPECT_EQ(lines[0].size(), 26u);
    }
}

TEST_F(StoreTest, LineCountsAndLayout) {
    struct Case {
        int16_t count, flag;
        size_t lines;
    };
    // Header, title, heading and dashes make four lines, the reference line adds one when the flag
    // is 1, and each point adds one: 10 points with the flag give 4 + 1 + 10 = 15. No points still
    // give one empty line, hence 5 and not 4.
    const Case cases[] = {{10, 0, 14}, {10, 1, 15}, {0, 0, 5}, {0, 1, 6}, {100, 0, 104}};
    setTitle("Layout");
    setFormats(10, 3, 4);
    run.unitLetter = 'M';
    run.settings.otherReference = 50.0f;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " points, flag " << c.flag);
        // The points themselves stay as the fixture left them, since this test looks at line
        // numbers and widths and not at values.
        run.pointCount = c.count;
        run.hasOtherReference = c.flag;
        const std::string name = "layout" + std::to_string(index++);
        ASSERT_EQ(store(name), ReadStatus::Accepted);
        const std::vector<std::string> lines = crlfLines(readBytes(name));
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[1], "Layout" + std::string(74, ' '));
        // The reference line moves all later lines down by one, so the position is counted along
        // instead of being fixed.
        size_t next = 2;
        if (c.flag == 1) {
            EXPECT_EQ(lines[next++], blanks(" Other reference impedance ZO=··50.0 Ohm"));
        }
        EXPECT_EQ(lines[next].substr(0, 12), "  # Freq/MHz");
        EXPECT_EQ(lines[next++].size(), 80u);
        EXPECT_EQ(lines[next++], std::string(80, '-'));
        if (c.count == 0) {
            EXPECT_EQ(lines[next], "") << "one empty line stands for the point lines";
        } else {
            EXPECT_EQ(lines[next].substr(0, 3), "  1");
            // Point numbers are right-aligned in three columns, so 100 fills them and 10 has one
            // blank before it.
            EXPECT_EQ(lines.back().substr(0, 3), c.count == 100 ? "100" : " 10");
            EXPECT_EQ(lines.back().size(), 80u);
        }
    }
}

// Every notation as input and as output, with and without the other reference.
TEST_F(StoreTest, RoundTripKeepsNotationsUnitCountFlagReferenceAndTitle) {
    int index = 0;
    for (int16_t code = 1; code <= FORMAT_COUNT; ++code) {
        for (int16_t flag = 0; flag <= 1; ++flag) {
            // The outputs are the next two codes, wrapping at the end: with ten notations, input 9
            // gets 10 and 1, and input 10 gets 1 and 2. The three codes in a file thus differ, and
            // a mix-up of two header fields would show.
            const int16_t output1 = int16_t(code % FORMAT_COUNT + 1);
            const int16_t output2 = int16_t((code + 1) % FORMAT_COUNT + 1);
            SCOPED_TRACE(testing::Message() << "input " << code << ", flag " << flag);
            setFormats(code, output1, output2);
            const bool ghz = code % 2 == 0;
            run.unitLetter = ghz ? 'G' : 'M';
            run.settings.frequencyFactor = ghz ? 1.0f : 0.001f;
            run.pointCount = 1;
            run.hasOtherReference = flag;
            // Without the flag the file has no reference line, and the header field holds zero,
            // which must come back as zero.
            run.settings.otherReference = flag == 1 ? 37.5f : 0.0f;
            setTitle("Round trip " + std::to_string(code) + "  ");
            table.point[1].frequency = 10.0f * code;
            // Small whole numbers fit the digits written for each column, so the checks below can
            // ask for exact equality.
            table.point[1].value = {0.0f, 1.0f * code, -2.0f * code, 3.0f, 4.0f, 5.0f, 6.0f};
            const std::string name = "trip" + std::to_string(index++);
            ASSERT_EQ(store(name), ReadStatus::Accepted);

            // The heading line carries the headings of the three notations.
            const std::vector<std::string> lines = crlfLines(readBytes(name));
            // Header and title come first, so the heading is at index 2, or at 3 behind a
            // reference line.
            const std::string& heading = lines[flag == 1 ? 3 : 2];
            EXPECT_EQ(heading.substr(12, 11), "   " + std::string(formatHeading(code, 1)));
            EXPECT_EQ(heading.substr(47, 11), "   " + std::string(formatHeading(output1, 2)));
            EXPECT_EQ(heading.substr(69, 11), "   " + std::string(formatHeading(output2, 2)));

            // Keep a copy, then clear both run and table, so that the checks below can pass only
            // on what read took from the file.
            const RunState stored = run;
            run = RunState{};
            table = PointTable{};
            ASSERT_EQ(read(name), -1) << err.str();
            EXPECT_EQ(run.inputFormat, code);
            EXPECT_EQ(run.outputFormat1, output1);
            EXPECT_EQ(run.outputFormat2, output2);
            EXPECT_EQ(run.unitLetter, stored.unitLetter);
            EXPECT_EQ(run.settings.frequencyFactor, stored.settings.frequencyFactor);
            EXPECT_EQ(run.pointCount, 1);
            EXPECT_EQ(run.hasOtherReference, flag);
            EXPECT_EQ(run.settings.otherReference, stored.settings.otherReference);
            EXPECT_EQ(run.title, stored.title);
            EXPECT_EQ(table.point[1].frequency, 10.0f * code);
            EXPECT_EQ(table.point[1].value[1], 1.0f * code);
            EXPECT_EQ(table.point[1].value[2], -2.0f * code);
            EXPECT_EQ(table.point[1].value[6], 6.0f);
        }
    }
}

// A header flag other than 0 or 1 (a file made by hand) keeps its reference line when
// the table is stored again, so the stored file reads back to the same points.
TEST_F(StoreTest, OddReferenceFlagReadsBackAfterStoring) {
    // The words "heading" and "dashes" stand where the real lines would be, so this also shows
    // that reading does not depend on their text. The point lines stop after two data columns,
    // short of the 80 columns a store writes.
    writeBytes("odd", blanks("..·5·3·1G1.000··2··2··75.0\r\n"
                             "Odd flag\r\n"
                             "·Other reference impedance ZO=··75.0 Ohm\r\n"
                             "heading\r\n"
                             "dashes\r\n"
                             "··1····1.000···50.00·······.0000\r\n"
                             "··2····2.000···25.00·······25.00\r\n"));
    ASSERT_EQ(read("odd"), -1) << err.str();
    // The flag stays 2 and is not turned into 1, so the next store has to cope with it. Writing
    // the 2 without a reference line would make the reader take the heading for that line and lose
    // its place.
    ASSERT_EQ(run.hasOtherReference, 2);
    ASSERT_EQ(store("again"), ReadStatus::Accepted);
    table = PointTable{};
    ASSERT_EQ(read("again"), -1) << err.str();
    EXPECT_EQ(run.pointCount, 2);
    EXPECT_EQ(table.point[1].value[1], 50.0f);
    EXPECT_EQ(table.point[2].frequency, 2.0f);
    EXPECT_EQ(table.point[2].value[2], 25.0f);
}

// Values read back as they were written: frequency to 3 decimals and 7 significant digits,
// data columns 1 and 2 to 4 significant digits, 3 to 6 to 3.
TEST_F(StoreTest, RoundTripRoundsValuesAsWritten) {
    setFormats(1, 3, 5);
    run.unitLetter = 'M';
    run.settings.frequencyFactor = 0.001f;
    run.pointCount = 2;
    setTitle("Rounding");
    // Seven significant digits turn 12345.678 into 12345.68, although the field has room for three
    // decimals.
    table.point[1].frequency = 12345.678f;
    // The same -12.3456 stands in columns 2 and 3 to show the difference in digits: -12.35 in the
    // first, -12.3 in the second. In column 6, 9999.6 rounds up to 10000 at three digits.
    table.point[1].value = {0.0f, 3.14159f, -12.3456f, -12.3456f, 0.05f, 1.0e10f, 9999.6f};
    // 0.0625 lies exactly between 0.062 and 0.063 and shows that a tie goes away from zero. 1234.5
    // in the next line is the same case for four digits: 1235, where rounding to even would give
    // 1234.
    table.point[2].frequency = 0.0625f;
    table.point[2].value = {0.0f, 1234.5f, 9.99996f, 0.5f, -0.0004f, 0.0f, 180.0f};
    ASSERT_EQ(store("rounding"), ReadStatus::Accepted);
    table = PointTable{};
    ASSERT_EQ(read("rounding"), -1) << err.str();

    EXPECT_EQ(table.point[1].frequency, 12345.68f);
    EXPECT_EQ(table.point[1].value[1], 3.142f);
    EXPECT_EQ(table.point[1].value[2], -12.35f);
    EXPECT_EQ(table.point[1].value[3], -12.3f);
    EXPECT_EQ(table.point[1].value[4], 0.05f);
    EXPECT_EQ(table.point[1].value[5], 1.0e10f);
    EXPECT_EQ(table.point[1].value[6], 10000.0f);
    EXPECT_EQ(table.point[2].frequency, 0.063f);
    EXPECT_EQ(table.point[2].value[1], 1235.0f);
    EXPECT_EQ(table.point[2].value[2], 10.0f);
    EXPECT_EQ(table.point[2].value[3], 0.5f);
    EXPECT_EQ(table.point[2].value[4], -0.0004f);
    EXPECT_EQ(table.point[2].value[5], 0.0f);
    EXPECT_EQ(table.point[2].value[6], 180.0f);
}

TEST_F(StoreTest, RoundTripOfAFullTable) {
    setFormats(5, 1, 2);
    run.unitLetter = 'G';
    run.settings.frequencyFactor = 1.0f;
    run.pointCount = MAX_POINTS;
    setTitle("Full");
    for (int i = 1; i <= MAX_POINTS; ++i) {
        const float n = float(i);
        table.point[i].frequency = 1.5f * n;
        // The factors keep each value within the digits of its column: for point 99 they give
        // -24.75 in column 2, which has four digits, and 49.5 in column 5, which has three. Halves
        // and quarters are exact in binary too, so the whole table can be compared without a
        // tolerance.
        table.point[i].value = {0.0f, n, -0.25f * n, n, -n, 0.5f * n, 2.0f * n};
    }
    ASSERT_EQ(store("full"), ReadStatus::Accepted);
    const PointTable stored = table;
    table = PointTable{};
    ASSERT_EQ(read("full"), -1) << err.str();
    EXPECT_EQ(run.pointCount, MAX_POINTS);
    for (int i = 1; i <= MAX_POINTS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.point[i].frequency, stored.point[i].frequency);
        EXPECT_EQ(table.point[i].value, stored.point[i].value);
    }
}

TEST_F(StoreTest, EmptyTableReadsBack) {
    setFormats(3, 5, 9);
    run.unitLetter = 'M';
    run.settings.frequencyFactor = 0.001f;
    setTitle("");
    ASSERT_EQ(store("empty"), ReadStatus::Accepted);
    EXPECT_EQ(readBytes("empty"), readBytes(fixturePath("no_points.dat")));
    // A wrong count set beforehand proves that the 0 comes from the file and is not left over from
    // the store.
    run.pointCount = 7;
    ASSERT_EQ(read("empty"), -1) << err.str();
    EXPECT_EQ(run.pointCount, 0);
}

TEST_F(StoreTest, OverflowedFrequencyIsStoredAsAsterisksAndRefusedOnReading) {
    setTwoPointTable();
    // 100000.000 needs ten characters and the frequency field has nine, so nine asterisks follow
    // the point number. The store still reports success; the loss shows when the file is read and
    // the asterisks are refused as a number.
    table.point[2].frequency = 100000.0f;
    ASSERT_EQ(store("wide"), ReadStatus::Accepted);
    const std::vector<std::string> lines = crlfLines(readBytes("wide"));
    // Five lines stand before the points, as the flag is set, so point 2 is at index 6.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6].substr(0, 12), "  2*********");
    EXPECT_EQ(read("wide"), 1);
    EXPECT_EQ(err.str(), fatalReport(6103, "READ", "wide", "invalid character in real"));
}

TEST_F(StoreTest, FileIsCompleteOnDiskWhileStillConnected) {
    setTwoPointTable();
    ASSERT_EQ(store("connected"), ReadStatus::Accepted);
    EXPECT_EQ(file.target, FileTarget::Disk);
    // The file is read by name while the store still holds it open, so bytes waiting in a buffer
    // would be missing here. With line ends the lines take 28 + 82 + 42 + 82 + 82 and twice 82
    // bytes, which makes 480.
    EXPECT_EQ(readBytes("connected").size(), 480u);
}

TEST_F(StoreTest, ExistingFileIsRefusedAndLeftUnchanged) {
    // The mix of line ends would reveal a rewrite that only normalises them.
    const std::string before = "keep these bytes\r\nexactly\n";
    writeBytes("old.dat", before);
    setTwoPointTable();
    EXPECT_EQ(store("old.dat"), ReadStatus::FileExists);
    // With no target recorded, the discard below has nothing to remove, which is what keeps the
    // user's file.
    EXPECT_EQ(file.target, FileTarget::None);
    discardDataFile(file);  // what the dialogue does after a failed store
    EXPECT_EQ(readBytes("old.dat"), before);
}

TEST_F(StoreTest, StoringTwiceUnderOneNameFailsTheSecondTime) {
    setTwoPointTable();
    ASSERT_EQ(store("twice"), ReadStatus::Accepted);
    EXPECT_EQ(store("twice"), ReadStatus::FileExists);
    // The refused second store must leave the first one whole, neither emptied nor appended to.
    EXPECT_EQ(readBytes("twice"), readBytes(fixturePath("two_points_crlf.dat")));
}

TEST_F(StoreTest, DanglingSymbolicLinkCountsAsExisting) {
    // An existence check that follows links would find nothing here, and the store would then
    // create the file the link points to.
    std::filesystem::create_symlink(folder / "nowhere.dat", "link.dat");
    setTwoPointTable();
    EXPECT_EQ(store("link.dat"), ReadStatus::FileExists);
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink("link.dat"));
}

TEST_F(StoreTest, StoringIntoAMissingFolderFails) {
    EXPECT_EQ(store("nofolder/x.dat"), ReadStatus::FileNotFound);
}

TEST_F(StoreTest, RefusedWriteIsReportedAndDiscardRemovesOnlyTheCreatedFile) {
    setTwoPointTable();
    // Opening and writing are separate steps here so that the size limit can be set between them:
    // the file gets created, and the write then fails.
    ASSERT_EQ(open("limited", FileAccess::Store), ReadStatus::Accepted);
    // Files may grow to 100 bytes only; the system then refuses the write.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // The table takes 480 bytes, so the write has to cross this limit. Lowering the soft limit
    // alone lets the old value be restored without privileges.
    limited.rlim_cur = 100;
    // By default this signal ends the process when a file outgrows the limit. Ignored, it leaves
    // the write to fail with an error that the code can report.
    void (*previousHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const ReadStatus status = writeDataFile(file, console, run, table);
    // The limit and the handler belong to the whole process, so they are put back before any check
    // can print or leave the test.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(status, ReadStatus::WriteRefused);
    discardDataFile(file);
    EXPECT_FALSE(std::filesystem::exists("limited"));
    EXPECT_EQ(file.target, FileTarget::None);

    // A file that was read is never removed.
    writeBytes("kept", readBytes(fixturePath("two_points_crlf.dat")));
    ASSERT_EQ(read("kept"), -1);
    discardDataFile(file);
    EXPECT_TRUE(std::filesystem::exists("kept"));
}

TEST_F(StoreTest, WritingToAFileOpenedForReadingIsRefused) {
    writeBytes("source", readBytes(fixturePath("two_points_crlf.dat")));
    ASSERT_EQ(open("source", FileAccess::Read), ReadStatus::Accepted);
    // The file was opened for reading, so the write has to be refused with its bytes untouched, as
    // the next check confirms.
    EXPECT_EQ(writeDataFile(file, console, run, table), ReadStatus::WriteRefused);
    EXPECT_EQ(readBytes("source"), readBytes(fixturePath("two_points_crlf.dat")));
}

TEST_F(StoreTest, NoFileHandleLeft) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer runtime needs file handles of its own";
#endif
    // This file has to be written before the limit is lowered, because creating it takes a handle
    // too.
    writeBytes("present", "x");
    // Let the process open no further file.
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &previous), 0);
    rlimit limited = previous;
    // The limit is one above the highest number allowed. If 0 to 2 are in use, lowestFree is 3,
    // and a limit of 3 leaves no number for a new file while the open ones keep working.
    limited.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limited), 0);
    // Both results are kept and the limit is restored before the checks, since reporting a failure
    // may itself need a file.
    const ReadStatus reading = open("present", FileAccess::Read);
    const ReadStatus storing = open("absent", FileAccess::Store);
    setrlimit(RLIMIT_NOFILE, &previous);
    EXPECT_EQ(reading, ReadStatus::TooManyFiles);
    EXPECT_EQ(storing, ReadStatus::TooManyFiles);
    EXPECT_FALSE(std::filesystem::exists("absent"));
}

// The report after a store names every field written as asterisks, and says nothing when all
// of them fit.
TEST(OverflowReport, NamesEveryFieldTooWideForTheFile) {
    RunState run;
    run.inputFormat = 5;
    run.outputFormat1 = 3;
    run.outputFormat2 = 1;
    run.settings.frequencyFactor = 0.001f;
    run.pointCount = 2;
    auto table = std::make_unique<PointTable>();
    table->point[1].frequency = 99999.99f;  // the widest frequency that fits
    table->point[2].frequency = 100.0f;
    // Values close to the largest float still fit their data columns, so the report must stay
    // silent about them.
    for (int column = 1; column <= 6; ++column) table->point[1].value[size_t(column)] = 3.4e38f;
    std::ostringstream report;
    // The result is the number of fields named, and zero goes with an empty report.
    EXPECT_EQ(writeOverflowReport(report, "fits.dat", run, *table), 0);
    EXPECT_EQ(report.str(), "");

    table->point[2].frequency = 99999.999f;  // seven digits kept: 100000.000, ten characters
    // The flag has three columns in the header, and 1000 needs four.
    run.hasOtherReference = 1000;            // a flag read from an odd file
    run.settings.otherReference = -999.95f;  // rounds to -1000.0: seven characters
    // With three decimals this is 100.000, seven characters for a field of five.
    run.settings.frequencyFactor = 100.0f;
    // Factor, flag, reference and the frequency of point 2 make four. Point 1 is unchanged from
    // the first call and still fits, so it is not named.
    EXPECT_EQ(writeOverflowReport(report, "wide.dat", run, *table), 4);
    EXPECT_EQ(report.str(),
              "kelmora: wide.dat will not read back: these values were too wide for their fields "
              "and were written as asterisks: the frequency factor, the other-reference flag, the "
              "other reference impedance, point 2 frequency. A table stored as .csv or .s1p keeps "
              "every value.\r\n");
}

}  // namespace
}  // namespace kelmora
