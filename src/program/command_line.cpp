#include "program/command_line.hpp"

#include <charconv>
#include <cmath>

#include "convert/notations.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

// Reads all of `text` as an integer. Returns whether it was one.
bool wholeInteger(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// "--to=O1[,O2]": codes 1 to 10; a second code of 0 is defaulted.
bool readCodes(std::string_view text, ConverterOptions& options) {
    const size_t comma = text.find(',');
    int first = 0;
    int second = 0;
    if (!wholeInteger(text.substr(0, comma), first) || !isKnownFormat(first)) return false;
    if (comma != std::string_view::npos) {
        if (!wholeInteger(text.substr(comma + 1), second)) return false;
        if (second != 0 && !isKnownFormat(second)) return false;
    }
    options.output1 = int16_t(first);
    options.output2 = int16_t(second);
    return true;
}

// "--zo=OHMS": a finite number above 0.
bool readReference(std::string_view text, ConverterOptions& options) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value) ||
        value <= 0.0f) {
        return false;
    }
    options.otherReference = value;
    return true;
}

CommandLine refuse(CommandLine result, std::string problem) {
    result.action = CommandAction::Refuse;
    result.problem = std::move(problem);
    return result;
}

// The checks of a conversion once every argument is read.
CommandLine finishConversion(CommandLine result, bool convert, bool converterOption) {
    ConverterOptions& options = result.converter;
    if (!convert) {
        if (converterOption) return refuse(result, std::string(CONVERT_NEEDS_TO));
        return result;
    }
    if (result.files.size() != 1) {
        return refuse(result, std::string(CONVERT_ONE_INPUT));
    }
    const bool needsReference =
        needsOtherReference(options.output1) || needsOtherReference(options.output2);
    if (needsReference && options.otherReference <= 0.0f) {
        return refuse(result, std::string(CONVERT_NEEDS_REFERENCE));
    }
    options.input = result.files[0];
    result.files.clear();
    if (result.action == CommandAction::Run) result.action = CommandAction::Convert;
    return result;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    bool options = true;
    bool convert = false;          // --to was given
    bool converterOption = false;  // --zo or --output was given
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!options || arg.empty() || arg[0] != '-') {
            result.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
        } else if (arg == "-h" || arg == "--help") {
            if (result.action == CommandAction::Run) result.action = CommandAction::Help;
        } else if (arg == "--version") {
            if (result.action == CommandAction::Run) result.action = CommandAction::Version;
        } else if (arg.starts_with("--plot-png=") && arg.size() > 11) {
            result.display.plotPng = std::string(arg.substr(11));
        } else if (arg == "--smith") {
            result.smithChart = true;
        } else if (arg == "--display=auto") {
            result.display.display = DisplayChoice::Auto;
        } else if (arg == "--display=terminal") {
            result.display.display = DisplayChoice::Terminal;
        } else if (arg == "--display=none") {
            result.display.display = DisplayChoice::None;
        } else if (arg.starts_with("--to=")) {
            if (!readCodes(arg.substr(5), result.converter)) {
                return refuse(result, std::string(CONVERT_BAD_CODES));
            }
            convert = true;
        } else if (arg.starts_with("--zo=")) {
            if (!readReference(arg.substr(5), result.converter)) {
                return refuse(result, std::string(CONVERT_BAD_REFERENCE));
            }
            converterOption = true;
        } else if (arg.starts_with("--output=") && arg.size() > 9) {
            result.converter.output = std::string(arg.substr(9));
            converterOption = true;
        } else {
            return refuse(result, std::string(UNKNOWN_OPTION) + "'" + std::string(arg) + "'");
        }
    }
    return finishConversion(std::move(result), convert, converterOption);
}

}  // namespace kelmora
