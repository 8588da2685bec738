#include "filetools/tool_options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "chart/chart_format.hpp"
#include "text/frequency_text.hpp"
#include "text/impedance_text.hpp"
#include "text/text_words.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// The sides of a chart file, in pixels.
inline constexpr int MIN_CHART_SIDE = 200;
inline constexpr int MAX_CHART_SIDE = 10000;

// The names of the file tools' options.
inline constexpr std::string_view TOOL_OPTIONS[] = {
    "--to",       "--zo",     "--output", "--digits", "--freq-unit", "--port",  "--at",
    "--z",        "--freq",   "--report", "--json",   "--check",     "--vswr",  "--match",
    "--solution", "--series", "--plot",   "--size",   "--log-freq",  "--color", "--admittance",
};

// The option's name: the argument up to "=".
std::string_view optionName(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

// The text after "=", or nothing when the argument has none.
std::optional<std::string_view> optionValue(std::string_view argument) {
    const size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return argument.substr(equals + 1);
}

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

// A frequency as engineers write it, or the problem.
std::string takeFrequency(std::string_view option, std::string_view text, double& hertz) {
    const FrequencyReading reading = parseFrequency(text);
    if (!reading.ok()) return problem(option, frequencyErrorMessage(reading.error, text));
    hertz = reading.hertz;
    return "";
}

std::string takeFrequencyUnit(std::string_view text, ToolOptions& options) {
    static constexpr struct {
        std::string_view name;
        int exponent;
    } UNITS[] = {{"Hz", 0}, {"kHz", 3}, {"MHz", 6}, {"GHz", 9}};
    for (const auto& unit : UNITS) {
        if (equalsIgnoringCase(text, unit.name)) {
            options.frequencyExponent = unit.exponent;
            return "";
        }
    }
    return std::string(TOOL_BAD_FREQUENCY_UNIT);
}

std::string takeVswrLimits(std::string_view text, ToolOptions& options) {
    options.vswrLimits.clear();
    for (std::string_view item : listItems(text)) {
        double limit = 0.0;
        if (!wholeNumber(item, limit) || !std::isfinite(limit) || limit <= 1.0) {
            return std::string(TOOL_BAD_VSWR);
        }
        options.vswrLimits.push_back(limit);
    }
    return "";
}

std::string takePlot(std::string_view text, ToolOptions& options) {
    if (equalsIgnoringCase(text, "smith")) {
        options.plot = "smith";
        return "";
    }
    const auto figures = parseFigureList(text);
    if (!figures || figures->empty()) return std::string(TOOL_BAD_PLOT);
    options.plot = std::string(text);
    options.plotFigures = *figures;
    return "";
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

// Whether a figure is taken against --zo.
bool usesReference(Figure figure) {
    switch (figure) {
        case Figure::GammaZoMagnitude:
        case Figure::GammaZoAngle:
        case Figure::ReturnLoss:
        case Figure::MismatchLoss:
        case Figure::Vswr:
            return true;
        default:
            return false;
    }
}

bool given(const ToolOptions& options, std::string_view name) {
    return std::find(options.given.begin(), options.given.end(), name) != options.given.end();
}

// The words of the action, as a message names it.
std::string_view actionWords(const ToolOptions& options) {
    switch (toolAction(options)) {
        case ToolAction::Convert:
            return "a conversion";
        case ToolAction::Report:
            return options.report ? "--report" : "--check";
        case ToolAction::Match:
            return "--match";
        case ToolAction::Chart:
            return "--plot";
    }
    return "";
}

std::string doesNothing(const ToolOptions& options, std::string_view name) {
    return std::string(TOOL_LEAD) + std::string(name) + std::string(TOOL_DOES_NOTHING_WITH) +
           std::string(actionWords(options));
}

// The options each action takes (the rest do nothing there).
bool optionApplies(std::string_view name, ToolAction action, const ToolOptions& options) {
    const bool convert = action == ToolAction::Convert;
    const bool report = action == ToolAction::Report;
    const bool match = action == ToolAction::Match;
    const bool chart = action == ToolAction::Chart;
    if (name == "--port") return true;
    if (name == "--to" || name == "--digits" || name == "--freq-unit") return convert;
    if (name == "--solution") return convert;
    if (name == "--output") return convert || chart;
    if (name == "--at") return convert || chart;
    if (name == "--z" || name == "--freq") return convert || report || match;
    if (name == "--report") return report;
    if (name == "--json") return (report && options.report) || match;
    if (name == "--check" || name == "--vswr") return report || chart;
    if (name == "--match") return match || chart || (convert && options.solution);
    if (name == "--series") return match;
    if (name == "--zo") return report || match || chart || convert;
    if (name == "--plot" || name == "--size" || name == "--color") return chart;
    if (name == "--log-freq") return chart && options.plot != "smith";
    if (name == "--admittance") return chart && options.plot == "smith";
    return false;
}

}  // namespace

bool isToolOption(std::string_view argument) {
    const std::string_view name = optionName(argument);
    return std::find(std::begin(TOOL_OPTIONS), std::end(TOOL_OPTIONS), name) !=
           std::end(TOOL_OPTIONS);
}

std::string takeToolOption(std::string_view argument, ToolOptions& options) {
    const std::string_view name = optionName(argument);
    const std::optional<std::string_view> value = optionValue(argument);
    const std::string_view text = value.value_or("");
    options.given.emplace_back(name);
    if (name == "--to") {
        const auto figures = value ? parseFigureList(text) : std::nullopt;
        if (!figures) return std::string(TOOL_BAD_FIGURES);
        options.figures = *figures;
        options.figuresGiven = true;
        return "";
    }
    if (name == "--zo") {
        double ohms = 0.0;
        if (!wholeNumber(text, ohms) || !std::isfinite(ohms) || ohms <= 0.0) {
            return std::string(TOOL_BAD_REFERENCE);
        }
        options.zo = ohms;
        return "";
    }
    if (name == "--output") {
        if (text.empty()) return std::string(TOOL_EMPTY_OUTPUT);
        options.output = std::string(text);
        return "";
    }
    if (name == "--digits") {
        if (!wholeNumber(text, options.digits) || options.digits < 1 || options.digits > 17) {
            return std::string(TOOL_BAD_DIGITS);
        }
        return "";
    }
    if (name == "--freq-unit") return takeFrequencyUnit(text, options);
    if (name == "--port") {
        if (!wholeNumber(text, options.port) || (options.port != 1 && options.port != 2)) {
            return std::string(TOOL_BAD_PORT);
        }
        return "";
    }
    if (name == "--at") {
        options.at.clear();
        if (text.empty()) return std::string(TOOL_BAD_AT);
        for (std::string_view item : listItems(text)) {
            double hertz = 0.0;
            if (std::string bad = takeFrequency(name, item, hertz); !bad.empty()) return bad;
            options.at.push_back(hertz);
        }
        return "";
    }
    if (name == "--z") {
        options.z = parseImpedance(text);
        if (!options.z) return std::string(TOOL_BAD_IMPEDANCE);
        options.zText = std::string(text);
        return "";
    }
    if (name == "--freq") {
        double hertz = 0.0;
        if (std::string bad = takeFrequency(name, text, hertz); !bad.empty()) return bad;
        options.frequency = hertz;
        return "";
    }
    if (name == "--report" || name == "--json" || name == "--log-freq" || name == "--admittance") {
        bool& flag = name == "--report"     ? options.report
                     : name == "--json"     ? options.json
                     : name == "--log-freq" ? options.logFrequency
                                            : options.admittanceGrid;
        if (value) return problem(name, TOOL_TAKES_NO_VALUE);
        flag = true;
        return "";
    }
    if (name == "--check") {
        CheckReading reading = parseCheck(text);
        if (!reading.check) return problem(name, reading.error);
        options.checks.push_back(std::move(*reading.check));
        return "";
    }
    if (name == "--vswr") return takeVswrLimits(text, options);
    if (name == "--match") {
        double hertz = 0.0;
        if (std::string bad = takeFrequency(name, text, hertz); !bad.empty()) return bad;
        options.match = hertz;
        return "";
    }
    if (name == "--solution") {
        int k = 0;
        if (!wholeNumber(text, k) || k < 1 || k > 4) return std::string(TOOL_BAD_SOLUTION);
        options.solution = k;
        return "";
    }
    if (name == "--series") {
        options.series = eSeriesOfName(text);
        if (!options.series) return std::string(TOOL_BAD_SERIES);
        return "";
    }
    if (name == "--plot") return takePlot(text, options);
    if (name == "--size") return takeSize(text, options);
    if (name == "--color") {
        if (text == "auto") {
            options.colour = ColourChoice::Auto;
        } else if (text == "always") {
            options.colour = ColourChoice::Always;
        } else if (text == "never") {
            options.colour = ColourChoice::Never;
        } else {
            return std::string(TOOL_BAD_COLOUR);
        }
        return "";
    }
    return std::string(UNKNOWN_OPTION) + "'" + std::string(argument) + "'";
}

ToolAction toolAction(const ToolOptions& options) {
    if (options.plot) return ToolAction::Chart;
    if (options.match && !options.solution) return ToolAction::Match;
    if (options.report || !options.checks.empty()) return ToolAction::Report;
    return ToolAction::Convert;
}

double analysisReference(const ToolOptions& options) {
    return options.zo.value_or(DEFAULT_REFERENCE_OHMS);
}

FigureReferences figureReferences(const ToolOptions& options) {
    return {options.zo.value_or(0.0), analysisReference(options)};
}

bool chartToFile(const ToolOptions& options) {
    return options.plot && !options.output.empty() && options.output != "-";
}

std::string checkToolOptions(const ToolOptions& options) {
    const ToolAction action = toolAction(options);
    for (const std::string& name : options.given) {
        if (!optionApplies(name, action, options)) return doesNothing(options, name);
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
    if (action == ToolAction::Convert) {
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
                needsOther = needsOther || figure == Figure::GammaZoMagnitude ||
                             figure == Figure::GammaZoAngle;
            }
        }
        if (needsOther && !options.zo) return std::string(TOOL_NEEDS_REFERENCE);
        // --zo is also the source of a --solution's match.
        if (options.zo && !referenceUsed && !options.solution) {
            return std::string(TOOL_UNUSED_REFERENCE);
        }
    }
    if (action == ToolAction::Chart) {
        for (Figure figure : options.plotFigures) {
            if ((figure == Figure::GammaZoMagnitude || figure == Figure::GammaZoAngle) &&
                !options.zo) {
                return std::string(TOOL_NEEDS_REFERENCE);
            }
        }
        if (chartToFile(options) && !chartFormatOfName(options.output)) {
            return std::string(TOOL_BAD_CHART_FILE);
        }
        if (given(options, "--size") && !chartToFile(options)) {
            return doesNothing(options, "--size");
        }
        if (given(options, "--color") && chartToFile(options)) {
            return doesNothing(options, "--color");
        }
    }
    return "";
}

}  // namespace kelmora
