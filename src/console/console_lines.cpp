/*
 * Hands out console answer lines as views into console.line, counting each one.
 */
#include "console/console_lines.hpp"

namespace kelmora {

bool ConsoleLines::next(std::string_view& line) {
    if (!readConsoleLine(console_)) return false;
    line = console_.line;
    ++lineNumber_;
    return true;
}

}  // namespace kelmora
