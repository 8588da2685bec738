/*
 * Sorts the arguments into one record in two passes. The first only asks whether a file-tool
 * option occurs before "--"; the second uses that answer to send names to one of two lists and to
 * accept or refuse dialogue options. A refusal returns at once, while help and version let the
 * scan go on, so a later bad option still turns them into a refusal.
 */
#include "program/command_line.hpp"

#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

CommandLine refuse(CommandLine result, std::string problem) {
    result.action = CommandAction::Refuse;
    result.problem = std::move(problem);
    return result;
}

// Whether an argument is an option (not "-" alone, which names standard input).
bool isOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// Whether the arguments name any option of the file tools before "--".
bool asksForFileTools(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") return false;
        if (isOption(arg) && isToolOption(arg)) return true;
    }
    return false;
}

// Takes a dialogue option. Returns false for an argument that is none.
bool takeDialogueOption(std::string_view arg, CommandLine& result) {
    // The prefix is 11 characters long, so an empty name after "=" matches no branch here and the
    // function returns false.
    if (arg.starts_with("--plot-png=") && arg.size() > 11) {
        result.display.plotPng = std::string(arg.substr(11));
    } else if (arg == "--smith") {
        result.smithChart = true;
    } else if (arg == "--display=auto") {
        result.display.display = DisplayChoice::Auto;
    } else if (arg == "--display=terminal") {
        result.display.display = DisplayChoice::Terminal;
    } else if (arg == "--display=none") {
        result.display.display = DisplayChoice::None;
    } else {
        return false;
    }
    return true;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    // Settled before the main loop because a file name may come before the option that decides its
    // list.
    const bool tools = asksForFileTools(argc, argv);
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!options || !isOption(arg)) {
            (tools ? result.tools.inputs : result.files).emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
        } else if (arg == "-h" || arg == "--help") {
            // The first of the two wins: "--help --version" stays Help.
            if (result.action == CommandAction::Run) result.action = CommandAction::Help;
        } else if (arg == "--version") {
            if (result.action == CommandAction::Run) result.action = CommandAction::Version;
        } else if (tools && isToolOption(arg)) {
            std::string problem = takeToolOption(arg, result.tools);
            if (!problem.empty()) return refuse(result, std::move(problem));
        } else if (takeDialogueOption(arg, result)) {
            if (tools) {
                // Cuts the value off: "--display=none" is named "--display", while "--smith",
                // having no "=", stays whole because find gives npos.
                const std::string name(arg.substr(0, arg.find('=')));
                return refuse(result, std::string(TOOL_DIALOGUE_OPTION_LEAD) + name +
                                          std::string(TOOL_DIALOGUE_OPTION_TAIL));
            }
        } else {
            return refuse(result, std::string(UNKNOWN_OPTION) + "'" + std::string(arg) + "'");
        }
    }
    // Help and version keep their action, so the closing check of the tool options is skipped for
    // them.
    if (tools && result.action == CommandAction::Run) {
        std::string problem = checkToolOptions(result.tools);
        if (!problem.empty()) return refuse(result, std::move(problem));
        result.action = CommandAction::Tools;
    }
    return result;
}

}  // namespace kelmora
