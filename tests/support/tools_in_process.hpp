// The file tools run in-process on strings, as the command line of a run of the file tools
// gives them: options until "--", the rest inputs; a refused option is the two usage lines and
// exit code 2; standard output and error captured.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "filetools/file_tools.hpp"
#include "support/program_runner.hpp"
#include "text/tool_texts.hpp"

namespace kelmora::testing_support {

inline ProgramResult runToolsInProcess(const std::vector<std::string>& arguments,
                                       const std::string& input, bool terminal = false,
                                       TerminalCharacters characters = TerminalCharacters::Ascii) {
    ToolOptions options;
    bool optionsEnded = false;
    std::string problem;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            problem = takeToolOption(argument, options);
        } else {
            options.inputs.push_back(argument);
        }
        if (!problem.empty()) break;
    }
    if (problem.empty()) problem = checkToolOptions(options);
    if (!problem.empty()) return {"", problem + "\n" + std::string(TOOL_TRY_HELP) + "\n", 2};
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = runFileTools(options, ToolStreams{in, out, err, terminal, characters});
    return {out.str(), err.str(), code};
}

}  // namespace kelmora::testing_support
