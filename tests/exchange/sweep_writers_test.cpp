// Writing sweeps for other tools: the CSV's column names and rows, fields quoted as RFC 4180
// wants, and Touchstone files that read back to the same reflection coefficients.
#include "exchange/sweep_writers.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "exchange/touchstone_read.hpp"
#include "exchange/touchstone_sweep.hpp"
#include "support/memory_sink.hpp"

namespace kelmora {
namespace {

using testing_support::MemorySink;

// Checks how sweeps are turned into text: which columns a list of figures gives, how a CSV row is
// quoted and rounded, and whether a Touchstone file keeps its reflection coefficients. Columns are
// collected first and stored in a layout, which then governs the header and the rows, so the two
// agree only while the layout is unchanged. The Touchstone test sends impedances through the
// writer and the reader and compares the result with coefficients worked out directly.
std::vector<std::string> namesOf(const std::vector<SweepColumn>& columns) {
    std::vector<std::string> names;
    for (const SweepColumn& column : columns) names.push_back(column.name);
    return names;
}

TEST(SweepColumns, NamesSayQuantityUnitAndReferenceAndAreUnique) {
    struct Case {
        const char* list;
        double zo;  // 0: not given
        std::vector<std::string> names;
    };
    // Columns keep the order of the list, and the first to claim a name wins: in "9,vswr" code 9
    // brings VSWR and S11_deg, so the later vswr adds nothing.
    const Case cases[] = {
        {"1", 0, {"S11_dB", "S11_deg"}},
        {"2", 0, {"S11_mag", "S11_deg"}},
        {"3,4", 0, {"Z_ohm", "Z_deg", "Y_mS", "Y_deg"}},
        {"5,6", 0, {"R_ohm", "X_ohm", "G_mS", "B_mS"}},
        {"7,8", 0, {"Rp_ohm", "Cp_pF", "Rs_ohm", "Ls_nH"}},
        {"10", 75, {"Gamma_Zo75_mag", "Gamma_Zo75_deg"}},
        {"10", 50.5, {"Gamma_Zo50p5_mag", "Gamma_Zo50p5_deg"}},
        // A later column whose name is taken is left out: code 9's angle is code 1's.
        {"1,9", 0, {"S11_dB", "S11_deg", "VSWR"}},
        {"9,vswr", 0, {"VSWR", "S11_deg"}},
        {"rl,ml,q,vswr,cs,lp", 0, {"RL_dB", "ML_dB", "Q", "VSWR", "Cs_pF", "Lp_nH"}},
        // Against --zo the named figures say their reference.
        {"rl,ml,vswr,9", 75, {"RL_Zo75_dB", "ML_Zo75_dB", "VSWR_Zo75", "VSWR", "S11_deg"}},
        {"5,r,x", 0, {"R_ohm", "X_ohm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const auto figures = parseFigureList(c.list);
        ASSERT_TRUE(figures.has_value());
        FigureReferences references;
        // Without a reference given the default stays in place, and the names then carry no Zo
        // part.
        if (c.zo > 0) references = {c.zo, c.zo};
        std::vector<SweepColumn> columns;
        addSweepColumns(columns, *figures, references);
        EXPECT_EQ(namesOf(columns), c.names);
        for (const std::string& name : namesOf(columns)) {
            // The decimal point is outside this set, which is why 50.5 ohms appears in a name as
            // 50p5.
            EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUV"
                                             "WXYZ0123456789_"),
                      std::string::npos);
        }
    }
    // The input pair's prefix keeps its columns apart from the same figures asked for.
    std::vector<SweepColumn> columns;
    // Both calls append to the same vector. Without the prefix the second pair's names would
    // already be taken, and two columns would remain instead of four.
    addSweepColumns(columns, {Figure::S11Magnitude, Figure::S11Angle}, {}, "in_");
    addSweepColumns(columns, {Figure::S11Magnitude, Figure::S11Angle}, {});
    EXPECT_EQ(namesOf(columns),
              (std::vector<std::string>{"in_S11_mag", "in_S11_deg", "S11_mag", "S11_deg"}));
}

TEST(CsvField, QuotedOnlyWhenItMustBe) {
    std::string line;
    for (std::string_view field : {"plain", "a,b", "say \"hi\"", "", "line\nbreak"}) {
        appendCsvField(line, field);
        // The bar marks where each field ends, so the empty field shows up as two bars in a row.
        line += '|';
    }
    EXPECT_EQ(line, "plain|\"a,b\"|\"say \"\"hi\"\"\"||\"line\nbreak\"|");
}

TEST(CsvRows, FrequencyInTheColumnsUnitAndValuesWithTheDigitsAsked) {
    CsvLayout layout;
    layout.frequencyExponent = 6;
    // Four significant digits apply to the values only: -60.849999 becomes -60.85, while the
    // frequency keeps all nine digits of 100.000002.
    layout.digits = 4;
    addSweepColumns(layout.columns, {Figure::Resistance, Figure::Reactance, Figure::S11Decibel},
                    {});
    const SweepForm impedance{ValueForm::Impedance, 50.0};
    MemorySink sink;
    putCsvHeader(sink, layout);
    // |G50| of -60.849999 + j/3 ohms is 10.2: 20.182062 dB.
    putCsvRow(sink, layout, "", impedance, {100000002.0, {-60.849999, 1.0 / 3.0}});
    putCsvRow(sink, layout, "", impedance, {7100000.0, {50.0, 0.0}});  // the match: -inf dB
    // Until this is set the file name passed to a row is not written; from here on it leads the
    // row as a field of its own, quoted for its comma. The header was put out earlier and so has
    // no such column.
    layout.fileColumn = true;
    layout.frequencyExponent = 0;
    putCsvRow(sink, layout, "a,b.s1p", impedance, {2.5, {-50.0, 0.0}});  // |G50| infinite
    EXPECT_EQ(sink.lines, (std::vector<std::string>{
                              "freq_MHz,R_ohm,X_ohm,S11_dB",
                              "100.000002,-60.85,0.3333,20.18",
                              "7.1,50,0,-inf",
                              "\"a,b.s1p\",2.5,-50,0,inf",
                          }));
}

// A sweep written as a Touchstone file and read back gives the reflection coefficients it
// was written from, to the digits written.
TEST(TouchstoneWrite, ReadsBackToTheSameReflections) {
    const SweepForm impedance{ValueForm::Impedance, 50.0};
    // The last point has negative resistance: (-110 + j165) / (-10 + j165) has a magnitude of
    // about 1.2, so coefficients above 1 must survive as well.
    const std::vector<SweepPoint> points = {
        {1.8e6, {12.5, -230.0}}, {3.5e6, {50.0, 0.0}},      {7.05e6, {73.1, 42.5}},
        {14.2e6, {0.0, 120.0}},  {21.0e6, {2400.0, -3.75}}, {28.5e6, {-60.0, 165.0}},
    };
    MemorySink sink;
    putTouchstoneHeader(sink, "Dipole, feed point", 6);
    // The exponent must be the one given to the header, because the reader scales frequencies by
    // the unit in the option line.
    for (const SweepPoint& point : points) putTouchstonePoint(sink, 6, 10, impedance, point);
    EXPECT_EQ(sink.lines[0], "! Dipole, feed point");
    EXPECT_EQ(sink.lines[1], "# MHZ S MA R 50");
    EXPECT_EQ(sink.lines[3], "3.5 0 0");
    const std::string text = sink.joined();
    MemoryLines lines(text);
    TouchstoneReader reader(lines, "stored.s1p");
    TouchstoneRecord record;
    for (const SweepPoint& point : points) {
        ASSERT_EQ(reader.next(record), ReadStatus::Accepted);
        const SweepPoint back = touchstoneSweepPoint(reader.header(), record, 1);
        // Exact even for 7.05 MHz, since the reader takes the written decimal times the unit and
        // rounds once.
        EXPECT_EQ(back.frequencyHz, point.frequencyHz);
        const std::complex<double> z = point.value;
        const std::complex<double> expected = (z - 50.0) / (z + 50.0);
        // At 50 ohms the expected coefficient is 0 and the relative part of the tolerance
        // vanishes; the 1e-12 leaves room there.
        EXPECT_LE(std::abs(back.value - expected), 1e-9 * std::abs(expected) + 1e-12)
            << point.frequencyHz;
    }
    EXPECT_EQ(reader.next(record), ReadStatus::EndOfInput);
    MemorySink untitled;
    // An empty title gives no comment line at all, so the option line comes first.
    putTouchstoneHeader(untitled, "", 9);
    EXPECT_EQ(untitled.lines, std::vector<std::string>{"# GHZ S MA R 50"});
}

}  // namespace
}  // namespace kelmora
