/*
 * Cuts bytes into lines without copying: each line is a view into the caller's bytes, which must
 * outlive it.
 */
#include "text/line_source.hpp"

namespace kelmora {
namespace {

inline constexpr char CONTROL_Z = 0x1a;

// The bytes without the run of control-Z and NUL characters at their end.
std::string_view withoutEndMarks(std::string_view bytes) {
    size_t length = bytes.size();
    while (length > 0 && (bytes[length - 1] == CONTROL_Z || bytes[length - 1] == '\0')) --length;
    return bytes.substr(0, length);
}

}  // namespace

MemoryLines::MemoryLines(std::string_view bytes) : rest_(bytes) {}

bool MemoryLines::next(std::string_view& line) {
    const size_t end = rest_.find('\n');
    if (end == std::string_view::npos) {
        line = withoutEndMarks(rest_);
        rest_ = {};
        // Tested before the CR is cut: "a\n" gives one line, but a tail of just CR still counts as
        // an empty line.
        if (line.empty()) return false;
    } else {
        line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber_;
    return true;
}

char firstSignificantCharacter(std::string_view bytes) {
    for (char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c;
    }
    // A NUL as the first significant character gives this same result.
    return '\0';
}

}  // namespace kelmora
