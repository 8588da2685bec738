/*
 * Turns command-line arguments into ToolOptions and decides which kind of run they ask for.
 * takeToolOption finds an argument's row in one table, records its name in options.given and calls
 * the row's reader, which stores the value or returns a message; an empty string means success
 * throughout. Once the options and inputs are collected, checkToolOptions derives the run through
 * toolUses and toolAction and refuses options that do nothing in it or contradict each other. The
 * same table feeds the usage text, so parsing, checking and help share one list of options.
 */
#include "filetools/tool_options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/resonances.hpp"
#include "chart/chart_format.hpp"
#include "chart/sweep_chart.hpp"
#include "filetools/correction_values.hpp"
#include "text/frequency_text.hpp"
#include "text/impedance_text.hpp"
#include "text/number_text.hpp"
#include "text/text_words.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// The sides of a chart file, in pixels.
inline constexpr int MIN_CHART_SIDE = 200;
// Both limits are themselves allowed: takeSize refuses a side of 199 or 10001 and takes 200 and
// 10000.
inline constexpr int MAX_CHART_SIDE = 10000;

// Reads all of `text` as a number of type T. Returns whether it was one.
template <typename T>
bool wholeNumber(std::string_view text, T& value) {
    // from_chars stops at the first character that does not fit, so the end pointer has to be
    // compared too: "12x" parses as 12 but stops before the x and is refused. In that case `value`
    // already holds 12, so a caller must not use it after a false result. For a double, from_chars
    // also accepts "inf" and "nan", which is why the readers below test the range or finiteness
    // themselves.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Builds the message from the lead, the option, a colon and the text. Readers whose message is a
// fixed constant return that constant instead.
std::string problem(std::string_view option, std::string_view text) {
    return std::string(TOOL_LEAD) + std::string(option) + ": " + std::string(text);
}

// A frequency as engineers write it into `hertz`, or the problem.
std::string takeFrequency(std::string_view option, std::string_view text, double& hertz) {
    // `hertz` is written only after a successful reading, so on a problem the caller's variable
    // keeps its earlier value.
    const FrequencyReading reading = parseFrequency(text);
    if (!reading.ok()) return problem(option, frequencyErrorMessage(reading.error, text));
    hertz = reading.hertz;
    return "";
}

// The readers of the options' values, one per option, in the order of the table.

std::string takeFigures(std::string_view text, ToolOptions& options) {
    // Empty text is refused separately from a list that fails to parse, so a bare --to gets the
    // same message, which lists the figure names. figuresGiven records that the option was used,
    // and checkToolOptions tests that flag rather than the list.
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
    // Items are stored as they are read, so when the second of three frequencies is bad the first
    // is already in options.at. The options are fit for use only when the result is empty.
    for (std::string_view item : listItems(text)) {
        double hertz = 0.0;
        if (std::string bad = takeFrequency("--at", item, hertz); !bad.empty()) return bad;
        options.at.push_back(hertz);
    }
    return "";
}

std::string takeDigits(std::string_view text, ToolOptions& options) {
    // The number is parsed straight into the options, so a refused value such as 18 stays there;
    // the returned message has to end the run. The tests run left to right, and the range is
    // looked at only after the text proved to be a whole number.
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
    // Parsing into a local keeps options.solution unset on a refusal. That matters because
    // toolAction takes a set solution as the sign that --match serves a conversion.
    if (!wholeNumber(text, k) || k < 1 || k > 4) return std::string(TOOL_BAD_SOLUTION);
    options.solution = k;
    return "";
}

// The value is ignored because takeToolOption has already refused one for a flag. Setting true
// again changes nothing, so the flag can be repeated.
std::string takeReport(std::string_view, ToolOptions& options) {
    options.report = true;
    return "";
}

std::string takeVswrLimits(std::string_view text, ToolOptions& options) {
    for (std::string_view item : listItems(text)) {
        double limit = 0.0;
        // A VSWR is 1 for a perfect match and larger otherwise, so a limit has to lie above 1. The
        // finiteness test is needed because "inf" would pass the comparison and "nan" would make
        // it false. "2,1.5" stores 2 and then 1.5, in the order given.
        if (!wholeNumber(item, limit) || !std::isfinite(limit) || limit <= 1.0) {
            return std::string(TOOL_BAD_VSWR);
        }
        options.vswrLimits.push_back(limit);
    }
    return "";
}

std::string takeReactanceTolerance(std::string_view text, ToolOptions& options) {
    double ohms = 0.0;
    // Zero is allowed here, unlike in takeReference, and it is kept as a given value: the optional
    // then holds 0, and reactanceTolerance returns it instead of the default.
    if (!wholeNumber(text, ohms) || !std::isfinite(ohms) || ohms < 0.0) {
        return std::string(TOOL_BAD_REACTANCE_TOLERANCE);
    }
    options.reactanceTolerance = ohms;
    return "";
}

std::string takeCheck(std::string_view text, ToolOptions& options) {
    CheckReading reading = parseCheck(text);
    if (!reading.check) return problem("--check", reading.error);
    // Adds to the earlier checks, since the option is repeatable. The list also helps choose the
    // run: toolAction takes a nonempty one as a request for a report.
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
    // The result is assigned before it is tested, so an unknown name leaves the optional empty.
    // checkToolOptions relies on a set value to mean that --series was given.
    options.series = eSeriesOfName(text);
    if (!options.series) return std::string(TOOL_BAD_SERIES);
    return "";
}

std::string takeParts(std::string_view text, ToolOptions& options) {
    // The names are matched exactly, case included, unlike the chart names in takePlot. The choice
    // itself does not show whether the option was given, so checkToolOptions looks for "--parts"
    // in options.given.
    if (text == "nearest") {
        options.parts = MatchParts::Nearest;
    } else if (text == "ideal") {
        options.parts = MatchParts::Ideal;
    } else {
        return std::string(TOOL_BAD_PARTS);
    }
    return "";
}

std::string takeJson(std::string_view, ToolOptions& options) {
    options.json = true;
    return "";
}

std::string takePlot(std::string_view text, ToolOptions& options) {
    // The two chart names are tried before the figure list, and in any mix of cases. They are
    // stored in lower case because toolUses compares exactly: "Smith" has to become "smith" or the
    // run would count as a sweep chart. plotFigures stays empty for both, so the later loops over
    // it find nothing.
    if (equalsIgnoringCase(text, "smith") || equalsIgnoringCase(text, "tdr")) {
        options.plot = equalsIgnoringCase(text, "smith") ? "smith" : "tdr";
        return "";
    }
    const auto figures = parseFigureList(text);
    if (text.empty() || !figures || figures->empty()) return std::string(TOOL_BAD_PLOT);
    // The count is checked after parsing because one entry may not equal one figure: the message
    // gives the text as typed and the number of figures it came to.
    if (figures->size() > MAX_SWEEP_FIGURES) {
        return std::string(TOOL_PLOT_TOO_MANY_LEAD) + std::string(text) + " names " +
               std::to_string(figures->size());
    }
    // Any text other than "smith" and "tdr" means a sweep chart to toolUses, so the typed list can
    // be kept as it is; the parsed figures are stored beside it.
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
                 {"step", markerKindBit(MarkerKind::Step)},
                 {"all", ALL_MARKER_KINDS},
                 {"none", 0}};
    MarkerKinds kinds = 0;
    for (std::string_view item : listItems(text)) {
        const auto* found = std::find_if(std::begin(NAMES), std::end(NAMES),
                                         [item](const auto& n) { return n.name == item; });
        if (found == std::end(NAMES)) return std::string(TOOL_BAD_MARKERS);
        // Each name contributes its bits, so "first,min" yields the First and MinVswr bits
        // together. A repeated name changes nothing, and "none" beside another name adds 0 and
        // does not cancel it. The options are assigned after the loop, so an unknown name leaves
        // the earlier markers in force.
        kinds |= found->kinds;
    }
    options.markers = kinds;
    return "";
}

