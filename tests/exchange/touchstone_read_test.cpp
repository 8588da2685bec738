// Reading Touchstone files from memory: option words and their defaults, comments, tabs,
// continued records, version 2.0 keywords, two ports with noise data, and every refusal with
// the line it names.
#include "exchange/touchstone_read.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace kelmora {
namespace {

struct ReadResult {
    TouchstoneHeader header;
    std::vector<TouchstoneRecord> records;
    ReadStatus status = ReadStatus::Accepted;  // EndOfInput at the end of the data, or the error
    int line = 0;                              // the line an error names
};

ReadResult readAll(std::string_view text, std::string_view name = "in.s1p") {
    MemoryLines lines(text);
    TouchstoneReader reader(lines, name);
    ReadResult result;
    TouchstoneRecord record;
    while ((result.status = reader.next(record)) == ReadStatus::Accepted)
        result.records.push_back(record);
    result.header = reader.header();
    result.line = reader.failureLine();
    // After the end or an error every further call says the same.
    EXPECT_EQ(reader.next(record), result.status);
    EXPECT_EQ(reader.recordCount(), long(result.records.size()));
    return result;
}

std::string titleOf(const TouchstoneHeader& header) {
    return std::string(header.title.data(), size_t(header.titleLength));
}

TEST(TouchstoneRead, OptionWordsInAnyCaseAndOrderEachDefaulting) {
    using P = TouchstoneParameter;
    using F = TouchstoneFormat;
    struct Case {
        const char* text;
        int unitExponent;
        P parameter;
        F format;
        double reference;
    };
    const Case cases[] = {
        {"1 0.5 0\n", 9, P::S, F::MagnitudeAngle, 50.0},  // no option line at all
        {"#\n1 0.5 0\n", 9, P::S, F::MagnitudeAngle, 50.0},
        {"# hz\n1 0.5 0\n", 0, P::S, F::MagnitudeAngle, 50.0},
        {"# KHz y\n1 0.5 0\n", 3, P::Y, F::MagnitudeAngle, 50.0},
        {"# MHZ Z RI\n1 0.5 0\n", 6, P::Z, F::RealImaginary, 50.0},
        {"#r 75 db\tGHz\n1 0.5 0\n", 9, P::S, F::DecibelAngle, 75.0},
        {"# R 1e2 ma s mhz\n1 0.5 0\n", 6, P::S, F::MagnitudeAngle, 100.0},
        // Only the first option line counts, even a second one holding nonsense.
        {"# MHZ Y\n# GHZ Z R 75 NONSENSE\n1 0.5 0\n", 6, P::Y, F::MagnitudeAngle, 50.0},
        // What follows "!" on the option line is a comment.
        {"# MHZ ! Z RI\n1 0.5 0\n", 6, P::S, F::MagnitudeAngle, 50.0},
    };
    for (const Case& c : cases) {
        const ReadResult r = readAll(c.text);
        ASSERT_EQ(r.status, ReadStatus::EndOfInput) << c.text;
        EXPECT_EQ(r.header.unitExponent, c.unitExponent) << c.text;
        EXPECT_EQ(r.header.parameter, c.parameter) << c.text;
        EXPECT_EQ(r.header.format, c.format) << c.text;
        EXPECT_EQ(r.header.reference[0], c.reference) << c.text;
        EXPECT_EQ(r.header.version, 1) << c.text;
        EXPECT_EQ(r.header.ports, 1) << c.text;
    }
}

TEST(TouchstoneRead, CommentsTabsAndContinuedRecords) {
    const ReadResult r = readAll(
        "\n"
        "!\n"
        "!   Antenna port A, 2026  \n"
        "! second comment\n"
        "# MHZ S MA R 50 ! trailing comment\n"
        "100\t0.5\t-30 ! comment after a record\n"
        "  ! a comment line between records\n"
        "200 0.25\n"
        "\n"
        "  45.5\n"
        "300\n"
        "+0.125 -1e1\r\n"
        "\t\n");
    ASSERT_EQ(r.status, ReadStatus::EndOfInput);
    EXPECT_EQ(titleOf(r.header), "Antenna port A, 2026");
    ASSERT_EQ(r.records.size(), 3u);
    const double expected[3][3] = {{100, 0.5, -30}, {200, 0.25, 45.5}, {300, 0.125, -10}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.records[i].frequency, expected[i][0]);
        EXPECT_EQ(r.records[i].pair[0][0], expected[i][1]);
        EXPECT_EQ(r.records[i].pair[0][1], expected[i][2]);
    }
}

