// The lines that show data: title, other reference, table heading and lines, single entry
// and the plot's scale line. In the expected texts a middle dot stands for one blank.
#include "fields/table_lines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/middle_dots.hpp"

namespace kelmora {
namespace {

using testing_support::blanks;

// Returns a copy, so the result stays valid when the same line is built again.
std::string text(const LineText& line) { return std::string(line.view()); }

// The three format numbers name the value pairs from left to right: input first, then the two
// outputs. Fields not set here keep their RunState defaults.
RunState runWith(int16_t input, int16_t output1, int16_t output2, char unit) {
    RunState run;
    run.inputFormat = input;
    run.outputFormat1 = output1;
    run.outputFormat2 = output2;
    run.unitLetter = unit;
    return run;
}

// The leading zero fills index 0, so v1 to v6 stand at indices 1 to 6, the six values the lines
// show.
TablePoint pointWith(float frequency, float v1, float v2, float v3, float v4, float v5, float v6) {
    TablePoint point;
    point.frequency = frequency;
    point.value = {0.0f, v1, v2, v3, v4, v5, v6};
    return point;
}

TEST(TableLines, TitleLineIsABlankAndAllEightyCharacters) {
    RunState run;
    const std::string title = "Matching network, second try";
    // The copy below writes 28 characters and no terminator, so the rest of the title must be
    // blank beforehand.
    run.title.fill(' ');
    title.copy(run.title.data(), title.size());
    LineText line;
    buildTitleLine(line, run);
    EXPECT_EQ(text(line), " " + title + std::string(80 - title.size(), ' '));
    run.title.fill(' ');
    // The line is not cleared between the two builds: the builder itself must start afresh, or 162
    // characters would result.
    buildTitleLine(line, run);
    EXPECT_EQ(text(line), std::string(81, ' '));
}

TEST(TableLines, OtherReferenceLineShowsTheImpedanceInFixedSixOne) {
    struct Case {
        float ohms;
        const char* shown;
    };
    // The cases lie on both sides of the field's limit. 9999.9 fills all six characters, while
    // 9999.95 rounds to 10000.0, which needs seven and gives asterisks. The minus sign takes a
    // place too, so -999.9 is the last of its kind to fit.
    const Case cases[] = {
        {75.0f, "·Other·reference·impedance·ZO=··75.0·Ohm"},
        {0.0f, "·Other·reference·impedance·ZO=····.0·Ohm"},
        {9999.9f, "·Other·reference·impedance·ZO=9999.9·Ohm"},
        {10000.0f, "·Other·reference·impedance·ZO=******·Ohm"},
        {9999.95f, "·Other·reference·impedance·ZO=******·Ohm"},
        {-999.9f, "·Other·reference·impedance·ZO=-999.9·Ohm"},
        {-1000.0f, "·Other·reference·impedance·ZO=******·Ohm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ohms);
        LineText line;
        buildOtherReferenceLine(line, c.ohms);
        EXPECT_EQ(text(line), blanks(c.shown));
    }
}

TEST(TableLines, TableHeadingAndDashLineAreEightyCharacters) {
    LineText line;
    // Each format number gives two column titles, here 1 for S11 in dB, 3 for Z with its angle and
    // 5 for R and X. The unit letter goes into the frequency title.
    buildTableHeading(line, runWith(1, 3, 5, 'M'));
    EXPECT_EQ(text(line), blanks("··#·Freq/MHz···S11/dB······@S11/deg····Z/Ohm······@Z/deg"
                                 "·····R/Ohm······X/Ohm···"));
    EXPECT_EQ(line.view().size(), 80u);
    buildTableHeading(line, runWith(10, 2, 9, 'G'));
    EXPECT_EQ(text(line), blanks("··#·Freq/GHz···r·|Zo·······@r|Zo/dg····S11·abs····@S1l/deg"
                                 "···VSWR·······@S11/deg"));
    buildDashLine(line);
    EXPECT_EQ(text(line), std::string(80, '-'));
}

// The 80 characters are 3 for the number, 9 for the frequency, twice 12 for the first pair with
// four digits, and four times 11 for the other values with three digits.
TEST(TableLines, TableLineHoldsNumberFrequencyAndTheSixValues) {
    LineText line;
    buildTableLine(line, 1, pointWith(1000.0f, -6.0206f, 90.0f, 50.0f, 53.1301f, 30.0f, 40.0f));
    EXPECT_EQ(text(line), blanks("··1·1000.000··-6.021·······90.00·······50.0·······53.1"
                                 "·······30.0·······40.0····"));
    EXPECT_EQ(line.view().size(), 80u);
    // A frequency of nine characters leaves no blank after the number, so 42 and 12345.680 run
    // together. The values mix both general forms: 0.5 is written plainly, 0.05 with an exponent.
    buildTableLine(line, 42, pointWith(12345.678f, 0.5f, 0.05f, 1e9f, -0.0004f, 0.0f, -1e10f));
    EXPECT_EQ(text(line), blanks("·4212345.680···.5000·······.5000E-01···.100E+10··-.400E-03"
                                 "···.000······-.100E+11"));
    // A frequency of 100000 or more overflows its field.
    buildTableLine(line, 3, pointWith(100000.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(text(line).substr(0, 12), "  3*********");
}

// There is no point number here and the frequency has 11 characters, so the width is 11 + 2 * 12 +
// 4 * 11 = 79.
TEST(TableLines, SingleEntryHeadingDashesAndLineAreSeventyNineCharacters) {
    LineText line;
    buildSingleEntryHeading(line, runWith(5, 1, 8, 'G'));
    EXPECT_EQ(text(line), blanks("···Freq/GHz···R/Ohm·······X/Ohm·······S11/dB·····@S11/deg"
                                 "···Rs/Ohm·····Ls/nH···"));
    EXPECT_EQ(line.view().size(), 79u);
    buildSingleEntryDashLine(line);
    EXPECT_EQ(text(line), std::string(79, '-'));
    // The line builder gets no run, so the formats above affect the heading alone and the values
    // are shown as given, rounded to four digits in the first pair and three in the rest.
    buildSingleEntryLine(line, pointWith(1.5f, 30.0f, 40.0f, -6.0206f, 90.0f, 30.0f, 6.366198f));
    EXPECT_EQ(text(line), blanks("······1.500···30.00·······40.00······-6.02·······90.0"
                                 "·······30.0·······6.37····"));
    EXPECT_EQ(line.view().size(), 79u);
}

TEST(TableLines, SingleEntryFrequencyFieldHoldsUpToElevenCharacters) {
    LineText line;
    // Seven integer digits, the point and three decimals fill the field exactly. The next case
    // becomes 10000000 as a float and needs twelve characters.
    buildSingleEntryLine(line, pointWith(9999999.0f, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(text(line).substr(0, 11), "9999999.000");
    buildSingleEntryLine(line, pointWith(9999999.999f, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(text(line).substr(0, 11), "***********");
    buildSingleEntryLine(line, pointWith(123456.5f, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(text(line).substr(0, 11), blanks("·123456.500"));
}

TEST(TableLines, ScaleLineShowsTheExponentInTwoColumns) {
    struct Case {
        int exponent;
        const char* shown;
    };
    // The first two asterisks after 10 are the power sign; two more are the overflow of the
    // two-character exponent, as with 100 and -10. The sign counts as a character, so -9 is the
    // lowest exponent that fits.
    const Case cases[] = {
        {1, "·Data·scaled·by·10**·1"},   {-1, "·Data·scaled·by·10**-1"},
        {0, "·Data·scaled·by·10**·0"},   {99, "·Data·scaled·by·10**99"},
        {-9, "·Data·scaled·by·10**-9"},  {100, "·Data·scaled·by·10****"},
        {-10, "·Data·scaled·by·10****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exponent);
        LineText line;
        buildScaleLine(line, c.exponent);
        EXPECT_EQ(text(line), blanks(c.shown));
    }
}

}  // namespace
}  // namespace kelmora
