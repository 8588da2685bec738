// Feeds arbitrary command lines to the file tools' option table: the input is the arguments,
// one a line. No argument may crash the readers of the options' values (frequencies, lists,
// lengths and losses, windows, checks, figures); every refusal is one line that begins with
// the program's name; the checks of a whole command line hold; and a command line taken
// twice is taken the same way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "filetools/tool_options.hpp"
#include "fuzz_support.hpp"

namespace {

using namespace kelmora;
using kelmora::fuzzing::require;

// A refusal as the program prints it: "kelmora: ..." on one line.
bool oneLineRefusal(const std::string& problem) {
    return problem.starts_with("kelmora: ") && problem.find('\n') == std::string::npos;
}

// Takes every argument that looks like an option of the file tools; the rest are inputs.
// Returns the first refusal, or "".
std::string takeAll(const std::vector<std::string>& arguments, ToolOptions& options) {
    for (const std::string& argument : arguments) {
        if (argument.size() > 1 && argument[0] == '-' && isToolOption(argument)) {
            std::string problem = takeToolOption(argument, options);
            if (!problem.empty()) return problem;
        } else {
            options.inputs.push_back(argument);
        }
    }
    return checkToolOptions(options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty() && arguments.size() < 16) {
        const size_t end = text.find('\n');
        arguments.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    ToolOptions first;
    ToolOptions second;
    const std::string problem = takeAll(arguments, first);
    require(problem.empty() || oneLineRefusal(problem));
    require(takeAll(arguments, second) == problem);
    if (problem.empty()) {
        require(first.given == second.given);
        require(first.figures == second.figures);
        require(first.checks.size() == second.checks.size());
        require(first.corrections.size() == second.corrections.size());
        require(first.digits >= 1 && first.digits <= 17);
        require(first.velocityFactor > 0.0 && first.velocityFactor <= 1.0);
        require(toolAction(first) == toolAction(second));
    }
    return 0;
}