TEST(TouchstoneRead, ByteOrderMarkBeforeTheFirstLine) {
    const std::string text = "\xEF\xBB\xBF! title\n# MHZ\n1 0.5 0\n";
    EXPECT_TRUE(startsTouchstone(text));
    EXPECT_TRUE(startsTouchstone(" \t\r\n[Version] 2.0"));
    EXPECT_FALSE(startsTouchstone(".. 2 3 9G"));
    EXPECT_FALSE(startsTouchstone(""));
    const ReadResult r = readAll(text);
    EXPECT_EQ(r.status, ReadStatus::EndOfInput);
    EXPECT_EQ(titleOf(r.header), "title");
    EXPECT_EQ(r.header.unitExponent, 6);
}

TEST(TouchstoneRead, TitleIsCutToEightyCharacters) {
    const std::string comment(95, 'x');
    const ReadResult r = readAll("!" + comment + "\n1 0.5 0\n");
    EXPECT_EQ(titleOf(r.header), std::string(80, 'x'));
    EXPECT_EQ(readAll("1 0.5 0\n").header.titleLength, 0);
}

TEST(TouchstoneRead, VersionTwoKeywords) {
    const ReadResult r = readAll(
        "! version 2 one-port\n"
        "[Version] 2.0\n"
        "# GHz Z RI R 50\n"
        "[Number of Ports] 1\n"
        "[Number of Frequencies] 2\n"
        "[Reference] 75\n"
        "[Begin Information]\n"
        "1 2 3 4 5 not data\n"
        "[End Information]\n"
        "[Some Future Keyword] 12\n"
        "[Network Data]\n"
        "1 50 10\n"
        "2.5 60 -5\n"
        "[End]\n"
        "3 70 0\n");
    ASSERT_EQ(r.status, ReadStatus::EndOfInput);
    EXPECT_EQ(r.header.version, 2);
    EXPECT_EQ(r.header.ports, 1);
    EXPECT_EQ(r.header.parameter, TouchstoneParameter::Z);
    EXPECT_EQ(r.header.reference[0], 75.0);
    ASSERT_EQ(r.records.size(), 2u);  // nothing after [End] is read
    EXPECT_EQ(r.records[1].frequency, 2.5);
    EXPECT_EQ(r.records[1].pair[0][1], -5.0);
}

TEST(TouchstoneRead, TwoPortsVersionOneWithNoiseData) {
    const ReadResult r = readAll(
        "! two-port amplifier\n"
        "# GHZ S MA R 50\n"
        "1 0.5 -10 4.0 170 0.01 20 0.4 -30\n"
        "2 0.45 -20 3.8 160 0.02 25 0.35 -40\n"
        "! noise parameters\n"
        "1 1.2 0.3 45 0.4\n"
        "2 1.4 0.25 60 0.38\n",
        "amplifier.dat");
    ASSERT_EQ(r.status, ReadStatus::EndOfInput);
    EXPECT_EQ(r.header.ports, 2);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[1].pair[0][0], 0.45);   // S11
    EXPECT_EQ(r.records[1].pair[1][0], 3.8);    // S21
    EXPECT_EQ(r.records[1].pair[3][1], -40.0);  // S22
}

