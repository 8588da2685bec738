// Every text of the command-line file tools and the program's usage, in one place (the
// dialogue's texts are in prompts.hpp). Grep for a line seen on the terminal and it is here.
#pragma once

#include <string_view>

namespace kelmora {

// Every message begins with the program's name.
inline constexpr std::string_view TOOL_LEAD = "kelmora: ";

// Usage errors (exit code 2): one line naming the problem, then TOOL_TRY_HELP.
inline constexpr std::string_view UNKNOWN_OPTION = "kelmora: unknown option ";
// "kelmora: --to takes notation codes 1 to 10 and figure names (z, y, ...) separated by ...".
inline constexpr std::string_view TOOL_BAD_FIGURES_LEAD =
    "kelmora: --to takes notation codes 1 to 10 and figure names (";
inline constexpr std::string_view TOOL_BAD_FIGURES_TAIL =
    ") separated by commas, as --to=8 or --to=5,rl,q";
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
// "kelmora: --to is given twice: it takes one value".
inline constexpr std::string_view TOOL_GIVEN_TWICE = " is given twice: it takes one value";
inline constexpr std::string_view TOOL_TRY_HELP = "Try 'kelmora --help'.";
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
inline constexpr std::string_view TOOL_BAD_REACTANCE_TOLERANCE =
    "kelmora: --x-tol takes a reactance in ohms, 0 or more, as --x-tol=0.5";
inline constexpr std::string_view TOOL_BAD_SOLUTION = "kelmora: --solution takes 1, 2, 3 or 4";
inline constexpr std::string_view TOOL_SOLUTION_NEEDS_MATCH =
    "kelmora: --solution names a solution of --match=F";
inline constexpr std::string_view TOOL_BAD_PARTS = "kelmora: --parts takes nearest or ideal";
inline constexpr std::string_view TOOL_BAD_SERIES = "kelmora: --series takes E12, E24, E48 or E96";
inline constexpr std::string_view TOOL_BAD_PLOT =
    "kelmora: --plot takes smith, or figures as --to takes them, as --plot=vswr or --plot=5";
// "kelmora: --plot draws one or two figures: vswr,rl,r names 3".
inline constexpr std::string_view TOOL_PLOT_TOO_MANY_LEAD =
    "kelmora: --plot draws one or two figures: ";
inline constexpr std::string_view TOOL_BAD_MARKERS =
    "kelmora: --markers takes first, last, min, res, at, match, all or none, separated by "
    "commas, as --markers=min,res";
inline constexpr std::string_view TOOL_BAD_YMAX = "kelmora: --ymax takes a number, as --ymax=5";
inline constexpr std::string_view TOOL_BAD_YMIN = "kelmora: --ymin takes a number, as --ymin=0";
inline constexpr std::string_view TOOL_BOUNDS_CROSSED = "kelmora: --ymin must be below --ymax";
inline constexpr std::string_view TOOL_SERIES_NEEDS_MATCH =
    "kelmora: --series does nothing without --match: it chooses the parts of a match";
inline constexpr std::string_view TOOL_PARTS_NEEDS_MATCH =
    "kelmora: --parts says which parts --match's networks are drawn with: it needs --match=F";
// After "kelmora: --size does nothing with a chart in the terminal".
inline constexpr std::string_view TOOL_CHART_FILE_ONLY =
    ": it sizes a chart file, --output=NAME.png, .svg or .pdf";
inline constexpr std::string_view TOOL_BAD_SIZE =
    "kelmora: --size takes the width and height in pixels (200 to 10000), as --size=1200x900";
inline constexpr std::string_view TOOL_BAD_COLOUR = "kelmora: --color takes auto, always or never";
inline constexpr std::string_view TOOL_BAD_CHART_FILE =
    "kelmora: a chart is written as a file whose name ends in .png, .svg or .pdf";
inline constexpr std::string_view TOOL_BAD_APERTURE =
    "kelmora: --aperture takes a number of points from 1 to 10000";
inline constexpr std::string_view TOOL_UNUSED_APERTURE =
    "kelmora: --aperture does nothing here: it is the aperture of gd";
inline constexpr std::string_view TOOL_BAD_TIME_DOMAIN =
    "kelmora: --tdr takes lowpass or bandpass (no value is low-pass)";
inline constexpr std::string_view TOOL_BAD_WINDOW =
    "kelmora: --window takes rect, hann, hamming, kaiser or kaiser:BETA (BETA from 0 to 50)";
inline constexpr std::string_view TOOL_BAD_PAD =
    "kelmora: --pad takes a number of samples per sweep point from 4 to 64";
inline constexpr std::string_view TOOL_BAD_DC =
    "kelmora: --dc takes a reflection coefficient from -1 to 1";
inline constexpr std::string_view TOOL_TIME_DOMAIN_CSV =
    "kelmora: --tdr writes CSV: a name ending in .s1p is for a conversion";
// The corrections' values refused: "kelmora: --line=1.5m,vf=1.2: a velocity factor ...".
inline constexpr std::string_view TOOL_BAD_DELAY =
    "a delay is seconds, or a number with s, ms, us, ns or ps, as 1.23ns, 850ps or 2e-9";
inline constexpr std::string_view TOOL_BAD_LENGTH =
    "a length is metres, or a number with m, cm, mm, in or ft, as 1.5m, 150cm or 18in";
inline constexpr std::string_view TOOL_NEGATIVE_LENGTH =
    "a line's length is not negative (a negative --delay adds a line)";
inline constexpr std::string_view TOOL_BAD_VELOCITY =
    "a velocity factor lies above 0 and at most 1 (0.66 for solid polyethylene)";
inline constexpr std::string_view TOOL_BAD_LINE_IMPEDANCE =
    "a line's impedance is ohms above 0, as z0=75";
inline constexpr std::string_view TOOL_BAD_LOSS =
    "a loss is decibels at a frequency, as loss=0.5dB@100MHz";
inline constexpr std::string_view TOOL_LOSS_WITHOUT_FREQUENCY =
    "a loss needs the frequency it is given at, as loss=0.5dB@100MHz";
inline constexpr std::string_view TOOL_LOSS_AT_ZERO = "a loss is given at a frequency above 0 Hz";
inline constexpr std::string_view TOOL_BAD_LINE_ITEM =
    "after the length a line takes vf=, z0= and loss=, each at most once";
inline constexpr std::string_view TOOL_BAD_DEEMBED =
    "a fixture is a two-port Touchstone file (not standard input), with ,reverse when its port 2 "
    "faces the analyser";
inline constexpr std::string_view TOOL_BAD_FIT_LINE =
    "kelmora: --fit-line takes open or short: what ends the line's far end";

// Messages of a run (exit code 1): "kelmora: FILE:LINE: description (E6702)".
inline constexpr std::string_view TOOL_ERROR_LEAD = " (E";
inline constexpr std::string_view TOOL_ERROR_TAIL = ")";
inline constexpr std::string_view TOOL_STANDARD_INPUT_NAME = "-";
inline constexpr std::string_view TOOL_STANDARD_OUTPUT_NAME = "standard output";
// "kelmora: NAME: 7.5 MHz is outside the sweep (7 MHz to 7.3 MHz)".
inline constexpr std::string_view TOOL_OUTSIDE_SWEEP = " is outside the sweep (";
// "kelmora: NAME: the match has 2 solutions: --solution names none of the others".
inline constexpr std::string_view TOOL_NO_SUCH_SOLUTION_LEAD = ": the match has ";
inline constexpr std::string_view TOOL_NO_SUCH_SOLUTION_TAIL =
    " solutions: --solution names none of the others";
inline constexpr std::string_view TOOL_CHARTS_NEED_COMPANION =
    "chart files are drawn by kelmora-charts, which was not found beside kelmora";
inline constexpr std::string_view COMPANION_NAME = "kelmora-charts";
// The time domain's refusals of a sweep: "kelmora: NAME: ..." (exit code 1).
// "...: the time domain needs at least 8 points; this sweep has 5".
inline constexpr std::string_view TDR_TOO_FEW_POINTS_LEAD = "the time domain needs at least ";
inline constexpr std::string_view TDR_TOO_FEW_POINTS_MIDDLE = " points; this sweep has ";
// "...: the sweep is not uniform: point 37 is at 7.36 MHz, where a step of 10 kHz from 7 MHz
// puts 7.35 MHz".
inline constexpr std::string_view TDR_NOT_UNIFORM_LEAD = "the sweep is not uniform: point ";
inline constexpr std::string_view TDR_NOT_UNIFORM_AT = " is at ";
inline constexpr std::string_view TDR_NOT_UNIFORM_STEP = ", where a step of ";
inline constexpr std::string_view TDR_NOT_UNIFORM_FROM = " from ";
inline constexpr std::string_view TDR_NOT_UNIFORM_PUTS = " puts ";
// "...: low-pass needs a sweep whose first frequency is its step: this one starts at 1 MHz in
// steps of 500 kHz; 201 points from 500 kHz to 100.5 MHz in steps of 500 kHz would do, or
// --tdr=bandpass takes it as it is".
inline constexpr std::string_view TDR_WRONG_START_LEAD =
    "low-pass needs a sweep whose first frequency is its step: this one starts at ";
inline constexpr std::string_view TDR_WRONG_START_STEPS = " in steps of ";
inline constexpr std::string_view TDR_WRONG_START_POINTS = "; ";
inline constexpr std::string_view TDR_WRONG_START_FROM = " points from ";
inline constexpr std::string_view TDR_WRONG_START_TO = " to ";
inline constexpr std::string_view TDR_WRONG_START_TAIL =
    " would do, or --tdr=bandpass takes it as it is";
// "...: a time record of 2147483648 samples is more than this program takes: fewer points or
// a smaller --pad".
inline constexpr std::string_view TDR_RECORD_TOO_LONG_LEAD = "a time record of ";
inline constexpr std::string_view TDR_RECORD_TOO_LONG_TAIL =
    " samples is more than this program takes: fewer points or a smaller --pad";
// "kelmora: fix.s1p:4: a fixture is a two-port Touchstone file: this one has one port".
inline constexpr std::string_view TOOL_FIXTURE_ONE_PORT =
    ": a fixture is a two-port Touchstone file: this one has one port";
inline constexpr std::string_view TOOL_FIXTURE_DATA_FILE =
    ": a fixture is a two-port Touchstone file: this one is a data file";
// "kelmora: NAME: the sweep (6.8 MHz to 7.4 MHz) reaches outside the fixture fix.s2p (7 MHz
// to 7.2 MHz)".
inline constexpr std::string_view TOOL_OUTSIDE_FIXTURE_LEAD = ": the sweep (";
inline constexpr std::string_view TOOL_OUTSIDE_FIXTURE_MIDDLE = ") reaches outside the fixture ";
// "kelmora: NAME: at 7.1 MHz the fixture fix.s2p transmits nothing (S12 S21 = 0): it cannot
// be removed there".
inline constexpr std::string_view TOOL_AT = ": at ";
inline constexpr std::string_view TOOL_NO_TRANSMISSION_LEAD = " the fixture ";
inline constexpr std::string_view TOOL_NO_TRANSMISSION_TAIL =
    " transmits nothing (S12 S21 = 0): it cannot be removed there";
// "kelmora: NAME: at 7.1 MHz removing --deembed=fix.s2p gives no finite value (...)".
inline constexpr std::string_view TOOL_NO_FINITE_VALUE_LEAD = " removing ";
inline constexpr std::string_view TOOL_NO_FINITE_VALUE_TAIL =
    " gives no finite value (it divides by zero, or goes beyond the largest number)";
inline constexpr std::string_view TOOL_NO_FINITE_POINT =
    " the point has no finite reflection coefficient to correct";
// The fit of a line refused: "kelmora: NAME: the phase does not fall ...".
inline constexpr std::string_view TOOL_FIT_NOT_FALLING =
    ": the phase does not fall steadily with frequency: not an open or a short at the end of "
    "a line (or its points too far apart to follow it)";
inline constexpr std::string_view TOOL_FIT_TOO_FEW =
    ": a line is fitted from two frequencies or more";
// Notes on standard error (the run goes on).
inline constexpr std::string_view TOOL_PORT_NOTE_LEAD = ": two-port file: port ";
inline constexpr std::string_view TOOL_PORT_NOTE_TAIL =
    " is read, with the other port terminated in its own reference";
inline constexpr std::string_view TOOL_PORT_IMPEDANCE_NOTE =
    ": the per-frequency port impedances given in comments are not applied: the reference of "
    "the option line is used";

inline constexpr std::string_view VERSION_LEAD = "kelmora ";

// The usage printed by --help: the dialogue's part, then the file tools' part (their
// figures from the figure catalogue, their options from the option table, section by section
// with these headings and examples), then the exit status.
inline constexpr std::string_view DIALOGUE_USAGE =
    "Usage: kelmora [OPTIONS] [--] [FILE...]             the dialogue\n"
    "       kelmora TOOL OPTIONS INPUT...                 the file tools\n"
    "Converts the impedance of a one-port device between ten notations, as single\n"
    "entries or tables of up to 100 frequency points, stores and reads data files and\n"
    "plots one column against frequency or the table on a Smith chart. At\n"
    "\"Filename =\" a Touchstone file (.s1p, .s2p, ...) is read too, and a table stored\n"
    "under a name ending in .s1p or .csv is written as Touchstone or CSV.\n"
    "\n"
    "  FILE...            names taken in order for blank answers to \"Filename =\"\n"
    "  --plot-png=FILE    write each plot as a 640x400 PNG: FILE, then FILE-2, ...\n"
    "  --smith            plot (1) draws the table's Smith chart against 50 ohms,\n"
    "                     the first, last and best-matched points marked\n"
    "  --display=WHEN     plots in the terminal: auto (default), terminal or none\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n";
inline constexpr std::string_view TOOLS_USAGE_INTRO =
    "File tools (no dialogue): every point of each INPUT, a Touchstone file or a data\n"
    "file (- for standard input), in double precision, with no limit on the points.\n"
    "Frequencies are written 7100000, 7.1e6, 7.1M, 7.1MHz, 500k or 2.4G (hertz when\n"
    "bare; m is refused: milli or mega). Figures are notation codes, each its two\n"
    "values, and names:\n";
inline constexpr std::string_view USAGE_CONVERT_HEADING =
    "Convert (CSV with a header row to standard output):\n";
inline constexpr std::string_view USAGE_CONVERT_EXAMPLES =
    "  e.g. kelmora --to=5,rl,q ant.s1p    kelmora --z=35-40j --freq=7.1M --to=7,8\n";
inline constexpr std::string_view USAGE_ANALYSIS_HEADING = "Report, checks and matching:\n";
inline constexpr std::string_view USAGE_ANALYSIS_EXAMPLES =
    "  e.g. kelmora --report ant.s1p    kelmora --check='vswr<=2@7.0M:7.2M' ant.s1p\n"
    "       kelmora --match=7.1M ant.s1p    kelmora --match=7.1M --json ant.s1p\n";
inline constexpr std::string_view USAGE_CHART_HEADING = "Charts (in the terminal, or as a file):\n";
inline constexpr std::string_view USAGE_CHART_EXAMPLES =
    "  --vswr, --check, --at and --match mark the chart too; with --match a chart\n"
    "  against frequency draws each solution's sweep.\n"
    "  e.g. kelmora --plot=smith --output=ant.png a.s1p b.s1p\n"
    "       kelmora --plot=vswr --vswr=2 --output=ant.svg a.s1p\n"
    "       kelmora --plot=smith a.s1p\n";
inline constexpr std::string_view USAGE_TIME_HEADING =
    "Time domain (CSV with a header row to standard output):\n";
inline constexpr std::string_view USAGE_TIME_EXAMPLES =
    "  e.g. kelmora --tdr --vf=0.66 cable.s1p    kelmora --tdr --report cable.s1p\n"
    "       kelmora --tdr=bandpass --window=hann feed.s1p\n";
inline constexpr std::string_view USAGE_CORRECT_HEADING =
    "Corrections (every tool; repeatable, in order from the analyser to the device;\n"
    "every answer is the device's) and fitting a line:\n";
inline constexpr std::string_view USAGE_CORRECT_EXAMPLES =
    "  e.g. kelmora --report ant_coax.s1p    (a dipole through 1.5 m of coax)\n"
    "       kelmora --report --line=1.5m,vf=0.66 ant_coax.s1p    (the dipole itself)\n"
    "       kelmora --fit-line=open cable.s1p    (a cable's delay and loss)\n";
inline constexpr std::string_view USAGE_EVERY_HEADING = "Every tool:\n";
inline constexpr std::string_view USAGE_EVERY_EXAMPLES = "";
inline constexpr std::string_view USAGE_EXIT_STATUS =
    "\n"
    "Exit status: 0 done (every check passed), 1 an input not readable, an output not\n"
    "written, a check failed, a load that cannot be matched or a point that cannot be\n"
    "corrected (the message names file and line), 2 a bad option.\n";

}  // namespace kelmora
