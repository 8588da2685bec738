/*
 * Sorts the arguments into one CommandLine in a single pass from left to right. An argument
 * becomes a file name, sets an option, or ends the pass at once with Refuse and a problem text.
 */
#include "dialogue/command_line.hpp"

#include "textio/prompts.hpp"

namespace kelmora {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The empty test comes before arg[0] is read, so an empty argument counts as a file name.
        if (!options || arg.empty() || arg[0] != '-') {
            result.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
        } else if (arg == "-h" || arg == "--help") {
            // Help and version do not replace each other: "--version -h" stays Version.
            if (result.action == CommandAction::Run) result.action = CommandAction::Help;
        } else if (arg == "--version") {
            if (result.action == CommandAction::Run) result.action = CommandAction::Version;
        } else if (arg.starts_with("--plot-png=") && arg.size() > 11) {
            // The prefix is 11 characters long; with nothing after "=" the argument is refused
            // below.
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
            result.action = CommandAction::Refuse;
            result.problem = std::string(UNKNOWN_OPTION) + "'" + std::string(arg) + "'";
            return result;
        }
    }
    return result;
}

}  // namespace kelmora
