#include "filetools/tool_options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/resonances.hpp"
#include "chart/chart_format.hpp"
#include "chart/sweep_chart.hpp"
#include "text/frequency_text.hpp"
#include "text/impedance_text.hpp"
#include "text/text_words.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// The sides of a chart file, in pixels.
inline constexpr int MIN_CHART_SIDE = 200;
inline constexpr int MAX_CHART_SIDE = 10000;

// Reads all of `text` as a number of type T. Returns whether it was one.
template <typename T>
bool wholeNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// The items of a comma-separated list.
std::vector<std::string_view> listItems(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        const size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

std::string problem(std::string_view option, std::string_view text) {
    return std::string(TOOL_LEAD) + std::string(option) + ": " + std::string(text);
}

// A frequency as engineers write it into `hertz`, or the problem.
std::string takeFrequency(std::string_view option, std::string_view text, double& hertz) {
    const FrequencyReading reading = parseFrequency(text);
    if (!reading.ok()) return problem(option, frequencyErrorMessage(reading.error, text));
    hertz = reading.hertz;
    return "";
}

// The readers of the options' values, one per option, in the order of the table.

std::string takeFigures(std::string_view text, ToolOptions& options) {
    const auto figures = parseFigureList(text);
    if (text.empty() || !figures) {
        return std::string(TOOL_BAD_FIGURES_LEAD) + figureNameList() +
               std::string(TOOL_BAD_FIGURES_TAIL);
    }
    options.figures = *figures;
    options.figuresGiven = true;
    return "";
}

std::string takeAt(std::string_view text, ToolOptions& options) {
    if (text.empty()) return std::string(TOOL_BAD_AT);
    for (std::string_view item : listItems(text)) {
        double hertz = 0.0;
        if (std::string bad = takeFrequency("--at", item, hertz); !bad.empty()) return bad;
        options.at.push_back(hertz);
    }
    return "";
}

std::string takeDigits(std::string_view text, ToolOptions& options) {
    if (!wholeNumber(text, options.digits) || options.digits < 1 || options.digits > 17) {
        return std::string(TOOL_BAD_DIGITS);
    }
    return "";
}

std::string takeFrequencyUnit(std::string_view text, ToolOptions& options) {
    const std::optional<FrequencyUnit> unit = frequencyUnitNamed(text);
    if (!unit) return std::string(TOOL_BAD_FREQUENCY_UNIT);
    options.frequencyExponent = unit->exponent;
    return "";
}

std::string takeSolution(std::string_view text, ToolOptions& options) {
    int k = 0;
    if (!wholeNumber(text, k) || k < 1 || k > 4) return std::string(TOOL_BAD_SOLUTION);
    options.solution = k;
    return "";
}

std::string takeReport(std::string_view, ToolOptions& options) {
    options.report = true;
    return "";
}

std::string takeVswrLimits(std::string_view text, ToolOptions& options) {
    for (std::string_view item : listItems(text)) {
        double limit = 0.0;
        if (!wholeNumber(item, limit) || !std::isfinite(limit) || limit <= 1.0) {
            return std::string(TOOL_BAD_VSWR);
        }
        options.vswrLimits.push_back(limit);
    }
    return "";
}

std::string takeReactanceTolerance(std::string_view text, ToolOptions& options) {
    double ohms = 0.0;
    if (!wholeNumber(text, ohms) || !std::isfinite(ohms) || ohms < 0.0) {
        return std::string(TOOL_BAD_REACTANCE_TOLERANCE);
    }
    options.reactanceTolerance = ohms;
    return "";
}

std::string takeCheck(std::string_view text, ToolOptions& options) {
    CheckReading reading = parseCheck(text);
    if (!reading.check) return problem("--check", reading.error);
    options.checks.push_back(std::move(*reading.check));
    return "";
}

std::string takeMatch(std::string_view text, ToolOptions& options) {
    double hertz = 0.0;
    if (std::string bad = takeFrequency("--match", text, hertz); !bad.empty()) return bad;
    options.match = hertz;
    return "";
}

std::string takeSeries(std::string_view text, ToolOptions& options) {
    options.series = eSeriesOfName(text);
    if (!options.series) return std::string(TOOL_BAD_SERIES);
    return "";
}

std::string takeJson(std::string_view, ToolOptions& options) {
    options.json = true;
    return "";
}

std::string takePlot(std::string_view text, ToolOptions& options) {
    if (equalsIgnoringCase(text, "smith")) {
        options.plot = "smith";
        return "";
    }
    const auto figures = parseFigureList(text);
    if (text.empty() || !figures || figures->empty()) return std::string(TOOL_BAD_PLOT);
    if (figures->size() > MAX_SWEEP_FIGURES) {
        return std::string(TOOL_PLOT_TOO_MANY_LEAD) + std::string(text) + " names " +
               std::to_string(figures->size());
    }
    options.plot = std::string(text);
    options.plotFigures = *figures;
    return "";
}

std::string takeMarkers(std::string_view text, ToolOptions& options) {
    static constexpr struct {
        std::string_view name;
        MarkerKinds kinds;
    } NAMES[] = {{"first", markerKindBit(MarkerKind::First)},
                 {"last", markerKindBit(MarkerKind::Last)},
                 {"min", markerKindBit(MarkerKind::MinVswr)},
                 {"res", markerKindBit(MarkerKind::Resonance)},
                 {"at", markerKindBit(MarkerKind::At)},
                 {"match", markerKindBit(MarkerKind::Match)},
                 {"all", ALL_MARKER_KINDS},
                 {"none", 0}};
    MarkerKinds kinds = 0;
    for (std::string_view item : listItems(text)) {
        const auto* found = std::find_if(std::begin(NAMES), std::end(NAMES),
                                         [item](const auto& n) { return n.name == item; });
        if (found == std::end(NAMES)) return std::string(TOOL_BAD_MARKERS);
        kinds |= found->kinds;
    }
    options.markers = kinds;
    return "";
}

// A bound of a sweep chart's axis into `bound`, or the problem.
std::string takeBound(std::string_view text, std::optional<double>& bound,
                      std::string_view problemText) {
    double value = 0.0;
    if (!wholeNumber(text, value) || !std::isfinite(value)) return std::string(problemText);
    bound = value;
    return "";
}

std::string takeYMax(std::string_view text, ToolOptions& options) {
    return takeBound(text, options.yMax, TOOL_BAD_YMAX);
}

std::string takeYMin(std::string_view text, ToolOptions& options) {
    return takeBound(text, options.yMin, TOOL_BAD_YMIN);
}

std::string takeSize(std::string_view text, ToolOptions& options) {
    const size_t x = text.find_first_of("xX");
    int width = 0;
    int height = 0;
    if (x == std::string_view::npos || !wholeNumber(text.substr(0, x), width) ||
        !wholeNumber(text.substr(x + 1), height) || width < MIN_CHART_SIDE ||
        height < MIN_CHART_SIDE || width > MAX_CHART_SIDE || height > MAX_CHART_SIDE) {
        return std::string(TOOL_BAD_SIZE);
    }
    options.size = {width, height};
    return "";
}

std::string takeLogFrequency(std::string_view, ToolOptions& options) {
    options.logFrequency = true;
    return "";
}

std::string takeAdmittance(std::string_view, ToolOptions& options) {
    options.admittanceGrid = true;
    return "";
}

std::string takeColour(std::string_view text, ToolOptions& options) {
    static constexpr struct {
        std::string_view name;
        ColourChoice choice;
    } CHOICES[] = {{"auto", ColourChoice::Auto},
                   {"always", ColourChoice::Always},
                   {"never", ColourChoice::Never}};
    for (const auto& choice : CHOICES) {
        if (text == choice.name) {
            options.colour = choice.choice;
            return "";
        }
    }
    return std::string(TOOL_BAD_COLOUR);
}

std::string takeOutput(std::string_view text, ToolOptions& options) {
    if (text.empty()) return std::string(TOOL_EMPTY_OUTPUT);
    options.output = std::string(text);
    return "";
}

std::string takeReference(std::string_view text, ToolOptions& options) {
    double ohms = 0.0;
    if (!wholeNumber(text, ohms) || !std::isfinite(ohms) || ohms <= 0.0) {
        return std::string(TOOL_BAD_REFERENCE);
    }
    options.zo = ohms;
    return "";
}

std::string takePort(std::string_view text, ToolOptions& options) {
    if (!wholeNumber(text, options.port) || (options.port != 1 && options.port != 2)) {
        return std::string(TOOL_BAD_PORT);
    }
    return "";
}

std::string takeImpedance(std::string_view text, ToolOptions& options) {
    options.z = parseImpedance(text);
    if (!options.z) return std::string(TOOL_BAD_IMPEDANCE);
    options.zText = std::string(text);
    return "";
}

std::string takePointFrequency(std::string_view text, ToolOptions& options) {
    double hertz = 0.0;
    if (std::string bad = takeFrequency("--freq", text, hertz); !bad.empty()) return bad;
    options.frequency = hertz;
    return "";
}

using enum ToolSection;

// Every option of the file tools. Flags (no value name) may be given again, as the same
// request; an option with a value is given once, but for the repeatable ones, each of which
// adds to what the earlier ones gave.
inline constexpr ToolOptionRow TOOL_OPTIONS[] = {
    // name, value, repeatable, uses, section, usage lines, reader
    {"--to", "FIGURES", false, USE_CONVERT | USE_THROUGH_MATCH, Convert,
     "the columns, in order, after the frequency and input pair", takeFigures},
    {"--at", "F[,F...]", false, USE_CONVERT | USE_THROUGH_MATCH | USE_CHARTS, Convert,
     "rows at these frequencies only, interpolated in S11", takeAt},
    {"--digits", "N", false, USE_CONVERT | USE_THROUGH_MATCH, Convert,
     "significant digits of the values (1-17, default 10)", takeDigits},
    {"--freq-unit", "UNIT", false, USE_CONVERT | USE_THROUGH_MATCH, Convert,
     "the frequency column in Hz, kHz, MHz or GHz (default: the\nfile's own unit)",
     takeFrequencyUnit},
    {"--solution", "K", false, USE_CONVERT | USE_THROUGH_MATCH, Convert,
     "with --match=F: the sweep as seen through solution K", takeSolution},
    {"--report", "", true, USE_REPORT, Analysis,
     "points, range, lowest VSWR, resonances, VSWR bands", takeReport},
    {"--vswr", "L[,L...]", false, USE_REPORT | USE_CHECK | USE_CHARTS, Analysis,
     "the bands' VSWR limits (default 2,1.5)", takeVswrLimits},
    {"--x-tol", "OHMS", false, USE_REPORT | USE_CHARTS, Analysis,
     "resonances are passages of X beyond +-OHMS about zero\n(default 1 % of --zo; 0 takes every "
     "change of sign)",
     takeReactanceTolerance},
    {"--check", "EXPR", true, USE_REPORT | USE_CHECK | USE_CHARTS, Analysis,
     "FIGURE<=|>=|<|>LIMIT@F1:F2, repeatable: PASS or FAIL,\nexit status 1 when one fails",
     takeCheck},
    {"--match", "F", false, USE_MATCH | USE_THROUGH_MATCH | USE_CHARTS, Analysis,
     "the L-networks matching the load at F to --zo", takeMatch},
    {"--series", "E", false, USE_MATCH | USE_CHARTS, Analysis,
     "the parts' preferred values: E12, E24 (default), E48, E96", takeSeries},
    {"--json", "", true, USE_REPORT | USE_MATCH, Analysis, "the report or the match as JSON",
     takeJson},
    {"--plot", "CHART", false, USE_CHARTS, Chart,
     "smith: the Smith chart; or one or two FIGURES against\nfrequency (--plot=vswr, "
     "--plot=5 for R and X)",
     takePlot},
    {"--markers", "LIST", false, USE_CHARTS, Chart,
     "the kinds of marker: first, last, min (lowest VSWR),\nres (resonances, ten a file), at, "
     "match; all (default)\nor none",
     takeMarkers},
    {"--ymax", "V", false, USE_SWEEP_CHART, Chart,
     "the top of the first figure's axis (a VSWR axis ends\nat 10 at most unless asked)", takeYMax},
    {"--ymin", "V", false, USE_SWEEP_CHART, Chart, "the bottom of the first figure's axis",
     takeYMin},
    {"--size", "WxH", false, USE_CHART_FILE, Chart,
     "the size of a chart file in pixels (default 1200x900)", takeSize},
    {"--log-freq", "", true, USE_SWEEP_CHART, Chart, "a logarithmic frequency axis",
     takeLogFrequency},
    {"--admittance", "", true, USE_SMITH_CHART, Chart, "the admittance grid on the Smith chart",
     takeAdmittance},
    {"--color", "WHEN", false, USE_TERMINAL_CHART, Chart,
     "colour in the terminal: auto (default), always, never;\nNO_COLOR turns auto off", takeColour},
    {"--output", "FILE", false, USE_CONVERT | USE_THROUGH_MATCH | USE_CHARTS, Every,
     "a new file (never over an existing one): CSV, or\nTouchstone for NAME.s1p; a chart as "
     "NAME.png, NAME.svg\nor NAME.pdf; - is standard output",
     takeOutput},
    {"--zo", "OHMS", false, USE_READING | USE_THROUGH_MATCH | USE_CHARTS, Every,
     "the reference of code 10, rl, ml, vswr, the report, the\nchecks, the match and the "
     "Smith chart (default 50)",
     takeReference},
    {"--port", "1|2", false, USE_ANY, Every,
     "the port of a two-port file (the other port terminated)", takePort},
    {"--z", "R+jX", false, USE_READING | USE_THROUGH_MATCH, Every,
     "one point without a file instead of INPUT (for --to,\n--report, --check and --match)",
     takeImpedance},
    {"--freq", "F", false, USE_READING | USE_THROUGH_MATCH, Every,
     "the frequency of --z (with --match, the match's F)", takePointFrequency},
};

// The option's name: the argument up to "=".
std::string_view optionName(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

// The row of an option's name, or nullptr.
const ToolOptionRow* rowOf(std::string_view name) {
    for (const ToolOptionRow& row : TOOL_OPTIONS) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

bool given(const ToolOptions& options, std::string_view name) {
    return std::find(options.given.begin(), options.given.end(), name) != options.given.end();
}

// The words that name the run an option does nothing in, as a message says them.
std::string_view runWords(ToolUses run, ToolUses option) {
    if (run & USE_CHARTS) {
        if (option & (USE_CHART_FILE | USE_TERMINAL_CHART)) {
            return run & USE_CHART_FILE ? "a chart file" : "a chart in the terminal";
        }
        if (option & USE_SMITH_CHART) return "a chart against frequency";
        if (option & USE_SWEEP_CHART) return "--plot=smith";
        return "--plot";
    }
    if (run & USE_MATCH) return "--match";
    if (run & USE_REPORT) return "--report";
    if (run & USE_CHECK) return "--check";
    return "a conversion";
}

std::string doesNothing(ToolUses run, const ToolOptionRow& row) {
    std::string text = std::string(TOOL_LEAD) + std::string(row.name) +
                       std::string(TOOL_DOES_NOTHING_WITH) + std::string(runWords(run, row.uses));
    // An option of chart files only says what it would take.
    if ((run & USE_CHARTS) && row.uses == USE_CHART_FILE) text += TOOL_CHART_FILE_ONLY;
    return text;
}

// Whether a figure is taken against --zo, and whether it needs it given.
bool usesReference(Figure figure) {
    const FigureReference reference = figureRow(figure).reference;
    return reference == FigureReference::Named || reference == FigureReference::Other;
}
bool needsOtherReference(Figure figure) {
    return figureRow(figure).reference == FigureReference::Other;
}

// The usage lines of one option: its name and value, then its help, the help's later lines
// under its first.
std::string optionUsage(const ToolOptionRow& row) {
    static constexpr size_t HELP_COLUMN = 21;
    std::string lead = "  " + std::string(row.name);
    if (!row.valueName.empty()) lead += "=" + std::string(row.valueName);
    std::string text = lead;
    if (lead.size() + 2 > HELP_COLUMN) {
        text += "\n";
        lead.clear();
    }
    text += std::string(HELP_COLUMN - (lead.empty() ? 0 : lead.size()), ' ');
    for (const char c : row.help) {
        text += c;
        if (c == '\n') text += std::string(HELP_COLUMN, ' ');
    }
    return text + "\n";
}

}  // namespace

std::span<const ToolOptionRow> toolOptionTable() { return TOOL_OPTIONS; }

bool isToolOption(std::string_view argument) { return rowOf(optionName(argument)) != nullptr; }

std::string takeToolOption(std::string_view argument, ToolOptions& options) {
    const std::string_view name = optionName(argument);
    const ToolOptionRow* row = rowOf(name);
    if (row == nullptr) return std::string(UNKNOWN_OPTION) + "'" + std::string(argument) + "'";
    const bool hasValue = name.size() < argument.size();
    const std::string_view value = hasValue ? argument.substr(name.size() + 1) : "";
    if (row->valueName.empty() && hasValue) return problem(name, TOOL_TAKES_NO_VALUE);
    if (!row->repeatable && given(options, name)) {
        return std::string(TOOL_LEAD) + std::string(name) + std::string(TOOL_GIVEN_TWICE);
    }
    options.given.emplace_back(name);
    return row->take(value, options);
}

ToolAction toolAction(const ToolOptions& options) {
    if (options.plot) return ToolAction::Chart;
    if (options.match && !options.solution) return ToolAction::Match;
    if (options.report || !options.checks.empty()) return ToolAction::Report;
    return ToolAction::Convert;
}

ToolUses toolUses(const ToolOptions& options) {
    switch (toolAction(options)) {
        case ToolAction::Chart:
            return (options.plot == "smith" ? USE_SMITH_CHART : USE_SWEEP_CHART) |
                   (chartToFile(options) ? USE_CHART_FILE : USE_TERMINAL_CHART);
        case ToolAction::Match:
            return USE_MATCH;
        case ToolAction::Report:
            return (options.report ? USE_REPORT : 0) | (options.checks.empty() ? 0 : USE_CHECK);
        case ToolAction::Convert:
            break;
    }
    return USE_CONVERT | (options.match ? USE_THROUGH_MATCH : 0);
}

double analysisReference(const ToolOptions& options) {
    return options.zo.value_or(DEFAULT_REFERENCE_OHMS);
}

double reactanceTolerance(const ToolOptions& options) {
    return options.reactanceTolerance.value_or(
        defaultReactanceTolerance(analysisReference(options)));
}

FigureReferences figureReferences(const ToolOptions& options) {
    return {options.zo.value_or(0.0), analysisReference(options)};
}

bool chartToFile(const ToolOptions& options) {
    return options.plot && !options.output.empty() && options.output != "-";
}

std::string checkToolOptions(const ToolOptions& options) {
    const ToolUses run = toolUses(options);
    for (const std::string& name : options.given) {
        const ToolOptionRow& row = *rowOf(name);
        if ((row.uses & run) == 0) return doesNothing(run, row);
    }
    // The inputs: files, or the one point of --z.
    if (options.z) {
        if (!options.inputs.empty()) return std::string(TOOL_Z_AND_INPUTS);
        if (!options.frequency && !options.match) return std::string(TOOL_Z_NEEDS_FREQUENCY);
    } else {
        if (options.frequency) return std::string(TOOL_FREQUENCY_NEEDS_Z);
        if (options.inputs.empty()) return std::string(TOOL_NO_INPUT);
    }
    int standardInputs = 0;
    for (const std::string& input : options.inputs) standardInputs += input == "-" ? 1 : 0;
    if (standardInputs > 1) return std::string(TOOL_STANDARD_INPUT_TWICE);
    const bool touchstoneOutput = endsWithIgnoringCase(options.output, ".s1p");
    if (run & USE_CONVERT) {
        if (options.solution && !options.match) return std::string(TOOL_SOLUTION_NEEDS_MATCH);
        if (!options.figuresGiven && !touchstoneOutput) return std::string(TOOL_NOTHING_TO_DO);
        if (touchstoneOutput && options.inputs.size() > 1) {
            return std::string(TOOL_TOUCHSTONE_ONE_INPUT);
        }
        // --to beside a Touchstone output is taken as it always was (the file holds S11):
        // scripts that named it keep working.
        bool referenceUsed = false;
        bool needsOther = false;
        if (!touchstoneOutput) {
            for (Figure figure : options.figures) {
                referenceUsed = referenceUsed || usesReference(figure);
                needsOther = needsOther || needsOtherReference(figure);
            }
        }
        if (needsOther && !options.zo) return std::string(TOOL_NEEDS_REFERENCE);
        // --zo is also the source of a --solution's match.
        if (options.zo && !referenceUsed && !options.solution) {
            return std::string(TOOL_UNUSED_REFERENCE);
        }
    }
    if (run & USE_CHARTS) {
        if (options.series && !options.match) return std::string(TOOL_SERIES_NEEDS_MATCH);
        if (options.yMin && options.yMax && !(*options.yMin < *options.yMax)) {
            return std::string(TOOL_BOUNDS_CROSSED);
        }
        for (Figure figure : options.plotFigures) {
            if (needsOtherReference(figure) && !options.zo) {
                return std::string(TOOL_NEEDS_REFERENCE);
            }
        }
        if (chartToFile(options) && !chartFormatOfName(options.output)) {
            return std::string(TOOL_BAD_CHART_FILE);
        }
    }
    return "";
}

std::string toolUsage() {
    static constexpr struct {
        ToolSection section;
        std::string_view heading;
        std::string_view examples;
    } SECTIONS[] = {
        {Convert, USAGE_CONVERT_HEADING, USAGE_CONVERT_EXAMPLES},
        {Analysis, USAGE_ANALYSIS_HEADING, USAGE_ANALYSIS_EXAMPLES},
        {Chart, USAGE_CHART_HEADING, USAGE_CHART_EXAMPLES},
        {Every, USAGE_EVERY_HEADING, USAGE_EVERY_EXAMPLES},
    };
    static constexpr size_t USAGE_WIDTH = 80;
    std::string text(TOOLS_USAGE_INTRO);
    text += figureUsageLines(USAGE_WIDTH - 1);
    for (const auto& section : SECTIONS) {
        text += "\n" + std::string(section.heading);
        for (const ToolOptionRow& row : TOOL_OPTIONS) {
            if (row.section == section.section) text += optionUsage(row);
        }
        text += section.examples;
    }
    return text;
}

}  // namespace kelmora
