#include "textio/data_file_lines.hpp"

#include <algorithm>
#include <cstring>

namespace kelmora {
namespace {

inline constexpr int CONTROL_Z = 0x1a;

// The kept length of a line of `count` characters, without the CR of a CR LF (or of a CR
// that the end of the file follows).
int keptLength(const DataLine& line, long count) {
    int length = int(std::min(count, long(DATA_LINE_CAPACITY)));
    if (length == count && length > 0 && line.text[length - 1] == '\r') --length;
    return length;
}

}  // namespace

bool readDataLine(std::FILE* file, DataLine& line) {
    long count = 0;         // characters of the line so far, kept or not
    long trailingRun = -1;  // where the current run of control-Z and NUL started, or -1
    for (;;) {
        const int c = std::getc(file);
        if (c == EOF) {
            // A run of control-Z and NUL that the end of the file follows is no data.
            if (trailingRun >= 0) count = trailingRun;
            if (count == 0) return false;
            line.length = keptLength(line, count);
            return true;
        }
        if (c == '\n') {
            line.length = keptLength(line, count);
            return true;
        }
        if (c == CONTROL_Z || c == '\0') {
            if (trailingRun < 0) trailingRun = count;
        } else {
            trailingRun = -1;
        }
        if (count < DATA_LINE_CAPACITY) line.text[count] = char(c);
        ++count;
    }
}

void setDataLine(DataLine& line, std::string_view text) {
    line.length = int(std::min(text.size(), size_t(DATA_LINE_CAPACITY)));
    std::memcpy(line.text, text.data(), size_t(line.length));
}

}  // namespace kelmora
