#include "textio/data_file_name.hpp"

#include <algorithm>

#include "textio/prompts.hpp"
#include "textio/text_words.hpp"

namespace kelmora {
namespace {

// Room for the longest name any source gives, reserved once so later opens reuse it.
inline constexpr size_t NAME_CAPACITY = 80;

// Takes the next command-line argument that is not blank; blank ones are used up on the way.
bool takeArgument(DataFile& file) {
    while (file.nextArgument < file.arguments.size()) {
        const std::string& argument = file.arguments[file.nextArgument++];
        const std::string_view name =
            trimFileName(std::string_view(argument).substr(0, ARGUMENT_NAME_LENGTH));
        if (!name.empty()) {
            file.name.assign(name);
            return true;
        }
    }
    return false;
}

// Asks "File name missing or blank - please enter file name" / "UNIT 2? " until a name that
// is not blank is typed, by the console rules for a question and its answer: a line still
// open is ended first, the name is typed behind "UNIT 2? ", and afterwards no line is open.
// The end of input is the fatal report.
void askFileName(DataFile& file, Console& console) {
    for (;;) {
        showIndentedLine(console, Q_MISSING_FILE_NAME, 1);
        askQuestion(console, Q_FILE_NAME_UNIT);
        char typed[QUESTION_NAME_LENGTH];
        readText(console, typed, QUESTION_NAME_LENGTH, false);
        const std::string_view name = trimFileName(std::string_view(typed, QUESTION_NAME_LENGTH));
        if (!name.empty()) {
            file.name.assign(name);
            return;
        }
    }
}

}  // namespace

std::string_view trimFileName(std::string_view name) { return withoutBlanks(name); }

NamedDevice deviceOfName(std::string_view name) {
    const size_t dot = name.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    struct Device {
        std::string_view name;
        NamedDevice device;
    };
    static constexpr Device DEVICES[] = {
        {"CON", NamedDevice::Console},      {"USER", NamedDevice::Console},
        {"ERR", NamedDevice::ErrorOutput},  {"NUL", NamedDevice::Null},
        {"PRN", NamedDevice::Unavailable},  {"LPT1", NamedDevice::Unavailable},
        {"COM1", NamedDevice::Unavailable}, {"LINE", NamedDevice::Unavailable},
    };
    for (const Device& d : DEVICES) {
        if (equalsIgnoringCase(stem, d.name)) return d.device;
    }
    return NamedDevice::None;
}

void chooseFileName(DataFile& file, Console& console, const RunState& run) {
    file.name.reserve(NAME_CAPACITY);
    const std::string_view given =
        trimFileName(std::string_view(run.fileName.data(), run.fileName.size()));
    if (!given.empty()) {
        file.name.assign(given);
        return;
    }
    if (takeArgument(file)) return;
    askFileName(file, console);
}

}  // namespace kelmora
