// The name a data file is opened under: the trimmed "Filename =" answer, or for a blank one
// the next command-line argument, or the answer to the file-name question.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "records/run_state.hpp"

namespace kelmora {

inline constexpr int ARGUMENT_NAME_LENGTH = 79;  // characters of a command-line argument taken
inline constexpr int QUESTION_NAME_LENGTH = 78;  // characters of a name typed at the question

// The command-line arguments that stand in for blank file names, and the name last chosen.
struct FileNames {
    std::vector<std::string> arguments;  // command-line file names, in order
    size_t nextArgument = 0;             // the first argument no open has taken yet
    std::string chosen;                  // the name chosen for the current open (capacity kept)
};

// The name to open: the trimmed run.fileName; for a blank one the next command-line argument
// that is not blank (blank ones are used up on the way); when none is left, the answer to
// "File name missing or blank - please enter file name" / "UNIT 2? ", asked again while it is
// blank (the end of input there is the fatal report). Valid until the next call.
std::string_view chooseFileName(FileNames& names, Console& console, const RunState& run);

}  // namespace kelmora
