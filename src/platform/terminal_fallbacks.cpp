// The terminal display where braille cannot be used: ASCII characters for a locale
// without UTF-8, and a notice with the question for a terminal too small for the picture.
#include <langinfo.h>

#include <algorithm>
#include <bit>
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

char asciiCell(int dots) {
    // Bit k of the dots is braille dot k + 1: dots 1-3 and 7 are the left column from the
    // top, dots 4-6 and 8 the right one.
    static constexpr int LEFT[4] = {0x01, 0x02, 0x04, 0x40};
    static constexpr int RIGHT[4] = {0x08, 0x10, 0x20, 0x80};
    int first = 4;
    int last = -1;
    int leftRows = 0;
    int rightRows = 0;
    int leftSum = 0;
    int rightSum = 0;
    for (int r = 0; r < 4; ++r) {
        const bool left = (dots & LEFT[r]) != 0;
        const bool right = (dots & RIGHT[r]) != 0;
        if (!left && !right) continue;
        first = std::min(first, r);
        last = std::max(last, r);
        if (left) {
            ++leftRows;
            leftSum += r;
        }
        if (right) {
            ++rightRows;
            rightSum += r;
        }
    }
    if (last < 0) return ' ';
    const int span = last - first + 1;
    if (leftRows == 0 || rightRows == 0) {  // one column of dots
        if (span >= 3) return '|';
        if (last <= 1) return '\'';
        if (first >= 2) return '.';
        return ':';
    }
    if (span <= 2) return first >= 2 && last == 3 ? '_' : '-';
    if (std::popcount(unsigned(dots)) >= 7) return '#';
    const bool leftLine = leftRows >= 3;
    const bool rightLine = rightRows >= 3;
    if (leftLine && rightLine) return '|';  // a vertical line on the cell's middle
    if (leftLine || rightLine) return '+';  // a vertical line with a stroke across it
    // Compare the mean rows of the two columns (scaled by both counts to stay in integers).
    const int leftMean = leftSum * rightRows;
    const int rightMean = rightSum * leftRows;
    const int tolerance = leftRows * rightRows;              // half a row either way, doubled below
    if (2 * (leftMean - rightMean) > tolerance) return '/';  // lower on the left
    if (2 * (rightMean - leftMean) > tolerance) return '\\';  // lower on the right
    return '+';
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
