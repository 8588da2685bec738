// The name a data file is opened under: the trimmed "Filename =" answer, a command-line
// argument or the answer to the file-name question, and the device names among them.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/run_state.hpp"
#include "textio/console.hpp"
#include "textio/data_file.hpp"

namespace kelmora {

inline constexpr int ARGUMENT_NAME_LENGTH = 79;  // characters of a command-line argument taken
inline constexpr int QUESTION_NAME_LENGTH = 78;  // characters of a name typed at the question

// What a name reaches on this platform.
enum class NamedDevice : uint8_t {
    None,         // an ordinary file name (AUX included)
    Console,      // CON, USER: the console's input and output
    ErrorOutput,  // ERR: the standard error handle, for storing only (it cannot be read); the
                  // lines are written like console lines, the last one ended with the store
    Null,         // NUL: nothing is read, what is stored vanishes
    Unavailable,  // PRN, LPT1, COM1, LINE: printer and serial port, which this platform lacks
};

// The name without its leading and trailing blanks. NUL characters count as blanks, so a
// name that was never given is blank.
std::string_view trimFileName(std::string_view name);

// The device a trimmed name names: the part before its last dot (the whole name if it has
// none) compared in any case with the device names.
NamedDevice deviceOfName(std::string_view name);

// Sets file.name to the name to open: the trimmed run.fileName; for a blank one the next
// command-line argument that is not blank (blank ones are used up on the way); when none is
// left, the answer to the file-name question, asked again while it is blank. End of input at
// that question is the fatal report. run.fileName is not changed.
void chooseFileName(DataFile& file, Console& console, const RunState& run);

}  // namespace kelmora