// Frequencies in hertz are the decimals written times the unit, rounded once: a 2 Hz step at
// 100 MHz keeps every point apart.
TEST(TouchstoneRead, FrequenciesInHertzAsWritten) {
    struct Case {
        const char* text;
        std::vector<double> hertz;
    };
    const Case cases[] = {
        {"# MHZ\n100 0.5 0\n100.000002 0.5 0\n100.000004 0.5 0\n",
         {100000000.0, 100000002.0, 100000004.0}},
        {"# GHZ\n2.4 0.5 0\n2.40000001 0.5 0\n", {2.4e9, 2400000010.0}},
        {"# KHZ\n1.5E+2 0.5 0\n+2e3 0.5 0\n", {150000.0, 2000000.0}},
        {"# HZ\n7100000 0.5 0\n", {7100000.0}},
        {"1e-3 0.5 0\n0.0123456789012345 0.5 0\n", {1e6, 12345678.9012345}},
    };
    for (const Case& c : cases) {
        const ReadResult r = readAll(c.text);
        ASSERT_EQ(r.status, ReadStatus::EndOfInput) << c.text;
        ASSERT_EQ(r.records.size(), c.hertz.size()) << c.text;
        for (size_t i = 0; i < c.hertz.size(); ++i) {
            EXPECT_EQ(r.records[i].frequencyHz, c.hertz[i]) << c.text << " record " << i;
        }
    }
}

// Every frequency word of a file in kHz, MHz or GHz reads as the decimal with the unit's
// exponent written after it and read once: short words, long ones, and words beyond 15
// digits or with an exponent of their own.
TEST(TouchstoneRead, ScaledFrequenciesAreTheDecimalReadOnce) {
    const char* units[] = {"KHZ", "MHZ", "GHZ"};
    const int powers[] = {3, 6, 9};
    std::mt19937_64 random(20261217);
    for (size_t u = 0; u < 3; ++u) {
        std::string file = std::string("# ") + units[u] + "\n";
        std::vector<std::string> words;
        double last = 0.0;
        for (int i = 0; i < 400; ++i) {
            last += std::ldexp(double(random() % 100000 + 1), -int(random() % 30));
            char word[64];
            const int decimals = int(random() % 19);
            std::snprintf(word, sizeof word, i % 50 == 7 ? "%.*e" : "%.*f", decimals, last);
            const bool rising = words.empty() || std::strtod(word, nullptr) >
                                                     std::strtod(words.back().c_str(), nullptr);
            if (!rising) continue;
            words.emplace_back(word);
            file += words.back() + " 0.5 0\n";
        }
        const ReadResult r = readAll(file);
        ASSERT_EQ(r.status, ReadStatus::EndOfInput) << units[u];
        ASSERT_EQ(r.records.size(), words.size());
        for (size_t i = 0; i < words.size(); ++i) {
            // An exponent of the word's own is raised by the unit's.
            const size_t mark = words[i].find('e');
            const int own = mark == std::string::npos ? 0 : std::stoi(words[i].substr(mark + 1));
            const std::string decimal =
                words[i].substr(0, mark) + "e" + std::to_string(own + powers[u]);
            const double expected = std::strtod(decimal.c_str(), nullptr);
            EXPECT_EQ(r.records[i].frequencyHz, expected) << words[i] << " " << units[u];
        }
    }
}

// Neighbouring records at one frequency are the joints of segmented sweeps; in a version 1
// two-port file a record of noise data at the last frequency still ends the network data.
TEST(TouchstoneRead, RecordsThatShareAFrequency) {
    const ReadResult joint = readAll("# MHZ\n1 0.1 0\n2 0.2 0\n2 0.3 0\n3 0.4 0\n");
    ASSERT_EQ(joint.status, ReadStatus::EndOfInput);
    ASSERT_EQ(joint.records.size(), 4u);
    EXPECT_EQ(joint.records[2].pair[0][0], 0.3);
    const ReadResult noise = readAll(
        "# GHZ S MA R 50\n1 0.5 -10 4.0 170 0.01 20 0.4 -30\n"
        "2 0.45 -20 3.8 160 0.02 25 0.35 -40\n2 1.4 0.25 60 0.38\n",
        "amplifier.s2p");
    ASSERT_EQ(noise.status, ReadStatus::EndOfInput);
    EXPECT_EQ(noise.records.size(), 2u);
}

