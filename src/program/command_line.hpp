// The command line: kelmora [OPTIONS] [--] [FILE...]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filetools/converter.hpp"
#include "platform/screen.hpp"

namespace kelmora {

enum class CommandAction { Run, Convert, Help, Version, Refuse };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    std::vector<std::string> files;  // names for blank file-name answers, in order
    DisplayOptions display;          // --plot-png and --display
    bool smithChart = false;         // --smith: plots draw the Smith chart of the table
    std::string problem;             // what was wrong, for Refuse
    ConverterOptions converter;      // --to, --zo and --output, for Convert
};

// Arguments beginning with "-" are options until "--"; the rest are file names. Options
// never change the dialogue or its bytes. --to makes the run a conversion of the one file
// named (Convert); a refused option, code or value, or a wrong number of files, is Refuse.
CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace kelmora
