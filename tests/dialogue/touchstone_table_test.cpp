// Touchstone records as points of the dialogue's table, against values worked out by hand.
#include "dialogue/touchstone_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exchange/touchstone_sweep.hpp"

namespace kelmora {
namespace {

struct Expected {
    int16_t code;
    char unit;
    float frequency;
    float value1;
    float value2;
};

// What the table takes of a file's first record.
struct TakenPoint {
    int16_t code;
    char unit;
    float frequency;
    float value1;
    float value2;
};

// The first record of `text` as a point of the table.
TakenPoint firstPoint(std::string_view text, std::string_view name = "in.s1p") {
    const TouchstoneCheck check = checkTouchstone(text, name);
    EXPECT_EQ(check.status, ReadStatus::EndOfInput) << text;
    MemoryLines lines(text);
    TouchstoneReader reader(lines, name);
    TouchstoneRecord record;
    EXPECT_EQ(reader.next(record), ReadStatus::Accepted) << text;
    const Notation notation = touchstoneNotation(reader.header());
    const char unit = tableUnitOfFile(reader.header(), check.highestFrequencyHz);
    TablePoint point;
    EXPECT_EQ(tablePointOfRecord(reader.header(), record, notation, unit, point),
              ReadStatus::Accepted);
    return {codeOf(notation), unit, point.frequency, point.value[1], point.value[2]};
}

TEST(TouchstonePoints, EachParameterFormatVersionAndUnit) {
    struct Case {
        const char* text;
        Expected expected;
        const char* name = "in.s1p";
    };
    const Case cases[] = {
        // S against 50 ohms in dB or magnitude: the values as written.
        {"# GHZ S DB R 50\n1.5 -6.0206 45\n", {1, 'G', 1.5f, -6.0206f, 45.0f}},
        {"1.5 0.3 -120.25\n", {2, 'G', 1.5f, 0.3f, -120.25f}},
        // Real and imaginary: magnitude and angle. 0.3 + j0.4 is 0.5 at 53.130102 degrees.
        {"# MHZ S RI\n100 0.3 0.4\n", {2, 'M', 100.0f, 0.5f, 53.130102f}},
        {"# MHZ S RI\n100 0 0.5\n", {2, 'M', 100.0f, 0.5f, 90.0f}},
        // A negative magnitude is the magnitude at the opposite angle: -0.5 at 0 degrees
        // against 75 ohms is 0.5 at 180 degrees, 75 x 0.5/1.5 = 25 ohms.
        {"# GHZ S MA R 75\n1 -0.5 0\n", {5, 'G', 1.0f, 25.0f, 0.0f}},
        // S against 75 ohms: Z = 75 (1 + S)/(1 - S). 0.2 at 0 is 112.5 ohms; 0.5 at 90
        // degrees is 75 (0.75 + j)/1.25 = 45 + j60.
        {"# GHZ S MA R 75\n1 0.2 0\n", {5, 'G', 1.0f, 112.5f, 0.0f}},
        {"# GHZ S MA R 75\n1 0.5 90\n", {5, 'G', 1.0f, 45.0f, 60.0f}},
        // 0 dB at 180 degrees against 25 ohms is the short circuit.
        {"# GHZ S DB R 25\n1 0 180\n", {5, 'G', 1.0f, 0.0f, 0.0f}},
        // S = 1 is the open circuit: both values 1e9, as in the table.
        {"# GHZ S RI R 75\n1 1 0\n", {5, 'G', 1.0f, 1e9f, 1e9f}},
        // Version 1 Z and Y are divided by R; version 2 gives ohms and siemens.
        {"# KHZ Z RI R 50\n2500 1 0.2\n", {5, 'M', 2.5f, 50.0f, 10.0f}},
        {"# HZ Z MA R 10\n100000000 5 90\n", {5, 'M', 100.0f, 0.0f, 50.0f}},
        {"[Version] 2.0\n# GHZ Z RI R 10\n[Network Data]\n1 50 10\n", {5, 'G', 1.0f, 50.0f, 10.0f}},
        {"# GHZ Y RI R 50\n1 1 -0.5\n", {6, 'G', 1.0f, 20.0f, -10.0f}},
        {"[Version] 2.0\n# GHZ Y RI R 50\n[Network Data]\n1 0.02 -0.01\n",
         {6, 'G', 1.0f, 20.0f, -10.0f}},
        {"# GHZ Y DB R 50\n1 -20 0\n", {6, 'G', 1.0f, 2.0f, 0.0f}},  // |y| 0.1 of 1/50
        // Two ports: S11 as written; Z and Y seen at port 1 with port 2 terminated in R2:
        // 60 - 20 x 20/(30 + 50) = 55 ohms; 0.03 - 0.01 x 0.01/(0.02 + 0.02) = 27.5 mS.
        {"# GHZ S MA R 50\n1 0.5 -10 4.0 170 0.01 20 0.4 -30\n",
         {2, 'G', 1.0f, 0.5f, -10.0f},
         "amplifier.s2p"},
        {"[Version] 2.0\n# GHZ Z RI\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
         "[Network Data]\n1 60 0 20 0 20 0 30 0\n",
         {5, 'G', 1.0f, 55.0f, 0.0f}},
        {"[Version] 2.0\n# GHZ Y RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
         "[Network Data]\n1 0.03 0 -0.01 0 -0.01 0 0.02 0\n",
         {6, 'G', 1.0f, 27.5f, 0.0f}},
        // Port 2 terminated in its own reference, given on the keyword's line or on the lines
        // after it: 60 - 20 x 20/(25 + 75) = 56 ohms; 0.03 - 0.01 x 0.01/(0.02 + 1/25) =
        // 28.333 mS.
        {"[Version] 2.0\n# GHZ Z RI\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
         "[Reference] 50 75\n[Network Data]\n1 60 0 20 0 20 0 25 0\n",
         {5, 'G', 1.0f, 56.0f, 0.0f}},
        {"[Version] 2.0\n# GHZ Y RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
         "[Reference]\n50\n25\n[Network Data]\n1 0.03 0 -0.01 0 -0.01 0 0.02 0\n",
         {6, 'G', 1.0f, 28.333333f, 0.0f}},
        // Version 1 two-port Z divided by R: (1.2, 0.4, 0.4, 0.6) x 50 gives 55 ohms.
        {"# GHZ Z RI R 50\n1 1.2 0 0.4 0 0.4 0 0.6 0\n", {5, 'G', 1.0f, 55.0f, 0.0f}, "in.txt"},
    };
    for (const Case& c : cases) {
        const TakenPoint point = firstPoint(c.text, c.name);
        EXPECT_EQ(point.code, c.expected.code) << c.text;
        EXPECT_EQ(point.unit, c.expected.unit) << c.text;
        EXPECT_EQ(point.frequency, c.expected.frequency) << c.text;
        EXPECT_NEAR(point.value1, c.expected.value1, 2e-6 * (1 + std::fabs(c.expected.value1)))
            << c.text;
        EXPECT_NEAR(point.value2, c.expected.value2, 2e-5 * (1 + std::fabs(c.expected.value2)))
            << c.text;
    }
}

}  // namespace
}  // namespace kelmora

