#include "platform/screen.hpp"

namespace kelmora {

void setVideoMode(Screen& screen, int16_t mode) {
    screen.mode = mode;
    screen.cursorColumn = 0;
    screen.cursorRow = TEXT_ROWS - 1;
    if (screen.terminal != nullptr) {
        *screen.terminal << "\x1b[H\x1b[2J" << std::flush;
    }
}

void setTextCursor(Screen& screen, int16_t column, int16_t row) {
    screen.cursorColumn = column;
    screen.cursorRow = row;
}

bool screenConsoleOutput(Screen&, std::string_view) { return true; }

void screenBeforeAnswer(Screen&) {}

}  // namespace kelmora
