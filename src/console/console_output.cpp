// Lines shown: the output lines with their control characters, and the questions.
#include <array>
#include <cassert>

#include "console/console.hpp"
#include "platform/screen.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";

}  // namespace

void writeConsole(Console& console, std::string_view bytes) {
    if (console.screen == nullptr || screenConsoleOutput(*console.screen, bytes)) {
        // Straight into the stream's buffer: a shown line is written in two or three pieces,
        // and the stream's own checks around each piece cost more than the piece.
        console.out.rdbuf()->sputn(bytes.data(), std::streamsize(bytes.size()));
    }
}

std::string_view lineAdvance(char control, bool lineOpen) {
    switch (control) {
        case '0':
            return lineOpen ? "\r\n\r\n" : "\r\n";
        case '1':
            return "\r\n\f\b \r";
        case '+':
            return "\r";
        default:  // blank, and every other character, which is not shown
            return lineOpen ? LINE_END : "";
    }
}

void showLine(Console& console, std::string_view line, bool noLineEnd) {
    ConsoleState& state = console.state;
    if (state.keepLine) {
        // The line continues the current screen line; its first character is shown.
        writeConsole(console, line);
    } else {
        const char control = line.empty() ? ' ' : line[0];
        const std::string_view text = line.empty() ? line : line.substr(1);
        writeConsole(console, lineAdvance(control, state.lineOpen));
        writeConsole(console, text);
    }
    state.lineOpen = true;
    state.keepLine = noLineEnd;
}

void askQuestion(Console& console, std::string_view text) {
    std::array<char, 128> line{};
    assert(text.size() + 2 <= line.size() && "a question text is longer than any the system asks");
    size_t length = 0;
    line[length++] = ' ';
    text.copy(line.data() + length, text.size());
    length += text.size();
    line[length++] = ' ';
    showLine(console, std::string_view(line.data(), length), true);
}

}  // namespace kelmora
