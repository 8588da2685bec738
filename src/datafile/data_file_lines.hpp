// One line of a data file as the reader keeps it. The lines themselves come from a line
// source (line_source.hpp), which cuts them: CR LF or LF alone ends a line, a last line
// without a line end is complete, and control-Z and NUL characters at the very end of the
// file are ignored.
#pragma once

#include <string_view>

namespace kelmora {

// Characters of a line kept when reading. Every field of every data-file line lies within
// the first 80 characters, so whatever lies beyond this is never looked at.
inline constexpr int DATA_LINE_CAPACITY = 128;

// One line as read, its line end removed; characters beyond DATA_LINE_CAPACITY are dropped.
struct DataLine {
    char text[DATA_LINE_CAPACITY] = {};
    int length = 0;
    std::string_view view() const { return {text, size_t(length)}; }
};

// Keeps the first DATA_LINE_CAPACITY characters of `text` as the line.
void setDataLine(DataLine& line, std::string_view text);

}  // namespace kelmora
