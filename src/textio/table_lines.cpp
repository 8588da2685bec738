/*
 * Builds the lines of the result table and of the single entry, each into a LineText owned by the
 * caller. Every public builder clears the line first, so one LineText can serve for line after
 * line. Two private helpers append the columns common to both layouts, and the builders differ
 * only in what they put before them.
 */
#include "textio/table_lines.hpp"

#include "convert/formats.hpp"

namespace kelmora {
namespace {

void appendHeadings(LineText& line, const RunState& run) {
    // A heading of 11 and a skip of 1 match the 12 columns of an input value in appendValues; both
    // rows come to 24 + 44 = 68 columns.
    line.text(formatHeading(run.inputFormat, 1), 11)
        .skip(1)
        .text(formatHeading(run.inputFormat, 2), 11)
        .skip(1)
        .text(formatHeading(run.outputFormat1, 1), 11)
        .text(formatHeading(run.outputFormat1, 2), 11)
        .text(formatHeading(run.outputFormat2, 1), 11)
        .text(formatHeading(run.outputFormat2, 2), 11);
}

void appendValues(LineText& line, const TablePoint& point) {
    line.general(point.value[1], 12, 4).general(point.value[2], 12, 4);
    for (int column = 3; column <= 6; ++column) line.general(point.value[column], 11, 3);
}

}  // namespace

void buildTitleLine(LineText& line, const RunState& run) {
    line.clear();
    line.skip(1).literal(std::string_view(run.title.data(), run.title.size()));
}

void buildOtherReferenceLine(LineText& line, float otherReference) {
    line.clear();
    line.literal(" Other reference impedance ZO=").fixed(otherReference, 6, 1).literal(" Ohm");
}

void buildTableHeading(LineText& line, const RunState& run) {
    line.clear();
    line.literal("  # Freq/").text(std::string_view(&run.unitLetter, 1), 1).literal("Hz");
    appendHeadings(line, run);
}

void buildDashLine(LineText& line) {
    line.clear();
    // 12 columns for number and frequency plus the 68 shared ones.
    for (int i = 0; i < 80; ++i) line.literal("-");
}

void buildTableLine(LineText& line, int pointNumber, const TablePoint& point) {
    line.clear();
    line.integer(pointNumber, 3).fixed(point.frequency, 9, 3);
    appendValues(line, point);
}

void buildSingleEntryHeading(LineText& line, const RunState& run) {
    line.clear();
    line.literal("   Freq/").text(std::string_view(&run.unitLetter, 1), 1).literal("Hz");
    appendHeadings(line, run);
}

void buildSingleEntryDashLine(LineText& line) {
    line.clear();
    // One less than in the table, as the frequency alone takes 11 columns: 11 + 68.
    for (int i = 0; i < 79; ++i) line.literal("-");
}

void buildSingleEntryLine(LineText& line, const TablePoint& point) {
    line.clear();
    line.fixed(point.frequency, 11, 3);
    appendValues(line, point);
}

void buildScaleLine(LineText& line, int scaleExponent) {
    line.clear();
    line.literal(" Data scaled by 10**").integer(scaleExponent, 2);
}

}  // namespace kelmora
