#include "dialogue/file_names.hpp"

#include "datafile/data_file_name.hpp"
#include "dialogue/console_layouts.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

// Room for the longest name any source gives, reserved once so later opens reuse it.
inline constexpr size_t NAME_CAPACITY = 80;

// Takes the next command-line argument that is not blank; blank ones are used up on the way.
bool takeArgument(FileNames& names) {
    while (names.nextArgument < names.arguments.size()) {
        const std::string& argument = names.arguments[names.nextArgument++];
        const std::string_view name =
            trimFileName(std::string_view(argument).substr(0, ARGUMENT_NAME_LENGTH));
        if (!name.empty()) {
            names.chosen.assign(name);
            return true;
        }
    }
    return false;
}

// Asks "File name missing or blank - please enter file name" / "UNIT 2? " until a name that
// is not blank is typed, by the console rules for a question and its answer: a line still
// open is ended first, the name is typed behind "UNIT 2? ", and afterwards no line is open.
// The question is unguarded: the end of input is the fatal report.
void askFileName(FileNames& names, Console& console) {
    for (;;) {
        showIndentedLine(console, Q_MISSING_FILE_NAME, 1);
        askQuestion(console, Q_FILE_NAME_UNIT);
        char typed[QUESTION_NAME_LENGTH];
        readText(console, typed, QUESTION_NAME_LENGTH, false);
        const std::string_view name = trimFileName(std::string_view(typed, QUESTION_NAME_LENGTH));
        if (!name.empty()) {
            names.chosen.assign(name);
            return;
        }
    }
}

}  // namespace

std::string_view chooseFileName(FileNames& names, Console& console, const RunState& run) {
    names.chosen.reserve(NAME_CAPACITY);
    const std::string_view given =
        trimFileName(std::string_view(run.fileName.data(), run.fileName.size()));
    if (!given.empty()) {
        names.chosen.assign(given);
    } else if (!takeArgument(names)) {
        askFileName(names, console);
    }
    return names.chosen;
}

}  // namespace kelmora
