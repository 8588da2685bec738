#include "filetools/tool_options.hpp"

#include <charconv>
#include <cmath>

#include "text/text_words.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// The names of the file tools' options; each is written NAME=VALUE.
inline constexpr std::string_view TOOL_OPTIONS[] = {
    "--to", "--zo", "--output", "--digits", "--freq-unit", "--port",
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

// --zo=OHMS: a finite resistance above 0.
std::string takeReference(std::string_view text, ToolOptions& options) {
    double ohms = 0.0;
    if (!wholeNumber(text, ohms) || !std::isfinite(ohms) || ohms <= 0.0) {
        return std::string(TOOL_BAD_REFERENCE);
    }
    options.zo = ohms;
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

}  // namespace

bool isToolOption(std::string_view argument) {
    const std::string_view name = optionName(argument);
    for (std::string_view option : TOOL_OPTIONS) {
        if (name == option) return true;
    }
    return false;
}

std::string takeToolOption(std::string_view argument, ToolOptions& options) {
    const std::string_view name = optionName(argument);
    const std::optional<std::string_view> value = optionValue(argument);
    if (name == "--to") {
        const auto figures = value ? parseFigureList(*value) : std::nullopt;
        if (!figures) return std::string(TOOL_BAD_FIGURES);
        options.figures = *figures;
        options.figuresGiven = true;
        return "";
    }
    if (name == "--zo") return takeReference(value.value_or(""), options);
    if (name == "--output") {
        if (!value || value->empty()) return std::string(TOOL_EMPTY_OUTPUT);
        options.output = std::string(*value);
        return "";
    }
    if (name == "--digits") {
        int digits = 0;
        if (!value || !wholeNumber(*value, digits) || digits < 1 || digits > 17) {
            return std::string(TOOL_BAD_DIGITS);
        }
        options.digits = digits;
        return "";
    }
    if (name == "--freq-unit") return takeFrequencyUnit(value.value_or(""), options);
    if (name == "--port") {
        int port = 0;
        if (!value || !wholeNumber(*value, port) || (port != 1 && port != 2)) {
            return std::string(TOOL_BAD_PORT);
        }
        options.port = port;
        return "";
    }
    return std::string(UNKNOWN_OPTION) + "'" + std::string(argument) + "'";
}

std::string checkToolOptions(const ToolOptions& options) {
    if (options.inputs.empty()) return std::string(TOOL_NO_INPUT);
    int standardInputs = 0;
    for (const std::string& input : options.inputs) standardInputs += input == "-" ? 1 : 0;
    if (standardInputs > 1) return std::string(TOOL_STANDARD_INPUT_TWICE);
    const bool touchstoneOutput = endsWithIgnoringCase(options.output, ".s1p");
    if (!options.figuresGiven && !touchstoneOutput) return std::string(TOOL_NOTHING_TO_DO);
    if (touchstoneOutput && options.inputs.size() > 1) {
        return std::string(TOOL_TOUCHSTONE_ONE_INPUT);
    }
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
    if (options.zo && !referenceUsed) return std::string(TOOL_UNUSED_REFERENCE);
    return "";
}

}  // namespace kelmora
