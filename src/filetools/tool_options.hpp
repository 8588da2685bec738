// The options of the command-line file tools: what a run converts, reports, checks, matches
// or charts, and how it writes it. One table holds every option (its name, its value, whether
// it may be given more than once, the runs it does something in, its place and lines in the
// usage, and how its value is read); reading the command line, refusing an option that does
// nothing and the usage all come from that table. A run of the file tools is one that names
// any of their options; the dialogue never sees them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analysis/checks.hpp"
#include "analysis/e_series.hpp"
#include "analysis/matching.hpp"
#include "analysis/time_domain.hpp"
#include "chart/chart_input.hpp"
#include "precise/corrections.hpp"
#include "precise/figures.hpp"
#include "precise/line_fit.hpp"

namespace kelmora {

// What a run of the file tools does with its inputs.
enum class ToolAction : uint8_t {
    Convert,     // rows of figures (--to), or a Touchstone file (--output=NAME.s1p)
    Report,      // --report and --check
    Match,       // --match
    Chart,       // --plot
    TimeDomain,  // --tdr: the step and impulse responses of a sweep
    FitLine,     // --fit-line: a feedline's delay and loss from its open or short
};

// How a terminal chart is coloured.
enum class ColourChoice : uint8_t { Auto, Always, Never };

// A correction as the command line gives it: what it removes, and how the answers name it
// ("--line=1.5m,vf=0.66": its option as given, with the velocity factor a line takes when it
// was not given).
struct CorrectionOption {
    Correction correction;
    std::string text;
    std::string fixtureName;  // --deembed: the fixture's file, read when the run starts
};

// The file tools' options as given.
struct ToolOptions {
    std::vector<std::string> inputs;           // INPUT files in order; "-" is standard input
    std::vector<Figure> figures;               // --to: the figures of the rows, in order
    bool figuresGiven = false;                 // --to was given
    std::string output;                        // --output=FILE; "" or "-" for standard output
    std::optional<double> zo;                  // --zo=OHMS
    int digits = 10;                           // --digits=N: significant digits of the values
    std::optional<int> frequencyExponent;      // --freq-unit: 0 Hz, 3 kHz, 6 MHz, 9 GHz
    int port = 1;                              // --port=1|2
    std::vector<double> at;                    // --at=F[,F...]: rows at these frequencies only
    std::optional<Complex> z;                  // --z=R+jX: one point without a file
    std::string zText;                         // --z as written, the name of that point
    std::optional<double> frequency;           // --freq=F: the frequency of --z
    bool report = false;                       // --report
    bool json = false;                         // --json
    std::vector<Check> checks;                 // --check=EXPR, in order
    std::vector<double> vswrLimits;            // --vswr=L[,L...]
    std::optional<double> reactanceTolerance;  // --x-tol=OHMS
    std::optional<double> match;               // --match=F
    std::optional<int> solution;               // --solution=K (from 1)
    std::optional<ESeries> series;             // --series=E12|E24|E48|E96
    MatchParts parts = MatchParts::Nearest;    // --parts=nearest|ideal
    std::optional<std::string> plot;           // --plot=smith or --plot=FIGURES
    std::vector<Figure> plotFigures;           // the figures of --plot=FIGURES
    std::optional<std::pair<int, int>> size;   // --size=WxH of a chart file
    bool logFrequency = false;                 // --log-freq
    bool admittanceGrid = false;               // --admittance
    ColourChoice colour = ColourChoice::Auto;  // --color=auto|always|never
    // --delay, --line, --deembed in order, from the analyser towards the device.
    std::vector<CorrectionOption> corrections;
    std::optional<LineEnd> fitLine;  // --fit-line=open|short
    // --vf=V: the velocity factor of --tdr's distances and of a fitted line's length.
    double velocityFactor = DEFAULT_VELOCITY_FACTOR;
    MarkerKinds markers = ALL_MARKER_KINDS;  // --markers=LIST: the kinds a chart marks
    std::optional<double> yMax;              // --ymax=V: the top of a sweep's first axis
    std::optional<double> yMin;              // --ymin=V: its bottom
    std::vector<std::string> given;          // the names of the options given, in order
    // Threads that write rows while the input is read: one for each core but the reader's.
    // No option sets it; a test may.
    unsigned rowWorkers = std::max(std::thread::hardware_concurrency(), 1u) - 1;

    // Group delay.
    size_t aperture = 1;  // --aperture=N: the points on each side of a point that gd takes