// A bound of a sweep chart's axis into `bound`, or the problem.
std::string takeBound(std::string_view text, std::optional<double>& bound,
                      std::string_view problemText) {
    // Checks one bound alone and leaves `bound` unset on a refusal. The other bound may come later
    // on the command line, so comparing the two is left to checkToolOptions.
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
    // Splits at the first x or X: "1200x900" has it at index 4, giving "1200" and "900". The
    // missing separator is tested first, because adding 1 to npos wraps to 0 and the whole text
    // would be read as the height. "1200x" fails on the empty second part, and "1200x900x2" on
    // "900x2", which is not a whole number.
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

// The three words are matched exactly, case included; an empty value matches none of them and gets
// the message as well.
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
    // An empty output name in the options stands for no file, as chartToFile reads it. Accepting
    // "--output=" would therefore silently write to standard output, so it is refused here.
    if (text.empty()) return std::string(TOOL_EMPTY_OUTPUT);
    options.output = std::string(text);
    return "";
}

std::string takeReference(std::string_view text, ToolOptions& options) {
    double ohms = 0.0;
    // A reference of zero or below is refused, so a set options.zo is a finite positive number.
    // figureReferences depends on this: it passes 0 for a reference that was not given.
    if (!wholeNumber(text, ohms) || !std::isfinite(ohms) || ohms <= 0.0) {
        return std::string(TOOL_BAD_REFERENCE);
    }
    options.zo = ohms;
    return "";
}

