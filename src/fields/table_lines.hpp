// The lines that show data: title, other reference, table heading and lines, single entry,
// and the plot's scale line. Each is an output line whose first character is its control
// character; the data file writes the same lines without the console's handling of it.
#pragma once

#include <cstdint>
#include <string_view>

#include "fields/number_format.hpp"
#include "records/run_state.hpp"

namespace kelmora {

inline constexpr std::string_view EMPTY_OUTPUT_LINE = " ";

// The fields of a table line, which are also the fields the data file's reader cuts a point
// line into: the point number, the frequency, and the six values by data column.
inline constexpr int POINT_NUMBER_WIDTH = 3;
inline constexpr NumberField TABLE_FREQUENCY_FIELD = {9, 3};
inline constexpr NumberField VALUE_FIELDS[7] = {
    {0, 0},            // no data column 0
    {12, 4}, {12, 4},  // the input pair
    {11, 3}, {11, 3},  // the first output pair
    {11, 3}, {11, 3},  // the second output pair
};
// The frequency of the single-entry line, which holds the same six value fields after it.
inline constexpr NumberField SINGLE_ENTRY_FREQUENCY_FIELD = {11, 3};
// The other reference impedance, on its line and in the data file's header.
inline constexpr NumberField REFERENCE_FIELD = {6, 1};

// " " + the 80 characters of the title (the empty output line before it is separate).
void buildTitleLine(LineText& line, const RunState& run);
// " Other reference impedance ZO=" + Zo (fixed 6, 1) + " Ohm".
void buildOtherReferenceLine(LineText& line, float otherReference);
// "  # Freq/" + unit + "Hz" + the six headings, 80 characters.
void buildTableHeading(LineText& line, const RunState& run);
// 80 dashes.
void buildDashLine(LineText& line);
// Point number (3), frequency (fixed 9, 3), input pair (general 12, 4), outputs (general 11, 3).
void buildTableLine(LineText& line, int pointNumber, const TablePoint& point);
// "   Freq/" + unit + "Hz" + the six headings, 79 characters.
void buildSingleEntryHeading(LineText& line, const RunState& run);
// 79 dashes.
void buildSingleEntryDashLine(LineText& line);
// Frequency (fixed 11, 3) and the six values of point 1, 79 characters.
void buildSingleEntryLine(LineText& line, const TablePoint& point);
// " Data scaled by 10**" + the exponent (integer 2).
void buildScaleLine(LineText& line, int scaleExponent);

}  // namespace kelmora