// Field solvers write each frequency's port impedance as a comment; the reader notes the
// first such comment, which the format does not apply.
TEST(TouchstoneRead, PortImpedanceCommentsAreNoted) {
    const ReadResult r = readAll(
        "! from a field solver\n# GHZ S MA R 50\n1 0.5 10\n! Port Impedance 49.7 -0.3\n"
        "2 0.4 20\n! port impedance 49.6 -0.4\n");
    ASSERT_EQ(r.status, ReadStatus::EndOfInput);
    EXPECT_EQ(r.header.portImpedanceLine, 4);
    EXPECT_EQ(readAll("! Port 1: the antenna\n1 0.5 0\n").header.portImpedanceLine, 0);
}

TEST(TouchstoneRead, TwoPortsFromTheNameContinuedOrAsATriangle) {
    // A name ending in .s2p gives two ports, so a record may run over several lines.
    const ReadResult named = readAll(
        "# GHZ S RI\n"
        "1 0.1 0.2 0.3 0.4\n"
        "  0.5 0.6 0.7 0.8\n",
        "split.S2P");
    ASSERT_EQ(named.status, ReadStatus::EndOfInput);
    ASSERT_EQ(named.records.size(), 1u);
    EXPECT_EQ(named.records[0].pair[3][1], 0.8);

    const ReadResult lower = readAll(
        "[Version] 2.0\n# GHZ Z RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
        "[Reference] 50 75\n[Matrix Format] Lower\n[Network Data]\n"
        "1 60 0 20 0 30 0\n[Noise Data]\n1 1 2 3 4\n[End]\n");
    ASSERT_EQ(lower.status, ReadStatus::EndOfInput);
    ASSERT_EQ(lower.records.size(), 1u);
    EXPECT_EQ(lower.header.reference[1], 75.0);
    EXPECT_EQ(lower.records[0].pair[1][0], 20.0);  // the one off-diagonal pair, twice
    EXPECT_EQ(lower.records[0].pair[2][0], 20.0);
    EXPECT_EQ(lower.records[0].pair[3][0], 30.0);
}

