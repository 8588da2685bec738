/*
 * Builds the output lines that show data, each in a LineText the caller supplies and reads back
 * through view(). Every builder clears the line first, so one LineText can serve line after line,
 * but a view taken earlier then sees its characters overwritten. Headings and values come from two
 * shared helpers that only append, which keeps the table and the single entry in the same columns.
 */
#include "fields/table_lines.hpp"

#include "convert/notations.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

// Fills 68 characters, the same as the six value fields (2 x 12 + 4 x 11); a changed width in
// VALUE_FIELDS must be matched here.
void appendHeadings(LineText& line, const RunState& run) {
    line.text(formatHeading(run.inputFormat, 1), 11)
        .skip(1)
        .text(formatHeading(run.inputFormat, 2), 11)
        .skip(1)
        .text(formatHeading(run.outputFormat1, 1), 11)
        .text(formatHeading(run.outputFormat1, 2), 11)
        .text(formatHeading(run.outputFormat2, 1), 11)
        .text(formatHeading(run.outputFormat2, 2), 11);
}

// Columns count from 1 because entry 0 of VALUE_FIELDS is a placeholder of width 0.
void appendValues(LineText& line, const TablePoint& point) {
    for (int column = 1; column <= 6; ++column) {
        line.general(point.value[size_t(column)], VALUE_FIELDS[column]);
    }
}

}  // namespace

void buildTitleLine(LineText& line, const RunState& run) {
    line.clear();
    line.skip(1).literal(std::string_view(run.title.data(), run.title.size()));
}

void buildOtherReferenceLine(LineText& line, float otherReference) {
    line.clear();
    line.literal(OTHER_REFERENCE_LABEL)
        .fixed(otherReference, REFERENCE_FIELD)
        .literal(OTHER_REFERENCE_UNIT);
}

void buildTableHeading(LineText& line, const RunState& run) {
    line.clear();
    line.literal(TABLE_HEADING_LEAD)
        .text(std::string_view(&run.unitLetter, 1), 1)
        .literal(HEADING_HERTZ);
    appendHeadings(line, run);
}

void buildDashLine(LineText& line) {
    line.clear();
    line.repeat('-', 80);
}

// A frequency of 12345.678 shows as 12345.680, since seven digits are kept; from 100000 on, the
// field fills with asterisks.
void buildTableLine(LineText& line, int pointNumber, const TablePoint& point) {
    line.clear();
    line.integer(pointNumber, POINT_NUMBER_WIDTH).fixed(point.frequency, TABLE_FREQUENCY_FIELD);
    appendValues(line, point);
}

void buildSingleEntryHeading(LineText& line, const RunState& run) {
    line.clear();
    line.literal(SINGLE_ENTRY_HEADING_LEAD)
        .text(std::string_view(&run.unitLetter, 1), 1)
        .literal(HEADING_HERTZ);
    appendHeadings(line, run);
}

void buildSingleEntryDashLine(LineText& line) {
    line.clear();
    line.repeat('-', 79);
}

void buildSingleEntryLine(LineText& line, const TablePoint& point) {
    line.clear();
    line.fixed(point.frequency, SINGLE_ENTRY_FREQUENCY_FIELD);
    appendValues(line, point);
}

// Two characters hold exponents from -9 to 99; others print as "**".
void buildScaleLine(LineText& line, int scaleExponent) {
    line.clear();
    line.literal(SCALE_LINE_LABEL).integer(scaleExponent, 2);
}

}  // namespace kelmora
