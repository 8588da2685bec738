// The run's records: the point table and the run state, one instance each for the whole run.
// Every layer above the conversions may read them; only the dialogue and the file reader
// write them.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "convert/conversion.hpp"

namespace kelmora {

inline constexpr int16_t MAX_POINTS = 100;   // capacity of the point table
inline constexpr float END_MARK = 999.0f;    // a typed frequency of 999 ends table entry
inline constexpr int TITLE_LENGTH = 80;      // characters of the title line
inline constexpr int FILE_NAME_LENGTH = 20;  // characters of the "Filename =" answer

// One frequency point: the frequency as typed and its six values by data column.
struct TablePoint {
    float frequency = 0.0f;           // in MHz or GHz according to unitLetter
    std::array<float, 7> value = {};  // data columns 1..6 (index 0 unused)
};

// The table of up to MAX_POINTS points, numbered 1..MAX_POINTS.
struct PointTable {
    std::array<TablePoint, MAX_POINTS + 1> point = {};  // points 1..100 (index 0 unused)
};

// The answers to the change menu that the dialogue acts on, as kept in RunState::editChoice.
// Any value below 0 adds a line, like EDIT_ADD; any value from EDIT_TITLE up gives the title.
// New data set EDIT_NEW_TABLE, so that the formats step goes on to the unit question.
inline constexpr int16_t EDIT_CHANGE = 0;     // "Change a line (RET)"
inline constexpr int16_t EDIT_ADD = 1;        // "add a line (1)"
inline constexpr int16_t EDIT_DELETE = 2;     // "delete a line (2)"
inline constexpr int16_t EDIT_FORMATS = 3;    // "select other output formats (3)"
inline constexpr int16_t EDIT_TITLE = 4;      // "change title (4)"
inline constexpr int16_t EDIT_NEW_TABLE = 5;  // set by new data

// Where the line entry goes after one line: on to the next point while a new table is typed,
// back to the table after a line changed or added from the change menu.
enum class LineEntry : uint8_t { NewTable, OneLine };

// Everything the dialogue knows about the run besides the points.
struct RunState {
    int16_t inputFormat = 0;        // notation code of the input pair
    int16_t outputFormat1 = 0;      // notation code of the first output pair
    int16_t outputFormat2 = 0;      // notation code of the second output pair (0: defaulted)
    int16_t pointCount = 0;         // points in the table, 0..MAX_POINTS
    char unitLetter = '\0';         // 'M' for MHz, 'G' for GHz
    ConversionSettings settings;    // frequency factor, degrees per radian, other reference
    int16_t hasOtherReference = 0;  // 1 when the other reference impedance was given
    bool hasTitle = false;          // a title line exists
    std::array<char, TITLE_LENGTH> title = {};         // the title line, blank padded
    std::array<char, FILE_NAME_LENGTH> fileName = {};  // the file name last asked for
    int16_t editChoice = 0;  // the last change-menu answer; EDIT_NEW_TABLE after new data
    LineEntry lineEntry = LineEntry::NewTable;  // whether line entry goes on to the next point
    int16_t currentLine = 0;                    // point being entered, or the line given to an edit
    int16_t plotColumn = 0;                     // data column chosen for the plot, 1..6
};

// Sets pointCount, which is always within 0..MAX_POINTS: every writer keeps its count within
// the table (asserted here), so every reader may index points 1..pointCount.
inline void setPointCount(RunState& run, int count) {
    assert(count >= 0 && count <= MAX_POINTS && "a point count outside the table");
    run.pointCount = int16_t(count);
}

// The internal pair (R, X) of point i, from its input pair by the input conversion.
InternalPair pointImpedance(const RunState& run, const PointTable& table, int i);

// Fills the output columns 3 to 6 of `point` from its input pair: the input conversion with
// `input` settings, then the two output notations of the run with `output` settings.
void convertTablePoint(TablePoint& point, const RunState& run, const ConversionSettings& input,
                       const ConversionSettings& output);

// Fills a second output code of 0 with the lowest of 1..8 that is neither the input
// nor the first output code; leaves any other second output code unchanged.
void defaultSecondOutput(RunState& run);

// Sets unitLetter and frequencyFactor for 'M' (0.001) or 'G' (1.0); any other letter,
// lower case included, is refused and changes nothing. Returns whether it was taken.
bool chooseUnit(RunState& run, char letter);

}  // namespace kelmora
