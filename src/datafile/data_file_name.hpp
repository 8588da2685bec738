// What a data file's name reaches: the name trimmed, and the device names among names.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelmora {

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

}  // namespace kelmora
