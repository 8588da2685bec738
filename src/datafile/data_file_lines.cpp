/*
 * Copies text into the line's own buffer; bytes past `length` keep what an earlier, longer line
 * left.
 */
#include "datafile/data_file_lines.hpp"

#include <algorithm>
#include <cstring>

namespace kelmora {

void setDataLine(DataLine& line, std::string_view text) {
    line.length = int(std::min(text.size(), size_t(DATA_LINE_CAPACITY)));
    std::memcpy(line.text, text.data(), size_t(line.length));
}

}  // namespace kelmora
