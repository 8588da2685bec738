#include "dialogue/command_line.hpp"

namespace kelmora {

std::string_view usageText() {
    return "Usage: kelmora [OPTIONS] [--] [FILE...]\n"
           "Converts the impedance of a one-port device between ten notations, as single\n"
           "entries or tables of up to 100 frequency points, stores and reads data files and\n"
           "plots one column against frequency.\n"
           "\n"
           "  FILE...            names taken in order for blank answers to \"Filename =\"\n"
           "  --plot-png=FILE    write each plot as a 640x400 PNG picture: FILE, then FILE-2, ...\n"
           "  --display=WHEN     show plots in the terminal: auto (default), terminal or none\n"
           "  -h, --help         show this help and exit\n"
           "  --version          show the version and exit\n";
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    bool options = true;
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
        } else if (arg == "--display=auto") {
            result.display.display = DisplayChoice::Auto;
        } else if (arg == "--display=terminal") {
            result.display.display = DisplayChoice::Terminal;
        } else if (arg == "--display=none") {
            result.display.display = DisplayChoice::None;
        } else {
            result.action = CommandAction::Refuse;
            result.problem = "kelmora: unknown option '" + std::string(arg) + "'";
            return result;
        }
    }
    return result;
}

}  // namespace kelmora