TEST(TouchstoneRead, RefusalsNameTheirLine) {
    struct Case {
        const char* text;
        ReadStatus number;
        int line;
        const char* name = "in.s1p";
    };
    const Case cases[] = {
        {"! nothing but comments\n# GHZ S MA\n\n", ReadStatus::TouchstoneNoData, 3},
        {"[Version] 2.0\n[Network Data]\n[End]\n", ReadStatus::TouchstoneNoData, 3},
        {"# GHZ\n1 0.5 0\n2 0.5 abc\n", ReadStatus::TouchstoneWord, 3},
        {"# GHZ\n1 0.5 0,5\n", ReadStatus::TouchstoneWord, 2},
        {"# GHZ\n1 nan 0\n", ReadStatus::TouchstoneWord, 2},
        {"# GHZ\n1 0.5 0\n2 0.5\n", ReadStatus::TouchstoneMissingValue, 3},
        {"# GHZ\n1 0.5\n[End]\n", ReadStatus::TouchstoneMissingValue, 2},
        {"# GHZ S MA R\n1 0.5 0\n", ReadStatus::TouchstoneMissingValue, 1},
        {"!\n# GHZ S MA X\n1 0.5 0\n", ReadStatus::TouchstoneOption, 2},
        {"# GHZ G MA\n1 0.5 0\n", ReadStatus::TouchstoneOption, 1},
        {"# GHZ S MA R 0\n1 0.5 0\n", ReadStatus::TouchstoneReference, 1},
        {"# GHZ S MA R -50\n1 0.5 0\n", ReadStatus::TouchstoneReference, 1},
        {"[Version] 2.0\n[Reference] 0\n", ReadStatus::TouchstoneReference, 2},
        {"# GHZ\n1 0.5 0\n2 0.5 0\n2 0.5 0\n1.5 0.5 0\n", ReadStatus::TouchstoneFrequency, 5},
        {"# GHZ\n2 0.5 0\n1 0.5 0\n", ReadStatus::TouchstoneFrequency, 3},
        {"[Version] 2.0\n[Number of Ports] 2\n[Network Data]\n2 1 2 3 4 5 6 7 8\n"
         "1 1 2 3 4 5 6 7 8\n",
         ReadStatus::TouchstoneFrequency, 5},
        {"[Version] 2.0\n[Number of Ports] 3\n", ReadStatus::TouchstonePorts, 2},
        {"# GHZ\n1 1 2 3 4 5 6\n", ReadStatus::TouchstonePorts, 2, "three-port"},
        {"# GHZ\n1 0.5 -10 4.0 170 0.01 20 0.4 -30\n", ReadStatus::TouchstoneExtraValues, 2},
        {"# GHZ\n!\n1 0.5 0\n", ReadStatus::TouchstonePorts, 3, "four.s4p"},
        {"# GHZ\n1 0.5 1e999\n", ReadStatus::TouchstoneDoubleRange, 2},
        {"# GHZ\n1e400 0.5 0\n", ReadStatus::TouchstoneDoubleRange, 2},
        {"# GHZ\n1e300 0.5 0\n", ReadStatus::TouchstoneDoubleRange, 2},  // beyond it in hertz
        // A version 2 file holds as many frequencies as it says: the extra record's line, or
        // the keyword's line when records are missing.
        {"[Version] 2.0\n# GHZ S MA\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
         "[Network Data]\n1 0.5 0\n2 0.5 0\n3 0.5 0\n",
         ReadStatus::TouchstoneFrequencyCount, 8},
        {"[Version] 2.0\n# GHZ S MA\n[Number of Ports] 1\n[Number of Frequencies] 3\n"
         "[Network Data]\n1 0.5 0\n2 0.5 0\n[End]\n",
         ReadStatus::TouchstoneFrequencyCount, 4},
        {"[Version] 2.0\n[Number of Frequencies] none\n", ReadStatus::TouchstoneKeyword, 2},
        {"[Version] 3.0\n", ReadStatus::TouchstoneKeyword, 1},
        {"[Number of Ports] two\n", ReadStatus::TouchstoneKeyword, 1},
        {"[Matrix Format] Diagonal\n", ReadStatus::TouchstoneKeyword, 1},
        {"[Version 2.0\n", ReadStatus::TouchstoneKeyword, 1},
        // The shape of a record cannot change once the data has begun.
        {"[Number of Ports] 2\n1 1 2 3 4 5 6 7 8\n[Number of Ports] 1\n",
         ReadStatus::TouchstoneKeyword, 3},
        {"[Number of Ports] 2\n1 1 2 3 4\n[Matrix Format] Lower\n5 6 7 8\n",
         ReadStatus::TouchstoneKeyword, 3},
        {"# GHZ\n1 0.5 0 2\n", ReadStatus::TouchstoneExtraValues, 2},
        // Nor the number of ports while the ports' references are being read (found by the
        // fuzz target: the references then named a port that does not exist).
        {"[Version] 2.0\n[Number of Ports] 2\n[Reference]\n50\n[Number of Ports] 1\n75\n",
         ReadStatus::TouchstoneKeyword, 5},
    };
    for (const Case& c : cases) {
        const ReadResult r = readAll(c.text, c.name);
        EXPECT_EQ(r.status, c.number) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
    }
}

}  // namespace
}  // namespace kelmora
