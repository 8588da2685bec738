// The terminal display where braille cannot be used: whether the locale allows it (the
// ASCII characters that stand in for it are in platform/terminal_glyphs.hpp), and a notice
// with the question for a terminal too small for the picture.
#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/font8x8.hpp"
#include "platform/terminal_display.hpp"

namespace kelmora {
namespace {

// Whether a character-set or locale name says UTF-8 ("UTF-8", "utf8", any case).
bool namesUtf8(const char* name) {
    if (name == nullptr) return false;
    char squeezed[64] = {};
    size_t length = 0;
    for (const char* c = name; *c != '\0' && length + 1 < sizeof squeezed; ++c) {
        if (*c == '-' || *c == '_') continue;
        squeezed[length++] = char(std::tolower(static_cast<unsigned char>(*c)));
    }
    return std::strstr(squeezed, "utf8") != nullptr;
}

// The locale name the C library takes for LC_CTYPE: the first of LC_ALL, LC_CTYPE and LANG
// that is set and not empty.
const char* localeName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return nullptr;
}

// Appends `text` wrapped at blanks into lines of at most `width` characters (a word longer
// than a line is cut); the blanks at a break are left out, those at the end are kept.
void appendWrapped(std::string& out, std::string_view text, int width) {
    int used = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t wordStart = text.find_first_not_of(' ', at);
        const size_t blanks = (wordStart == std::string_view::npos ? text.size() : wordStart) - at;
        if (wordStart == std::string_view::npos) {  // blanks at the end
            const int kept = std::min(int(blanks), width - used);
            out.append(size_t(std::max(kept, 0)), ' ');
            return;
        }
        size_t wordEnd = text.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) wordEnd = text.size();
        std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        if (used > 0 && used + int(blanks + word.size()) > width) {
            out.append("\r\n");
            used = 0;
        } else {
            out.append(blanks, ' ');
            used += int(blanks);
        }
        while (used + int(word.size()) > width) {
            const size_t fits = size_t(std::max(width - used, 1));
            out.append(word.substr(0, fits));
            out.append("\r\n");
            word.remove_prefix(std::min(fits, word.size()));
            used = 0;
        }
        out.append(word);
        used += int(word.size());
        at = wordEnd;
    }
}

}  // namespace

TerminalCharacters localeTerminalCharacters() {
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        utf8 = namesUtf8(nl_langinfo(CODESET));
    } else {
        utf8 = namesUtf8(localeName());
    }
    std::setlocale(LC_CTYPE, "C");
    return utf8 ? TerminalCharacters::Braille : TerminalCharacters::Ascii;
}

bool pictureFits(TerminalSize size) {
    return size.columns >= SMALLEST_PICTURE.columns && size.rows >= SMALLEST_PICTURE.rows;
}

void renderTooSmallNotice(const GraphicsScreen& screen, TerminalSize size, int cursorColumn,
                          std::string_view notice, std::string& out) {
    const int width = std::max(size.columns - 1, 1);
    // The bottom text row: the glyphs whose centre lies in it, by the column of the centre.
    char row[GRID_COLUMNS];
    std::memset(row, ' ', sizeof row);
    for (int i = 0; i < screen.cellCount; ++i) {
        const TextCell& cell = screen.cells[size_t(i)];
        const int cx = cell.x + GLYPH_SIZE / 2;
        const int cy = cell.y + GLYPH_SIZE / 2;
        if (cx < 0 || cx >= GRAPHICS_WIDTH || cy < 0 || cy >= GLYPH_SIZE) continue;
        row[cx / GLYPH_SIZE] = shownCharacter(cell.c);
    }
    int shown = std::clamp(cursorColumn, 0, GRID_COLUMNS);
    for (int column = GRID_COLUMNS - 1; column >= shown; --column) {
        if (row[column] != ' ') {
            shown = column + 1;
            break;
        }
    }
    out.clear();
    out.append(PICTURE_START);
    appendWrapped(out, notice, width);
    out.append("\r\n\r\n");
    appendWrapped(out, std::string_view(row, size_t(shown)), width);
    out.append("\x1b[?25h");
}

}  // namespace kelmora