namespace kelmora {
namespace {

// Frequencies the table's field cannot hold in MHz (100 000 MHz or more) take GHz; numbers
// the table's single precision cannot hold are refused; the open circuit is the stand-in.
TEST(TouchstoneTable, UnitOfTheTableAndValuesItCannotHold) {
    struct Case {
        const char* text;
        char unit;
        float frequency;
    };
    const Case cases[] = {
        {"# HZ S MA R 50\n190e9 0.5 0\n", 'G', 190.0f},
        {"# MHZ S MA R 50\n99999.999 0.5 0\n", 'G', 99.999999f},
        {"# MHZ S MA R 50\n99999.99 0.5 0\n", 'M', 99999.99f},
        {"# KHZ S MA R 50\n2500 0.5 0\n", 'M', 2.5f},
    };
    for (const Case& c : cases) {
        const TakenPoint point = firstPoint(c.text);
        EXPECT_EQ(point.unit, c.unit) << c.text;
        EXPECT_EQ(point.frequency, c.frequency) << c.text;
    }
    MemoryLines lines("# GHZ S MA R 75\n1 1e39 0\n");
    TouchstoneReader reader(lines, "in.s1p");
    TouchstoneRecord record;
    ASSERT_EQ(reader.next(record), ReadStatus::Accepted);
    TablePoint point;
    EXPECT_EQ(
        tablePointOfRecord(reader.header(), record, Notation::ResistanceReactance, 'G', point),
        ReadStatus::TouchstoneRange);
}

}  // namespace
}  // namespace kelmora
