// Writing Touchstone and CSV files: the exact lines, and round trips through the readers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "convert/conversion.hpp"
#include "convert/notations.hpp"
#include "exchange/csv_write.hpp"
#include "exchange/exchange_number.hpp"
#include "exchange/touchstone_points.hpp"
#include "exchange/touchstone_read.hpp"
#include "exchange/touchstone_write.hpp"

namespace kelmora {
namespace {

// Checks the text that number formatting and the table writers produce, and that the values in it
// survive the way back. Writers hand finished lines to a sink held in memory, so a test can
// compare one line exactly or join them all into a file for the Touchstone reader. The table tests
// share one set of six typed points, built anew in each test, so changing the run state in one
// cannot affect another.
class MemorySink final : public LineSink {
public:
    // The view is copied into a string of its own, so a kept line stays valid when the writer
    // reuses its buffer.
    void put(std::string_view line) override { lines.emplace_back(line); }
    // Lines arrive without their ends. Joining them with CR LF means the round trip also needs a
    // reader that accepts a carriage return before the line feed.
    std::string joined() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }
    std::vector<std::string> lines;
};

TEST(ExchangeNumber, FewestDigitsThatReadBackTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain or exponent notation is used, whichever is shorter: 1000 takes four characters against
    // five for 1e+03, but 1e+09 takes five against ten. Floats near 123456789 lie 8 apart, so the
    // value held, and written, is 123456792.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.5f, "0.5"},
        {1000.0f, "1000"},
        {1.8f, "1.8"},
        {-6.0206f, "-6.0206"},
        {1.0f / 3.0f, "0.33333334"},
        {123456789.0f, "123456792"},
        {1e9f, "1e+09"},
        {-1e-7f, "-1e-07"},
        {1.00000012f, "1.0000001"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const Case& c : cases) {
        const ExchangeNumber number(c.value);
        EXPECT_EQ(number.view(), c.text);
        float back = 0.0f;
        std::from_chars(number.view().data(), number.view().data() + number.view().size(), back);
        // Float equality ignores the sign of zero, so -0.0f passes here although its text is "0".
        EXPECT_EQ(back, c.value) << c.text;
    }
}

TEST(CsvRow, FieldsAreQuotedOnlyWhenTheyMustBe) {
    MemorySink sink;
    const std::string_view fields[] = {"plain", "a,b", "say \"hi\"", "", "line\nbreak"};
    putCsvRow(sink, fields, 5);
    // The field with a line feed still belongs to a single put, so the row counts as one line in
    // the sink.
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0], "plain,\"a,b\",\"say \"\"hi\"\"\",,\"line\nbreak\"");
}

// A typed table: R/X in notation 5 at MHz, outputs 3 and 8, title with trailing blanks.
struct TypedTable {
    // The table's initialiser has run before this body starts, so the points can be filled in
    // here.
    TypedTable() {
        run.inputFormat = 5;
        run.outputFormat1 = 3;
        run.outputFormat2 = 8;
        chooseUnit(run, 'M');
        // The title is a fixed array padded with blanks; the 18 characters copied over it carry no
        // terminator, and the writers have to find the end themselves.
        run.title.fill(' ');
        const std::string_view title = "Dipole, feed point";
        title.copy(run.title.data(), title.size());
        run.hasTitle = true;
        const float points[][3] = {{1.8f, 12.5f, -230.0f},   {3.5f, 50.0f, 0.0f},
                                   {7.05f, 73.1f, 42.5f},    {14.2f, 0.0f, 120.0f},
                                   {21.0f, 2400.0f, -3.75f}, {28.5f, 1e9f, 1e9f}};
        run.pointCount = 6;
        for (int i = 0; i < 6; ++i) {
            // Points and their values are both counted from 1, so the first typed row goes to
            // point[1] with R in value[1] and X in value[2].
            TablePoint& p = table->point[size_t(i + 1)];
            p.frequency = points[i][0];
            p.value[1] = points[i][1];
            p.value[2] = points[i][2];
            // The output columns hold made-up figures, not conversions of R and X: the third point
            // (i = 2) gets 6, 8, 10 and 12. A column written in the wrong place therefore shows
            // from the second point on.
            for (int column = 3; column <= 6; ++column) p.value[size_t(column)] = float(column * i);
        }
    }
    RunState run;
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();
};

