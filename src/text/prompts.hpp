// Every text the dialogue shows, in one place: the banner, the menu lines, the questions, the
// words of the table layouts, the plot's labels and messages, the fatal report's words and
// descriptions, the stop message and the usage. Grep for a line seen on the screen and it is
// here, whole. The layouts that put them on the console live with the dialogue
// (dialogue/console_layouts.hpp) and the table lines (fields/table_lines.hpp).
#pragma once

#include <cstdint>
#include <string_view>

#include "text/read_status.hpp"

namespace kelmora {

// The banner, each item shown after five blanks (written after six, the first one the
// control character).
inline constexpr std::string_view BANNER_TITLE = "Program Kelmora to convert impedance formats";
inline constexpr std::string_view BANNER_RULE = "============================================";
inline constexpr std::string_view BANNER_AUTHOR = "                by Quennibarlostrum";

// Lines shown on their own.
inline constexpr std::string_view NOTATION_LIST_HEADING = "Choose impedance formats:";
inline constexpr std::string_view TABLE_ENTRY_LINE = "100 Points max; stop entries with 999";
inline constexpr std::string_view STOP_MESSAGE = "Stop - Program terminated.";

// The change menu, each line indented by five columns; the last only when a title exists.
inline constexpr std::string_view CHANGE_MENU_LINES[] = {
    "Change a line (RET)",
    "add a line (1)",
    "delete a line (2)",
    "select other output formats (3)",
};
inline constexpr std::string_view CHANGE_MENU_TITLE_LINE = "change title (4)";

// The questions, asked with the cursor left one blank behind them.
inline constexpr std::string_view Q_SOURCE = "Enter new data (1) or read file (2) ?";
inline constexpr std::string_view Q_FORMATS = "Formats of input (one), output (one or two) =";
inline constexpr std::string_view Q_OUTPUT_FORMATS = "Formats of output (one or two) =";
inline constexpr std::string_view Q_OTHER_REFERENCE = "Other reference impedance /Ohm =";
inline constexpr std::string_view Q_UNIT = "Frequency in MHz (M) or GHz (G) ?";
inline constexpr std::string_view Q_ENTRY_KIND =
    "Compute single entry (RET) or produce table (1) ?";
inline constexpr std::string_view Q_SINGLE_ENTRY_MENU =
    "Continue (RET), generate table (1), start fresh (4) or quit (5) ?";
inline constexpr std::string_view Q_RESULT_MENU =
    "Change (RET), plot (1), store (2), start fresh (4) or quit (5) ?";
inline constexpr std::string_view Q_CHANGE_MENU = "?";
inline constexpr std::string_view Q_LINE_NUMBER = "Line # =";
inline constexpr std::string_view Q_STORE_MENU =
    "Change (RET), plot (1), start fresh (4) or quit (5) ?";
inline constexpr std::string_view Q_FILE_NAME = "Filename =";
inline constexpr std::string_view Q_PLOT_COLUMN = "Which data column to plot (1-6) ?";
inline constexpr std::string_view Q_PLOT_MENU =
    "Recall data (RET), store (2), start fresh (4) or quit (5) ?";
// Shown on its own line; the answer is typed on the next one.
inline constexpr std::string_view Q_TITLE = "Title line:";
// The question of a blank file name, and the unit prompt under it (the data file is unit 2).
inline constexpr std::string_view Q_MISSING_FILE_NAME =
    "File name missing or blank - please enter file name";
inline constexpr std::string_view Q_FILE_NAME_UNIT = "UNIT 2?";

// The output line over the column question: the digits 1 to 6 over the six value columns.
inline constexpr std::string_view COLUMN_NUMBER_LINE =
    "                 1           2           3          4          5          6";

// The words of the lines that show data (the numbers go between them).
inline constexpr std::string_view OTHER_REFERENCE_LABEL = " Other reference impedance ZO=";
inline constexpr std::string_view OTHER_REFERENCE_UNIT = " Ohm";
inline constexpr std::string_view TABLE_HEADING_LEAD = "  # Freq/";
inline constexpr std::string_view SINGLE_ENTRY_HEADING_LEAD = "   Freq/";
inline constexpr std::string_view HEADING_HERTZ = "Hz";
inline constexpr std::string_view ENTRY_FREQUENCY = "Freq/";
inline constexpr std::string_view TABLE_ENTRY_LEAD = " Point #: ";
inline constexpr std::string_view TABLE_ENTRY_HERTZ = "Hz ,";
inline constexpr std::string_view SINGLE_ENTRY_HERTZ = "Hz,";
inline constexpr std::string_view SINGLE_ENTRY_EQUALS = " = ";
inline constexpr std::string_view SCALE_LINE_LABEL = " Data scaled by 10**";

// The plot's unit label under the frequency axis: "F/", the unit letter, "Hz-->".
inline constexpr std::string_view PLOT_UNIT_LEAD = "F/";
inline constexpr std::string_view PLOT_UNIT_TAIL = "Hz-->";

// The plot window's messages for a refused range.
inline constexpr std::string_view WINDOW_XMIN = " xmin= ";
inline constexpr std::string_view WINDOW_XMAX = " xmax= ";
inline constexpr std::string_view WINDOW_X_EQUAL = " xmin can not equal xmax";
inline constexpr std::string_view WINDOW_FOR_IOPT = " for iopt = ";
inline constexpr std::string_view WINDOW_YMIN = " ymin =";
inline constexpr std::string_view WINDOW_Y_EQUAL = " can not equal ";
inline constexpr std::string_view WINDOW_YMAX = " ymax =";

// The fatal report: "run-time error E6nnn: OPERATION(UNIT)", then "- " and the description.
inline constexpr std::string_view REPORT_LEAD = "run-time error ";
inline constexpr std::string_view OPERATION_READ = "READ";
inline constexpr std::string_view OPERATION_WRITE = "WRITE";
inline constexpr std::string_view OPERATION_OPEN = "OPEN";
inline constexpr std::string_view CONSOLE_UNIT = "CON";

// The one-line description of each error number in the fatal report.
struct ErrorDescription {
    ReadStatus status;
    std::string_view text;
};
inline constexpr ErrorDescription ERROR_DESCRIPTIONS[] = {
    {ReadStatus::IntegerRange, "integer value out of range"},
    {ReadStatus::IntegerCharacter, "invalid character in integer"},
    {ReadStatus::SecondPoint, "invalid real: second decimal point"},
    {ReadStatus::RealCharacter, "invalid character in real"},
    {ReadStatus::RealRange, "real value out of range"},
    {ReadStatus::RadixTwice, "radix base given twice"},
    {ReadStatus::RadixBase, "radix base outside 2 to 36"},
    {ReadStatus::AccessDenied, "access denied"},
    {ReadStatus::FileExists, "file already exists"},
    {ReadStatus::FileNotFound, "file not found"},
    {ReadStatus::TooManyFiles, "too many open files"},
    {ReadStatus::WriteRefused, "write refused: access denied"},
    {ReadStatus::DiskFull, "disk full"},
    {ReadStatus::InputEnded, "end of file encountered"},
    {ReadStatus::OutsideTable, "data file holds values outside the table"},
    {ReadStatus::NameTooLong, "file name longer than 20 characters"},
    {ReadStatus::TouchstoneNoData, "Touchstone file without network data"},
    {ReadStatus::TouchstoneWord, "a word where a number belongs"},
    {ReadStatus::TouchstoneMissingValue, "a record with a missing value"},
    {ReadStatus::TouchstoneOption, "unknown option word"},
    {ReadStatus::TouchstoneReference, "reference impedance zero or negative"},
    {ReadStatus::TouchstoneFrequency, "frequencies do not increase"},
    {ReadStatus::TouchstonePorts, "three or more ports"},
    {ReadStatus::TouchstoneRange, "number beyond the single-precision range"},
    {ReadStatus::TouchstoneKeyword, "keyword value not understood"},
    {ReadStatus::TouchstoneExtraValues, "more values than the record holds"},
    {ReadStatus::TouchstoneFrequencyCount, "[Number of Frequencies] differs from the records"},
    {ReadStatus::TouchstoneDoubleRange, "number beyond the double-precision range"},
    {ReadStatus::NoSecondPort, "port 2 asked of a file with one port"},
    {ReadStatus::TouchstoneNoOptionLine,
     "Touchstone file whose data comes before its option line (# GHZ S MA R 50)"},
};
inline constexpr std::string_view UNKNOWN_ERROR_DESCRIPTION = "input/output error";
// After the description of a Touchstone file's error: " (Touchstone file, line 7)".
inline constexpr std::string_view FILE_LINE_LEAD = " (Touchstone file, line ";
inline constexpr std::string_view FILE_LINE_TAIL = ")";

// The description of an error number in the fatal report.
std::string_view errorDescription(ReadStatus status);

// Messages of the program's own, on standard error.
// After a store whose fields did not all fit: "kelmora: NAME will not read back: ..." and the
// fields, then the tail.
inline constexpr std::string_view OVERFLOW_REPORT_LEAD = "kelmora: ";
inline constexpr std::string_view OVERFLOW_REPORT_MIDDLE =
    " will not read back: these values were too wide for their fields and were written as "
    "asterisks: ";
inline constexpr std::string_view OVERFLOW_REPORT_TAIL =
    ". A table stored as .csv or .s1p keeps every value.";
inline constexpr std::string_view OVERFLOW_POINT = "point ";
inline constexpr std::string_view OVERFLOW_FREQUENCY = " frequency";
inline constexpr std::string_view OVERFLOW_FACTOR = "the frequency factor";
inline constexpr std::string_view OVERFLOW_FLAG = "the other-reference flag";
inline constexpr std::string_view OVERFLOW_REFERENCE = "the other reference impedance";
inline constexpr std::string_view PLOT_IMAGE_FAILED = "kelmora: cannot write the plot image ";

// Shown after a Touchstone file was read: a two-port file gives its S11, and a file of more
// points than the table holds is thinned (printf format: points in the file, step, kept).
inline constexpr std::string_view TWO_PORT_LINE =
    " Two-port file: S11 is used, port 1 with port 2 terminated in its reference";
inline constexpr const char* POINTS_THINNED_FORMAT =
    " The file holds %ld points; with a step of %ld from the first, %d are kept";

// The texts of the Smith chart's text column (printf formats where numbers go in).
inline constexpr std::string_view SMITH_HEADING = "Smith chart, Zo = 50 Ohm";
inline constexpr std::string_view SMITH_NO_POINTS = "No points";
inline constexpr const char* SMITH_ONE_POINT = "1 point at %s %cHz";
inline constexpr const char* SMITH_POINT_COUNT = "%d points";
inline constexpr const char* SMITH_RANGE = "%s to %s %cHz";
inline constexpr const char* SMITH_FIRST = "%c First  %s %cHz";
inline constexpr const char* SMITH_LAST = "%c Last   %s %cHz";
inline constexpr const char* SMITH_BEST = "%c Best match %s %cHz";
inline constexpr const char* SMITH_IMPEDANCE = "  %s %c j%s Ohm";
inline constexpr const char* SMITH_MATCH = "  |S11| %s  VSWR %s";
inline constexpr std::string_view SMITH_INFINITE_VSWR = "inf";

// Shown on a terminal too small for the plot, above the question after the plot.
inline constexpr std::string_view TERMINAL_TOO_SMALL =
    "The terminal is too small for the plot: it needs 80 columns and 24 lines. "
    "--plot-png=FILE writes the plot as a picture.";

}  // namespace kelmora
