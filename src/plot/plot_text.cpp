/*
 * Places strings and fixed-column numbers on the graphics screen glyph by glyph, each GLYPH_SIZE
 * pixels from the last. Positions follow from the caller's start point alone, and no state is kept
 * between calls. Text takes the caller's colour, numbers the fixed label colour.
 */
#include <algorithm>
#include <cmath>

#include "platform/font8x8.hpp"
#include "plot/plot_drawing.hpp"

namespace kelmora {
namespace {

inline constexpr int LABEL_COLOUR = 3;
inline constexpr int MAX_DECIMALS = 3;
inline constexpr int INTEGER_CELLS = 5;

void drawCell(GraphicsScreen& screen, int x, int y, char c) {
    drawGlyph(screen, x, y, c, LABEL_COLOUR);
}

}  // namespace

void drawTextAt(GraphicsScreen& screen, int count, std::string_view text, int colour, int x, int y,
                int direction) {
    // A count beyond the text's length is cut to it; a zero or negative count draws nothing.
    const int shown = std::min(count, int(text.size()));
    for (int k = 0; k < shown; ++k) {
        const int step = GLYPH_SIZE * k;
        if (direction == 0) {
            drawGlyph(screen, x + step, y, text[size_t(k)], colour);
        } else if (direction < 0) {
            drawGlyph(screen, x, y - step, text[size_t(k)], colour);
        } else {
            drawGlyph(screen, x, y + step, text[size_t(k)], colour);
        }
    }
}

void drawNumberLabel(GraphicsScreen& screen, int x, int y, float value, int decimals) {
    const bool negative = value < 0.0f;
    float magnitude = std::fabs(value);
    if (!(magnitude <= LABEL_LIMIT)) magnitude = LABEL_LIMIT;  // NaN too
    const long whole = long(magnitude);
    // Cut, not rounded: the product is exact in double precision, so 0.7 held as
    // 0.69999999 gives 699 and shows as .6.
    const long fraction = long(1000.0 * double(magnitude - float(whole)));

    const long powers[INTEGER_CELLS] = {10000, 1000, 100, 10, 1};
    bool drawing = false;
    for (int cell = 0; cell < INTEGER_CELLS; ++cell) {
        const int digit = int(whole / powers[cell] % 10);
        // Leading zeros stay blank so that digits keep their columns; the last cell is exempt, so
        // 0.5 still shows its 0.
        if (!drawing && digit == 0 && cell < INTEGER_CELLS - 1) {
            x += GLYPH_SIZE;  // a blank cell: nothing is drawn
            continue;
        }
        // The sign takes a cell of its own, which moves the rest one cell right: 12 has its 1 in
        // the fourth cell, -12 has the sign there and its 1 in the fifth.
        if (!drawing && negative) {
            drawCell(screen, x, y, '-');
            x += GLYPH_SIZE;
        }
        drawing = true;
        drawCell(screen, x, y, char('0' + digit));
        x += GLYPH_SIZE;
    }
    drawCell(screen, x, y, '.');
    x += GLYPH_SIZE;
    const long fractionPowers[MAX_DECIMALS] = {100, 10, 1};
    for (int d = 0; d < std::min(decimals, MAX_DECIMALS); ++d) {
        drawCell(screen, x, y, char('0' + fraction / fractionPowers[d] % 10));
        x += GLYPH_SIZE;
    }
}

}  // namespace kelmora
