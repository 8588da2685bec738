// The command line: kelmora [OPTIONS] [--] [FILE...]
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filetools/tool_options.hpp"
#include "platform/screen.hpp"

namespace kelmora {

// What a run does: the dialogue, the file tools, the help, the version, or nothing but the
// refusal of its command line.
enum class CommandAction { Run, Tools, Help, Version, Refuse };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    std::vector<std::string> files;  // names for blank file-name answers, in order
    DisplayOptions display;          // --plot-png and --display
    bool smithChart = false;         // --smith: plots draw the Smith chart of the table
    std::string problem;             // what was wrong, for Refuse
    ToolOptions tools;               // the file tools' options and inputs, for Tools
};

// Arguments beginning with "-" (but "-" alone) are options until "--"; the rest are file
// names. Options never change the dialogue or its bytes. Any option of the file tools makes
// the run one of the file tools (Tools), whose FILE arguments are its inputs; an option of
// the dialogue is then refused, naming it. A refused option, code or value is Refuse.
CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace kelmora