TEST(TouchstoneWrite, LayoutOfAOnePortFile) {
    TypedTable typed;
    // Two points keep the file to four lines: title, option line and one line for each point.
    typed.run.pointCount = 2;
    MemorySink sink;
    writeTouchstoneTable(sink, typed.run, *typed.table);
    // 12.5 - j230 against 50 ohms: |S11| = 0.9777478, angle -24.462630 degrees; 50 ohms:
    // 0 at 0.
    ASSERT_EQ(sink.lines.size(), 4u);
    EXPECT_EQ(sink.lines[0], "! Dipole, feed point");
    EXPECT_EQ(sink.lines[1], "# MHZ S MA R 50");
    std::istringstream first(sink.lines[2]);
    double frequency = 0;
    double magnitude = 0;
    double angle = 0;
    std::string rest;
    ASSERT_TRUE(first >> frequency >> magnitude >> angle) << sink.lines[2];
    // Extracting a fourth word must fail, which proves that the line holds just the three numbers.
    EXPECT_FALSE(first >> rest) << sink.lines[2];
    EXPECT_EQ(sink.lines[2].substr(0, 4), "1.8 ");
    EXPECT_NEAR(magnitude, 0.9777478, 1e-6) << sink.lines[2];
    EXPECT_NEAR(angle, -24.462630, 1e-4) << sink.lines[2];
    EXPECT_EQ(sink.lines[3], "3.5 0 0");
    chooseUnit(typed.run, 'G');
    // hasTitle stays true, so an all-blank title still gives its comment line, cut down to the
    // bare mark.
    typed.run.title.fill(' ');
    MemorySink gigahertz;
    writeTouchstoneTable(gigahertz, typed.run, *typed.table);
    EXPECT_EQ(gigahertz.lines[0], "!");
    EXPECT_EQ(gigahertz.lines[1], "# GHZ S MA R 50");
}

// A table stored as .s1p and read back gives the same impedances, within the float rounding
// of the reflection coefficient.
TEST(TouchstoneWrite, RoundTripGivesTheSameImpedances) {
    TypedTable typed;
    MemorySink sink;
    writeTouchstoneTable(sink, typed.run, *typed.table);
    const std::string text = sink.joined();
    MemoryLines lines(text);
    TouchstoneReader reader(lines, "stored.s1p");
    TouchstoneRecord record;
    for (int i = 1; i <= typed.run.pointCount; ++i) {
        ASSERT_EQ(reader.next(record), ReadStatus::Accepted);
        const TouchstonePoint point = touchstonePoint(reader.header(), record);
        const TouchstoneNotation notation = touchstoneNotation(reader.header());
        EXPECT_EQ(notation.notation, Notation::S11Magnitude);
        EXPECT_EQ(notation.unitLetter, 'M');
        const TablePoint& original = typed.table->point[size_t(i)];
        // Exact equality holds because the frequency is written with enough digits to give back
        // the same float.
        EXPECT_EQ(point.frequency, original.frequency);
        const InternalPair back = convertInput(point.frequency, point.value1, point.value2,
                                               notationOf(2), typed.run.settings);
        const InternalPair typedZ =
            convertInput(original.frequency, original.value[1], original.value[2], notationOf(5),
                         typed.run.settings);
        // Near |S11| = 1 the impedance is sensitive to the last digit of the coefficient:
        // compare on the scale of |Z| + 50 ohms.
        const float scale = std::hypot(typedZ.r, typedZ.x) + 50.0f;
        EXPECT_NEAR(back.r, typedZ.r, 2e-5f * scale) << "point " << i;
        EXPECT_NEAR(back.x, typedZ.x, 2e-5f * scale) << "point " << i;
    }
    // One more call must find nothing, so the writer added no record beyond pointCount.
    EXPECT_EQ(reader.next(record), ReadStatus::EndOfInput);
    EXPECT_EQ(std::string(reader.header().title.data(), size_t(reader.header().titleLength)),
              "Dipole, feed point");
}

// CSV parsed back gives the values as held, to the bit.
TEST(CsvWrite, HeaderAndRowsParseBackToTheValuesAsHeld) {
    TypedTable typed;
    MemorySink sink;
    writeCsvTable(sink, typed.run, *typed.table);
    ASSERT_EQ(sink.lines.size(), 7u);
    // After the point number and frequency come three pairs: the input notation 5 as R and X, then
    // outputs 3 and 8.
    EXPECT_EQ(sink.lines[0], "Point,Freq/MHz,R/Ohm,X/Ohm,Z/Ohm,@Z/deg,Rs/Ohm,Ls/nH");
    for (int i = 1; i <= 6; ++i) {
        const std::string& row = sink.lines[size_t(i)];
        std::vector<float> values;
        size_t start = 0;
        for (;;) {
            const size_t comma = row.find(',', start);
            // At the last field comma is npos; the count is then far too large and substr stops at
            // the end of the row, after which the loop breaks.
            const std::string field = row.substr(start, comma - start);
            float value = 0.0f;
            const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
            // The parse must end at the field's last character, so a stray blank or quote fails
            // even when the number before it is right.
            EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
            values.push_back(value);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        ASSERT_EQ(values.size(), 8u);
        const TablePoint& p = typed.table->point[size_t(i)];
        EXPECT_EQ(values[0], float(i));
        EXPECT_EQ(values[1], p.frequency);
        for (int column = 1; column <= 6; ++column) {
            // The point number and frequency take the first two places, which shifts column 1 to
            // values[2] and column 6 to values[7].
            EXPECT_EQ(values[size_t(column + 1)], p.value[size_t(column)]);
        }
    }
}

}  // namespace
}  // namespace kelmora