std::string takePort(std::string_view text, ToolOptions& options) {
    // The port is parsed in place, so 3 is stored and then refused; as with --digits, the options
    // are not to be used after a message.
    if (!wholeNumber(text, options.port) || (options.port != 1 && options.port != 2)) {
        return std::string(TOOL_BAD_PORT);
    }
    return "";
}

std::string takeImpedance(std::string_view text, ToolOptions& options) {
    options.z = parseImpedance(text);
    if (!options.z) return std::string(TOOL_BAD_IMPEDANCE);
    // The typed text is kept beside the parsed impedance, and only once parsing succeeded, so
    // zText goes with a valid z.
    options.zText = std::string(text);
    return "";
}

std::string takeAperture(std::string_view text, ToolOptions& options) {
    static constexpr size_t MAX_APERTURE = 10000;
    // Both ends of the range are allowed. Whether an aperture has any use depends on the figures
    // asked for, which may come later on the command line, so checkToolOptions decides that.
    if (!wholeNumber(text, options.aperture) || options.aperture < 1 ||
        options.aperture > MAX_APERTURE) {
        return std::string(TOOL_BAD_APERTURE);
    }
    return "";
}

std::string takeTimeDomain(std::string_view text, ToolOptions& options) {
    // Empty text is a valid choice here: the value is optional, so "--tdr" and "--tdr=" both
    // arrive empty and mean low-pass. Setting the optional is also what makes toolAction choose a
    // time-domain run.
    if (text.empty() || equalsIgnoringCase(text, "lowpass")) {
        options.timeDomain = TimeDomainMode::LowPass;
    } else if (equalsIgnoringCase(text, "bandpass")) {
        options.timeDomain = TimeDomainMode::BandPass;
    } else {
        return std::string(TOOL_BAD_TIME_DOMAIN);
    }
    return "";
}

std::string takeTimeAxis(std::string_view, ToolOptions& options) {
    options.timeAxis = true;
    return "";
}

std::string takeWindow(std::string_view text, ToolOptions& options) {
    const std::optional<SpectralWindow> window = parseWindow(text);
    if (!window) return std::string(TOOL_BAD_WINDOW);
    options.window = *window;
    return "";
}

std::string takePad(std::string_view text, ToolOptions& options) {
    // The limits are inclusive and come from the named constants. The usage text in the table
    // repeats them and the default as plain words, so a change to the constants has to be made
    // there too.
    if (!wholeNumber(text, options.pad) || options.pad < MIN_RECORD_PAD ||
        options.pad > MAX_RECORD_PAD) {
        return std::string(TOOL_BAD_PAD);
    }
    return "";
}

std::string takeDc(std::string_view text, ToolOptions& options) {
    double reflection = 0.0;
    // The range is written as a negated "inside" test so that "nan" is refused: its comparisons
    // are false, and the negation turns that into a refusal. Infinities fall outside the range, so
    // no separate finiteness test is needed.
    if (!wholeNumber(text, reflection) || !(reflection >= -1.0 && reflection <= 1.0)) {
        return std::string(TOOL_BAD_DC);
    }
    options.dc = reflection;
    return "";
}

std::string takePointFrequency(std::string_view text, ToolOptions& options) {
    double hertz = 0.0;
    if (std::string bad = takeFrequency("--freq", text, hertz); !bad.empty()) return bad;
    options.frequency = hertz;
    return "";
}

// A correction's reader: "" or the problem, named with the option and its value.
std::string takeCorrection(std::string_view option, std::string_view text, ToolOptions& options) {
    // The correction is built in a local and joins the options only when its value was read
    // without a problem. Its text starts as the argument was written, for instance
    // "--delay=850ps", and serves as the name in the message.
    CorrectionOption taken;
    taken.text = std::string(option) + "=" + std::string(text);
    std::string bad;
    if (option == "--delay") {
        bad = readDelayValue(text, taken.correction);
    } else if (option == "--line") {
        bool velocityGiven = false;
        bad = readLineValue(text, taken.correction, velocityGiven);
        // A line without a velocity factor gets the one in use added to its text, so the name
        // states what was applied: with a factor of 0.66, "--line=1.5m" becomes
        // "--line=1.5m,vf=0.66". This waits for a successful reading, so a message quotes the
        // argument as typed.
        if (bad.empty() && !velocityGiven) {
            char digits[NUMBER_TEXT_CAPACITY];
            taken.text += ",vf=";
            taken.text.append(digits, writeShortest(digits, taken.correction.line.velocityFactor));
        }
    } else {
        // Reached for --deembed, the remaining caller. The kind is set here because
        // readDeembedValue receives just the fixture's name and the direction, not the whole
        // correction.
        taken.correction.kind = CorrectionKind::Fixture;
        bad = readDeembedValue(text, taken.fixtureName, taken.correction.reverse);
    }
    if (!bad.empty()) return std::string(TOOL_LEAD) + taken.text + ": " + bad;
    // Delays, lines and fixtures share this one list, so their order on the command line is kept
    // across the three options.
    options.corrections.push_back(std::move(taken));
    return "";
}

