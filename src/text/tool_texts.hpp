// Every text of the command-line file tools and the program's usage, in one place (the
// dialogue's texts are in prompts.hpp). Grep for a line seen on the terminal and it is here.
#pragma once

#include <string_view>

namespace kelmora {

// Every message begins with the program's name.
inline constexpr std::string_view TOOL_LEAD = "kelmora: ";

// Usage errors (exit code 2); the usage follows them.
inline constexpr std::string_view UNKNOWN_OPTION = "kelmora: unknown option ";
inline constexpr std::string_view TOOL_BAD_FIGURES =
    "kelmora: --to takes notation codes 1 to 10 and figure names (rl, ml, q, vswr, cs, lp, r, "
    "x, g, b, rp, cp, rs, ls, z, y) separated by commas, as --to=8 or --to=5,rl,q";
inline constexpr std::string_view TOOL_BAD_REFERENCE =
    "kelmora: --zo takes a reference impedance in ohms above 0";
inline constexpr std::string_view TOOL_BAD_DIGITS = "kelmora: --digits takes a number from 1 to 17";
inline constexpr std::string_view TOOL_BAD_FREQUENCY_UNIT =
    "kelmora: --freq-unit takes Hz, kHz, MHz or GHz";
inline constexpr std::string_view TOOL_BAD_PORT = "kelmora: --port takes 1 or 2";
inline constexpr std::string_view TOOL_EMPTY_OUTPUT = "kelmora: --output needs a file name, or -";
inline constexpr std::string_view TOOL_NEEDS_REFERENCE = "kelmora: notation 10 needs --zo=OHMS";
inline constexpr std::string_view TOOL_UNUSED_REFERENCE =
    "kelmora: --zo does nothing here: it is the reference of notation 10 and of rl, ml and vswr";
inline constexpr std::string_view TOOL_DIALOGUE_OPTION_LEAD = "kelmora: ";
inline constexpr std::string_view TOOL_DIALOGUE_OPTION_TAIL =
    " belongs to the dialogue and does nothing in the file tools";
inline constexpr std::string_view TOOL_NO_INPUT =
    "kelmora: the file tools need an INPUT file (- for standard input)";
inline constexpr std::string_view TOOL_STANDARD_INPUT_TWICE =
    "kelmora: standard input (-) can be read once only";
inline constexpr std::string_view TOOL_NOTHING_TO_DO =
    "kelmora: nothing to do: --to says what to write";
inline constexpr std::string_view TOOL_TOUCHSTONE_ONE_INPUT =
    "kelmora: a Touchstone file holds one sweep: --output=NAME.s1p takes one INPUT";
inline constexpr std::string_view TOOL_DOES_NOTHING_WITH = " does nothing with ";
inline constexpr std::string_view TOOL_TAKES_NO_VALUE = "takes no value";
inline constexpr std::string_view TOOL_BAD_AT =
    "kelmora: --at takes frequencies separated by commas, as --at=7.05M,7.1M";
inline constexpr std::string_view TOOL_BAD_IMPEDANCE =
    "kelmora: --z takes an impedance in ohms as R+jX, R-jX, R+Xj or R-Xj, as --z=35-40j";
inline constexpr std::string_view TOOL_Z_AND_INPUTS =
    "kelmora: --z is the one point of the run: it takes no INPUT files";
inline constexpr std::string_view TOOL_Z_NEEDS_FREQUENCY =
    "kelmora: --z needs the frequency of its point: --freq=F";
inline constexpr std::string_view TOOL_FREQUENCY_NEEDS_Z =
    "kelmora: --freq is the frequency of --z=R+jX";
inline constexpr std::string_view TOOL_BAD_VSWR =
    "kelmora: --vswr takes VSWR limits above 1 separated by commas, as --vswr=2,1.5";
inline constexpr std::string_view TOOL_BAD_SOLUTION = "kelmora: --solution takes 1, 2, 3 or 4";
inline constexpr std::string_view TOOL_SOLUTION_NEEDS_MATCH =
    "kelmora: --solution names a solution of --match=F";
inline constexpr std::string_view TOOL_BAD_SERIES = "kelmora: --series takes E12, E24, E48 or E96";
inline constexpr std::string_view TOOL_BAD_PLOT =
    "kelmora: --plot takes smith, or figures as --to takes them, as --plot=vswr or --plot=5";
inline constexpr std::string_view TOOL_BAD_SIZE =
    "kelmora: --size takes the width and height in pixels (200 to 10000), as --size=1200x900";
inline constexpr std::string_view TOOL_BAD_COLOUR = "kelmora: --color takes auto, always or never";
inline constexpr std::string_view TOOL_BAD_CHART_FILE =
    "kelmora: a chart is written as a file whose name ends in .png, .svg or .pdf";

// Messages of a run (exit code 1): "kelmora: FILE:LINE: description (E6702)".
inline constexpr std::string_view TOOL_ERROR_LEAD = " (E";
inline constexpr std::string_view TOOL_ERROR_TAIL = ")";
inline constexpr std::string_view TOOL_STANDARD_INPUT_NAME = "-";
inline constexpr std::string_view TOOL_STDOUT_FAILED = "kelmora: standard output: write failed";
// "kelmora: NAME: 7.5 MHz is outside the sweep (7 MHz to 7.3 MHz)".
inline constexpr std::string_view TOOL_OUTSIDE_SWEEP = " is outside the sweep (";
// "kelmora: NAME: the match has 2 solutions: --solution names none of the others".
inline constexpr std::string_view TOOL_NO_SUCH_SOLUTION_LEAD = ": the match has ";
inline constexpr std::string_view TOOL_NO_SUCH_SOLUTION_TAIL =
    " solutions: --solution names none of the others";
inline constexpr std::string_view TOOL_CHARTS_NEED_COMPANION =
    "chart files are drawn by kelmora-charts, which was not found beside kelmora";
inline constexpr std::string_view COMPANION_NAME = "kelmora-charts";
// Notes on standard error (the run goes on).
inline constexpr std::string_view TOOL_PORT_NOTE_LEAD = ": two-port file: port ";
inline constexpr std::string_view TOOL_PORT_NOTE_TAIL =
    " is read, with the other port terminated in its own reference";
inline constexpr std::string_view TOOL_PORT_IMPEDANCE_NOTE =
    ": the per-frequency port impedances given in comments are not applied: the reference of "
    "the option line is used";

// The markers of a chart, beside their points and in its readout with their frequency.
inline constexpr std::string_view MARKER_MIN_VSWR = "min VSWR";
inline constexpr std::string_view MARKER_RESONANCE_TAIL = " resonance";
inline constexpr std::string_view MARKER_AT = "at";

inline constexpr std::string_view VERSION_LEAD = "kelmora ";

// The usage printed by --help (and, after the problem, for a refused option).
inline constexpr std::string_view USAGE_TEXT =
    "Usage: kelmora [OPTIONS] [--] [FILE...]\n"
    "       kelmora --to=FIGURES [TOOL OPTIONS] INPUT...\n"
    "Converts the impedance of a one-port device between ten notations, as single\n"
    "entries or tables of up to 100 frequency points, stores and reads data files and\n"
    "plots one column against frequency or the table on a Smith chart. At \"Filename =\"\n"
    "a Touchstone file (.s1p, .s2p, ...) is read too, and a table stored under a name\n"
    "ending in .s1p or .csv is written as Touchstone or CSV.\n"
    "\n"
    "  FILE...            names taken in order for blank answers to \"Filename =\"\n"
    "  --plot-png=FILE    write each plot as a 640x400 PNG picture: FILE, then FILE-2, ...\n"
    "  --smith            plot (1) draws the table's Smith chart against 50 ohms, with the\n"
    "                     first, last and best-matched points marked and their values\n"
    "  --display=WHEN     show plots in the terminal: auto (default), terminal or none\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "File tools (no dialogue): every point of each INPUT, a Touchstone file or a data\n"
    "file (- for standard input), in double precision, written as CSV to standard output:\n"
    "  --to=FIGURES       the columns, in order: notation codes (each its two values)\n"
    "                     1 S11_dB,S11_deg  2 S11_mag,S11_deg  3 Z_ohm,Z_deg\n"
    "                     4 Y_mS,Y_deg  5 R_ohm,X_ohm  6 G_mS,B_mS  7 Rp_ohm,Cp_pF\n"
    "                     8 Rs_ohm,Ls_nH  9 VSWR,S11_deg  10 Gamma_Zo<Zo>_mag,_deg\n"
    "                     and names: rl ml q vswr cs lp r x g b rp cp rs ls z y\n"
    "  --zo=OHMS          the reference of code 10 and of rl, ml and vswr (else 50)\n"
    "  --output=FILE      a new file instead (never over an existing one; a name ending\n"
    "                     in .s1p gives Touchstone); - is standard output\n"
    "  --digits=N         significant digits of the values (1-17, default 10)\n"
    "  --freq-unit=UNIT   the frequency column in Hz, kHz, MHz or GHz (default: the\n"
    "                     file's own unit)\n"
    "  --port=1|2         the port of a two-port file (the other port terminated)\n"
    "Exit status: 0 done, 1 an input not readable or an output not written (the message\n"
    "names file and line), 2 a bad option. Example: kelmora --to=5,rl ant.s1p > ant.csv\n";

}  // namespace kelmora