    // The time domain.
    std::optional<TimeDomainMode> timeDomain;  // --tdr[=lowpass|bandpass]
    SpectralWindow window;                     // --window=W
    size_t pad = DEFAULT_RECORD_PAD;           // --pad=N
    std::optional<double> dc;                  // --dc=G
    bool timeAxis = false;  // --time: --plot=tdr against the round-trip time, not distance
};

// The kinds of run an option can do something in, as bits; a run is one or more of them.
using ToolUses = uint32_t;
inline constexpr ToolUses USE_CONVERT = 1u << 0;         // rows of figures, or Touchstone
inline constexpr ToolUses USE_THROUGH_MATCH = 1u << 1;   // a conversion through --solution
inline constexpr ToolUses USE_REPORT = 1u << 2;          // --report
inline constexpr ToolUses USE_CHECK = 1u << 3;           // --check
inline constexpr ToolUses USE_MATCH = 1u << 4;           // --match alone
inline constexpr ToolUses USE_SMITH_CHART = 1u << 5;     // --plot=smith
inline constexpr ToolUses USE_SWEEP_CHART = 1u << 6;     // --plot=FIGURES
inline constexpr ToolUses USE_CHART_FILE = 1u << 7;      // a chart written to a file
inline constexpr ToolUses USE_TERMINAL_CHART = 1u << 8;  // a chart drawn in the terminal
inline constexpr ToolUses USE_TIME_ROWS = 1u << 9;       // the rows of --tdr
inline constexpr ToolUses USE_TIME_REPORT = 1u << 10;    // --tdr --report
inline constexpr ToolUses USE_LOW_PASS = 1u << 11;       // --tdr in low-pass, rows or report
inline constexpr ToolUses USE_FIT_LINE = 1u << 12;       // --fit-line
inline constexpr ToolUses USE_TDR_CHART = 1u << 13;      // --plot=tdr
inline constexpr ToolUses USE_CHARTS = USE_SMITH_CHART | USE_SWEEP_CHART;
inline constexpr ToolUses USE_READING = USE_CONVERT | USE_REPORT | USE_CHECK | USE_MATCH;
inline constexpr ToolUses USE_TIME_DOMAIN = USE_TIME_ROWS | USE_TIME_REPORT;
inline constexpr ToolUses USE_ANY = ~ToolUses(0);

// Where the usage lists an option.
enum class ToolSection : uint8_t {
    Convert,     // conversion
    Analysis,    // report, checks and matching
    Chart,       // charts
    Correct,     // the corrections, and fitting a line
    TimeDomain,  // the time domain
    Every,       // the options of every tool
};

// One option of the file tools. A value name in brackets ("[=MODE]") is a value that may be
// left out; the usage writes it after the name as it stands.
struct ToolOptionRow {
    std::string_view name;       // "--to"
    std::string_view valueName;  // "FIGURES"; "" for a flag, which takes no value
    bool repeatable = false;     // may be given more than once; else a second one is refused
    ToolUses uses = 0;           // the runs it does something in
    ToolSection section = ToolSection::Every;
    std::string_view help;  // its lines in the usage, '\n' between them
    // Reads the value (the text after "=", empty when there is none) into `options`.
    // Returns "" or the problem, a line that names the option.
    std::string (*take)(std::string_view value, ToolOptions& options) = nullptr;
};

// Every option of the file tools, in the order the usage lists them within a section.
std::span<const ToolOptionRow> toolOptionTable();

// Whether an argument is an option of the file tools (its name up to "=" is one of theirs).
bool isToolOption(std::string_view argument);

// Takes one option of the file tools into `options`. Returns "" or the problem, a line that
// names the option: its value refused, a value given to a flag, or a second one of an option
// that is given once.
std::string takeToolOption(std::string_view argument, ToolOptions& options);

// What the options ask for.
ToolAction toolAction(const ToolOptions& options);

// The kinds of run the options make.
ToolUses toolUses(const ToolOptions& options);

// The reference of the named figures (rl, ml, vswr), the report, the checks, the match and
// the Smith chart: --zo, or 50 ohms.
double analysisReference(const ToolOptions& options);

// The reactance within which X is noise about zero, for the resonances: --x-tol, or 1 % of the
// analysis reference.
double reactanceTolerance(const ToolOptions& options);

// The references of the figures asked for: code 10 against --zo (0 when it is not given,
// which the option checks refuse for code 10), the named figures against analysisReference.
FigureReferences figureReferences(const ToolOptions& options);

// Whether the chart goes to a file (PNG, SVG or PDF) rather than to the terminal.
bool chartToFile(const ToolOptions& options);

// The checks once every argument is taken (the inputs included): an option that does nothing
// in the run asked for, a missing companion, the number of inputs. Returns "" or the problem.
std::string checkToolOptions(const ToolOptions& options);

// The file tools' part of the usage: the figures, then each section's options from the table
// with its examples.
std::string toolUsage();

}  // namespace kelmora
