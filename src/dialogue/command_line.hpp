// The command line: kelmora [OPTIONS] [--] [FILE...]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.hpp"

namespace kelmora {

enum class CommandAction { Run, Help, Version, Refuse };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    std::vector<std::string> files;  // names for blank file-name answers, in order
    DisplayOptions display;          // --plot-png and --display
    bool smithChart = false;         // --smith: plots draw the Smith chart of the table
    std::string problem;             // what was wrong, for Refuse
};

// Arguments beginning with "-" are options until "--"; the rest are file names. Options
// never change the dialogue or its bytes.
CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace kelmora