std::string takeDelay(std::string_view text, ToolOptions& options) {
    return takeCorrection("--delay", text, options);
}

std::string takeLine(std::string_view text, ToolOptions& options) {
    return takeCorrection("--line", text, options);
}

std::string takeDeembed(std::string_view text, ToolOptions& options) {
    return takeCorrection("--deembed", text, options);
}

std::string takeFitLine(std::string_view text, ToolOptions& options) {
    // A value is required: a bare --fit-line arrives as empty text and is refused. Once set, this
    // option outranks the others in toolAction.
    if (text == "open") {
        options.fitLine = LineEnd::Open;
    } else if (text == "short") {
        options.fitLine = LineEnd::Short;
    } else {
        return std::string(TOOL_BAD_FIT_LINE);
    }
    return "";
}

std::string takeVelocityFactor(std::string_view text, ToolOptions& options) {
    // The reader's own message does not name the option, so the option and the typed value are put
    // in front of it.
    if (std::string bad = readVelocityFactor(text, options.velocityFactor); !bad.empty()) {
        return std::string(TOOL_LEAD) + "--vf=" + std::string(text) + ": " + bad;
    }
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
    {"--digits", "N", false, USE_CONVERT | USE_THROUGH_MATCH | USE_TIME_ROWS, Convert,
     "significant digits of the values (1-17, default 10)", takeDigits},
    {"--freq-unit", "UNIT", false, USE_CONVERT | USE_THROUGH_MATCH, Convert,
     "the frequency column in Hz, kHz, MHz or GHz (default: the\nfile's own unit)",
     takeFrequencyUnit},
    {"--solution", "K", false, USE_CONVERT | USE_THROUGH_MATCH, Convert,
     "with --match=F: the sweep as seen through solution K", takeSolution},
    {"--aperture", "N", false, USE_CONVERT | USE_THROUGH_MATCH | USE_CHECK | USE_SWEEP_CHART,
     Convert,
     "the points on each side of a point that gd takes (1-10000,\ndefault 1; fewer at "
     "the sweep's ends)",
     takeAperture},
    {"--report", "", true, USE_REPORT | USE_TIME_REPORT, Analysis,
     "points, range, lowest VSWR, resonances, VSWR bands; with\n--tdr the impedance steps and "
     "the far end",
     takeReport},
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
    {"--series", "E", false, USE_MATCH | USE_THROUGH_MATCH | USE_CHARTS, Analysis,
     "the parts' preferred values: E12, E24 (default), E48, E96", takeSeries},
    {"--parts", "WHICH", false, USE_MATCH | USE_THROUGH_MATCH | USE_CHARTS, Analysis,
     "the VSWR, the bands and --solution's sweep with the\nnearest parts (default) or ideal: "
     "the exact values",
     takeParts},
    {"--json", "", true, USE_REPORT | USE_MATCH | USE_TIME_REPORT | USE_FIT_LINE, Analysis,
     "the report, the match, --tdr --report or the fitted line\nas JSON", takeJson},
    {"--plot", "CHART", false, USE_CHARTS | USE_TDR_CHART, Chart,
     "smith: the Smith chart; or one or two FIGURES against\nfrequency (--plot=vswr, "
     "--plot=5 for R and X); tdr: the\nimpedance along a line against distance, its steps "
     "marked",
     takePlot},
    {"--markers", "LIST", false, USE_CHARTS | USE_TDR_CHART, Chart,
     "the kinds of marker: first, last, min (lowest VSWR),\nres (resonances, ten a file), at, "
     "match, step\n(--plot=tdr); all (default) or none",
     takeMarkers},
    {"--ymax", "V", false, USE_SWEEP_CHART | USE_TDR_CHART, Chart,
     "the top of the first figure's axis (a VSWR axis ends\nat 10 at most unless asked)", takeYMax},
    {"--ymin", "V", false, USE_SWEEP_CHART | USE_TDR_CHART, Chart,
     "the bottom of the first figure's axis", takeYMin},
    {"--size", "WxH", false, USE_CHART_FILE, Chart,
     "the size of a chart file in pixels (default 1200x900)", takeSize},
    {"--log-freq", "", true, USE_SWEEP_CHART, Chart, "a logarithmic frequency axis",
     takeLogFrequency},
    {"--admittance", "", true, USE_SMITH_CHART, Chart, "the admittance grid on the Smith chart",
     takeAdmittance},
    {"--color", "WHEN", false, USE_TERMINAL_CHART, Chart,
     "colour in the terminal: auto (default), always, never;\nNO_COLOR turns auto off", takeColour},
    {"--delay", "T", true, USE_ANY, Correct,
     "remove a lossless line of one-way delay T at the data's\nreference: 1.23ns, 850ps, 2e-9 "
     "(seconds); below 0 adds one",
     takeDelay},
    {"--line", "LENGTH[,vf=V][,z0=Z][,loss=DB@F]", true, USE_ANY, Correct,
     "remove a coaxial line: 1.5m, 150cm, 18in, 3ft (metres);\nvelocity factor V (0.66), "
     "impedance Z (the data's\nreference), one-way loss DB at F growing as sqrt(f)",
     takeLine},
    {"--deembed", "FIXTURE.s2p[,reverse]", true, USE_ANY, Correct,
     "remove a two-port fixture, its port 1 towards the\nanalyser (port 2 with reverse)",
     takeDeembed},
    {"--fit-line", "open|short", false, USE_FIT_LINE, Correct,
     "fit the delay and loss of a line from a sweep of it\nopen (or shorted) at its far end, "
     "as --line takes them",
     takeFitLine},
    {"--tdr", "[=MODE]", false, USE_TIME_DOMAIN | USE_LOW_PASS, TimeDomain,
     "the impedance along a cable from a sweep whose first\nfrequency is its step: time_ns, "
     "distance_m, rho, Z_ohm,\nimpulse; --tdr=bandpass: impulse_mag of any uniform sweep",
     takeTimeDomain},
    {"--vf", "V", false, USE_TIME_DOMAIN | USE_TDR_CHART | USE_FIT_LINE, TimeDomain,
     "the cable's velocity factor, for distance_m and a fitted\nline's length (default 0.66)",
     takeVelocityFactor},
    {"--window", "W", false, USE_TIME_DOMAIN | USE_TDR_CHART, TimeDomain,
     "the window over the band: rect, hann, hamming or\nkaiser[:BETA] (default kaiser:6)",
     takeWindow},
    {"--pad", "N", false, USE_TIME_DOMAIN | USE_TDR_CHART, TimeDomain,
     "time samples per sweep point, at least (4-64, default 4)", takePad},
    {"--dc", "G", false, USE_LOW_PASS | USE_TDR_CHART, TimeDomain,
     "the reflection at 0 Hz, -1 to 1 (default: the line through\nthe two lowest points, "
     "extended)",
     takeDc},
    {"--time", "", true, USE_TDR_CHART, TimeDomain,
     "--plot=tdr against the round-trip time, not the distance", takeTimeAxis},
    {"--output", "FILE", false,
     USE_CONVERT | USE_THROUGH_MATCH | USE_CHARTS | USE_TDR_CHART | USE_TIME_ROWS, Every,
     "a new file (never over an existing one): CSV, or\nTouchstone for NAME.s1p; a chart as "
     "NAME.png, NAME.svg\nor NAME.pdf; - is standard output",
     takeOutput},
    {"--zo", "OHMS", false,
     USE_READING | USE_THROUGH_MATCH | USE_CHARTS | USE_TDR_CHART | USE_TIME_DOMAIN, Every,
     "the reference of code 10 (which needs it), rl, ml, vswr,\ngd, the report, the checks, the "
     "match, the Smith chart\nand --tdr (50 when not given)",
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
    // Cuts at the first "=", so later ones stay in the value: "--check=vswr<=2@1MHz:2MHz" gives
    // "--check". Without an "=", find returns npos and the whole argument is the name.
    return argument.substr(0, argument.find('='));
}

// The row of an option's name, or nullptr.
const ToolOptionRow* rowOf(std::string_view name) {
    // The match is exact, with no abbreviations and no change of case. The pointer leads into the
    // static table and stays valid for the whole program.
    for (const ToolOptionRow& row : TOOL_OPTIONS) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// Searches the names recorded by takeToolOption. This is how an option that has a default is known
// to have been typed, even when its value equals the default.
bool given(const ToolOptions& options, std::string_view name) {
    return std::find(options.given.begin(), options.given.end(), name) != options.given.end();
}

// The words that name the run an option does nothing in, as a message says them.
std::string_view runWords(ToolUses run, ToolUses option) {
    // The order of the tests matters because a run can carry several bits: a low-pass --tdr
    // --report has USE_TIME_REPORT and USE_LOW_PASS, and a report with checks has USE_REPORT and
    // USE_CHECK. The first match names the run.
    if (run & USE_TIME_REPORT) return "--tdr --report";
    if (run & USE_TIME_ROWS) return run & USE_LOW_PASS ? "the rows of --tdr" : "--tdr=bandpass";
    // For an option tied to where the chart goes, the chart's target explains the conflict better
    // than its kind: --size with a tdr chart in the terminal is answered with "a chart in the
    // terminal".
    if ((run & USE_TDR_CHART) && (option & (USE_CHART_FILE | USE_TERMINAL_CHART))) {
        return run & USE_CHART_FILE ? "a chart file" : "a chart in the terminal";
    }
    if (run & USE_TDR_CHART) return "--plot=tdr";
    if (run & USE_CHARTS) {
        if (option & (USE_CHART_FILE | USE_TERMINAL_CHART)) {
            return run & USE_CHART_FILE ? "a chart file" : "a chart in the terminal";
        }
        // The option's needs tell which chart this is not: one that needs a Smith chart, such as
        // --admittance, did nothing because the run draws against frequency, and --log-freq did
        // nothing because the run is --plot=smith.
        if (option & USE_SMITH_CHART) return "a chart against frequency";
        if (option & USE_SWEEP_CHART) return "--plot=smith";
        return "--plot";
    }
    if (run & USE_FIT_LINE) return "--fit-line";
    if (run & USE_MATCH) return "--match";
    if (run & USE_REPORT) return "--report";
    if (run & USE_CHECK) return "--check";
    return "a conversion";
}

// Expects a row that shares no use with the run, as checkToolOptions has established; runWords
// picks its words on that basis.
std::string doesNothing(ToolUses run, const ToolOptionRow& row) {
    std::string text = std::string(TOOL_LEAD) + std::string(row.name) +
                       std::string(TOOL_DOES_NOTHING_WITH) + std::string(runWords(run, row.uses));
    // An option of chart files only says what it would take.
    if ((run & (USE_CHARTS | USE_TDR_CHART)) && row.uses == USE_CHART_FILE) {
        text += TOOL_CHART_FILE_ONLY;
    }
    return text;
}

// Whether a figure is taken against --zo, and whether it needs it given.
bool usesReference(Figure figure) {
    // Named and Other both count as using --zo. The next function singles out Other, for which
    // checkToolOptions demands that --zo is given.
    const FigureReference reference = figureRow(figure).reference;
    return reference == FigureReference::Named || reference == FigureReference::Other;
}
bool needsOtherReference(Figure figure) {
    return figureRow(figure).reference == FigureReference::Other;
}

// Whether a whole-sweep figure (gd) is asked for: in the rows, the checks or the chart.
bool asksWholeSweepFigure(const ToolOptions& options) {
    // The three lists are searched whatever the run is. Its caller uses the answer to refuse an
    // --aperture that no requested figure would take.
    for (Figure figure : options.figures) {
        if (isWholeSweep(figure)) return true;
    }
    for (const Check& check : options.checks) {
        if (isWholeSweep(check.figure)) return true;
    }
    for (Figure figure : options.plotFigures) {
        if (isWholeSweep(figure)) return true;
    }
    return false;
}

// The usage lines of one option: its name and value, then its help, the help's later lines
// under its first.
std::string optionUsage(const ToolOptionRow& row) {
    static constexpr size_t HELP_COLUMN = 21;
    std::string lead = "  " + std::string(row.name);
    // A value name that starts with a bracket brings its own "=", as in "--tdr[=MODE]", so none is
    // added. Otherwise a value name is joined with "=", and a flag stands alone.
    if (row.valueName.starts_with('[')) {
        lead += std::string(row.valueName);
    } else if (!row.valueName.empty()) {
        lead += "=" + std::string(row.valueName);
    }
    std::string text = lead;
    // The help needs at least two spaces before it. "  --freq-unit=UNIT" has 18 characters and is
    // padded by 3 to column 21; a lead of 20 or more takes a line of its own, and clearing it
    // makes the padding the full 21.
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

// Splits the argument, refuses an unknown name, a value on a flag or a second use of an option
// that is not repeatable, and then calls the row's reader. A later failure leaves earlier changes
// in `options`, so the caller has to stop at the first message.
std::string takeToolOption(std::string_view argument, ToolOptions& options) {
    const std::string_view name = optionName(argument);
    const ToolOptionRow* row = rowOf(name);
    if (row == nullptr) return std::string(UNKNOWN_OPTION) + "'" + std::string(argument) + "'";
    // Compares lengths rather than testing the value for emptiness, so "--report=" counts as
    // having a value and is refused. For options that take one, "--to" and "--to=" both pass an
    // empty value on, and the reader decides what that means.
    const bool hasValue = name.size() < argument.size();
    const std::string_view value = hasValue ? argument.substr(name.size() + 1) : "";
    if (row->valueName.empty() && hasValue) return problem(name, TOOL_TAKES_NO_VALUE);
    if (!row->repeatable && given(options, name)) {
        return std::string(TOOL_LEAD) + std::string(name) + std::string(TOOL_GIVEN_TWICE);
    }
    // The name is recorded before its value is read, and only for names found in the table.
    // checkToolOptions looks these names up again without testing for nullptr, so nothing else may
    // be added to this list.
    options.given.emplace_back(name);
    return row->take(value, options);
}

// The first match wins, so the order is the ranking: with --tdr and --plot both given the run is
// TimeDomain, and checkToolOptions then tests --plot against that run. --match alone lists
// networks, but with --solution it falls through, so "--match=F --solution=1 --to=..." is a
// conversion through the chosen network.
ToolAction toolAction(const ToolOptions& options) {
    if (options.fitLine) return ToolAction::FitLine;
    if (options.timeDomain) return ToolAction::TimeDomain;
    if (options.plot) return ToolAction::Chart;
    if (options.match && !options.solution) return ToolAction::Match;
    if (options.report || !options.checks.empty()) return ToolAction::Report;
    return ToolAction::Convert;
}

ToolUses toolUses(const ToolOptions& options) {
    switch (toolAction(options)) {
        case ToolAction::Chart: {
            // Exact comparison is enough because takePlot stores the two special names in lower
            // case. The target is added to the kind, so a chart run carries one bit for what is
            // drawn and one for where it goes.
            const ToolUses kind = options.plot == "smith" ? USE_SMITH_CHART
                                  : options.plot == "tdr" ? USE_TDR_CHART
                                                          : USE_SWEEP_CHART;
            return kind | (chartToFile(options) ? USE_CHART_FILE : USE_TERMINAL_CHART);
        }
        case ToolAction::Match:
            return USE_MATCH;
        case ToolAction::Report:
            // This action is chosen when a report or at least one check was asked for, so the
            // result is not empty. Checks without --report carry USE_CHECK alone, which makes
            // report-only options such as --x-tol count as unused.
            return (options.report ? USE_REPORT : 0) | (options.checks.empty() ? 0 : USE_CHECK);
        case ToolAction::TimeDomain: {
            // Band-pass gives no impedance: its runs write rows alone.
            const bool lowPass = *options.timeDomain == TimeDomainMode::LowPass;
            // A band-pass run with --report falls to the row uses, which do not include the
            // report, so checkToolOptions refuses --report there.
            if (lowPass && options.report) return USE_TIME_REPORT | USE_LOW_PASS;
            return USE_TIME_ROWS | (lowPass ? USE_LOW_PASS : 0);
        }
        case ToolAction::FitLine:
            return USE_FIT_LINE;
        case ToolAction::Convert:
            break;
    }
    // A match seen here comes with a solution, because toolAction sends a match without one to
    // ToolAction::Match. The extra bit lets options such as --series and --parts count as used in
    // the conversion.
    return USE_CONVERT | (options.match ? USE_THROUGH_MATCH : 0);
}

double analysisReference(const ToolOptions& options) {
    return options.zo.value_or(DEFAULT_REFERENCE_OHMS);
}

// The default depends on the reference in use, so a different --zo moves it; a tolerance given by
// the user stays as it is.
double reactanceTolerance(const ToolOptions& options) {
    return options.reactanceTolerance.value_or(
        defaultReactanceTolerance(analysisReference(options)));
}

// The first value is 0 when --zo was not given, while the second falls back to the default
// reference. Keeping both lets a figure that needs an explicit reference be told from one that
// accepts the default. The values are placed by position, so their order has to follow the
// struct's fields.
FigureReferences figureReferences(const ToolOptions& options) {
    return {options.zo.value_or(0.0), analysisReference(options), options.aperture};
}

// Without --plot the answer is false whatever the output name, and "-" counts as no file. toolUses
// calls this, so it must not depend on toolUses in turn.
bool chartToFile(const ToolOptions& options) {
    return options.plot && !options.output.empty() && options.output != "-";
}

// Has to run after the options and inputs are complete, since it compares them with each other. It
// changes nothing and returns the first problem found, so the order of the tests decides which
// message a command with several faults gets.
std::string checkToolOptions(const ToolOptions& options) {
    const ToolUses run = toolUses(options);
    for (const std::string& name : options.given) {
        const ToolOptionRow& row = *rowOf(name);
        // An option belongs to the run when they share at least one use. Testing this first means
        // the later checks deal with options that apply here.
        if ((row.uses & run) == 0) return doesNothing(run, row);
    }
    // The inputs: files, or the one point of --z.
    if (options.z) {
        // A point given by --z replaces the inputs, so the two exclude each other. The point needs
        // a frequency, either its own or the one of --match; without --z, --freq has nothing to
        // describe.
        if (!options.inputs.empty()) return std::string(TOOL_Z_AND_INPUTS);
        if (!options.frequency && !options.match) return std::string(TOOL_Z_NEEDS_FREQUENCY);
    } else {
        if (options.frequency) return std::string(TOOL_FREQUENCY_NEEDS_Z);
        if (options.inputs.empty()) return std::string(TOOL_NO_INPUT);
    }
    int standardInputs = 0;
    // Standard input can be read through just once, so a second "-" would find nothing left.
    for (const std::string& input : options.inputs) standardInputs += input == "-" ? 1 : 0;
    if (standardInputs > 1) return std::string(TOOL_STANDARD_INPUT_TWICE);
    const bool touchstoneOutput = endsWithIgnoringCase(options.output, ".s1p");
    // options.aperture does not reveal whether it was typed, hence the look into options.given:
    // even "--aperture=1", the default, is refused when no whole-sweep figure is asked for.
    if (given(options, "--aperture") && !asksWholeSweepFigure(options)) {
        return std::string(TOOL_UNUSED_APERTURE);
    }
    if ((run & USE_TIME_ROWS) && touchstoneOutput) return std::string(TOOL_TIME_DOMAIN_CSV);
    if (run & USE_CONVERT) {
        if (options.solution && !options.match) return std::string(TOOL_SOLUTION_NEEDS_MATCH);
        // A conversion needs columns to write, named by --to, unless a .s1p output settles the
        // content by itself. One such file holds one sweep, so a second input is refused next.
        if (!options.figuresGiven && !touchstoneOutput) return std::string(TOOL_NOTHING_TO_DO);
        if (touchstoneOutput && options.inputs.size() > 1) {
            return std::string(TOOL_TOUCHSTONE_ONE_INPUT);
        }
        // --to beside a Touchstone output is taken as it always was (the file holds S11):
        // scripts that named it keep working.
        bool referenceUsed = false;
        // Both flags stay false for a Touchstone output, whose figures are skipped. Such an output
        // therefore needs no --zo, and one given without --solution is refused as unused.
        bool needsOther = false;
        if (!touchstoneOutput) {
            for (Figure figure : options.figures) {
                referenceUsed = referenceUsed || usesReference(figure);
                needsOther = needsOther || needsOtherReference(figure);
            }
        }
        // The default reference is not enough for these figures: the test looks at options.zo
        // itself, not at analysisReference.
        if (needsOther && !options.zo) return std::string(TOOL_NEEDS_REFERENCE);
        // --zo is also the source of a --solution's match.
        if (options.zo && !referenceUsed && !options.solution) {
            return std::string(TOOL_UNUSED_REFERENCE);
        }
    }
    if (run & USE_CHARTS) {
        // An unset series shows that the option was not given, while the parts carry a default and
        // need the look into options.given. Other runs with a match are not affected, since these
        // tests apply to charts alone.
        if (options.series && !options.match) return std::string(TOOL_SERIES_NEEDS_MATCH);
        if (given(options, "--parts") && !options.match) {
            return std::string(TOOL_PARTS_NEEDS_MATCH);
        }
        for (Figure figure : options.plotFigures) {
            if (needsOtherReference(figure) && !options.zo) {
                return std::string(TOOL_NEEDS_REFERENCE);
            }
        }
    }
    // One bound alone passes, as the other is then not fixed by the user. Equal bounds are refused
    // along with crossed ones: 2 and 2 fail because 2 < 2 is false, and an axis of no height could
    // not be drawn.
    if ((run & (USE_SWEEP_CHART | USE_TDR_CHART)) && options.yMin && options.yMax &&
        !(*options.yMin < *options.yMax)) {
        return std::string(TOOL_BOUNDS_CROSSED);
    }
    // The format comes from the file name, so an unknown ending is refused here, before any
    // drawing. A chart to standard output has no name to check and passes.
    if ((run & (USE_CHARTS | USE_TDR_CHART)) && chartToFile(options) &&
        !chartFormatOfName(options.output)) {
        return std::string(TOOL_BAD_CHART_FILE);
    }
    return "";
}

// Builds the text section by section in the order of the list below, with the options inside a
// section in table order. A new ToolSection value needs an entry here as well, or its options
// would be accepted but missing from the help.
std::string toolUsage() {
    static constexpr struct {
        ToolSection section;
        std::string_view heading;
        std::string_view examples;
    } SECTIONS[] = {
        {Convert, USAGE_CONVERT_HEADING, USAGE_CONVERT_EXAMPLES},
        {Analysis, USAGE_ANALYSIS_HEADING, USAGE_ANALYSIS_EXAMPLES},
        {Chart, USAGE_CHART_HEADING, USAGE_CHART_EXAMPLES},
        {Correct, USAGE_CORRECT_HEADING, USAGE_CORRECT_EXAMPLES},
        {TimeDomain, USAGE_TIME_HEADING, USAGE_TIME_EXAMPLES},
        {Every, USAGE_EVERY_HEADING, USAGE_EVERY_EXAMPLES},
    };
    static constexpr size_t USAGE_WIDTH = 80;
    std::string text(TOOLS_USAGE_INTRO);
    // The figure lines are given one column less than the width, 79 of 80.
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
