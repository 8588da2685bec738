/*
 * Works out the measures that text, strokes and marks take on a canvas: a picture's scale with its
 * pixel size down to fixed minimums, a terminal's are set in braille dots. Each canvas function
 * fills a fresh Canvas and returns it by value. The text functions wrap one span as a line and
 * join a line's spans.
 */
#include "chart/drawing.hpp"

#include <algorithm>
#include <cmath>

namespace kelmora {
namespace {

inline constexpr double PICTURE_FONT = 14.0;      // pixels at the default size
inline constexpr double MIN_PICTURE_FONT = 10.0;  // the smallest text that still reads
inline constexpr double CHAR_ADVANCE = 0.62;      // DejaVu Sans's average advance, in font sizes
inline constexpr double LINE_SPACING = 1.4;       // font sizes from line to line
inline constexpr int DOTS_ACROSS = 2;             // braille dots of a terminal cell
inline constexpr int DOTS_DOWN = 4;

}  // namespace

Canvas pictureCanvas(int widthPx, int heightPx) {
    // The tighter side decides: at half the default width and full default height the scale is
    // 0.5, so the font of 14 * 0.5 = 7 is raised to 10, and the character width (6.2) and line
    // height (14) follow the raised size.
    const double scale =
        std::min(double(widthPx) / DEFAULT_CHART_WIDTH, double(heightPx) / DEFAULT_CHART_HEIGHT);
    Canvas canvas;
    canvas.width = widthPx;
    canvas.height = heightPx;
    canvas.fontSize = std::max(MIN_PICTURE_FONT, PICTURE_FONT * scale);
    canvas.charWidth = CHAR_ADVANCE * canvas.fontSize;
    canvas.lineHeight = LINE_SPACING * canvas.fontSize;
    canvas.traceWidth = std::max(1.0, 2.0 * scale);
    canvas.gridWidth = std::max(0.5, 1.0 * scale);
    canvas.frameWidth = std::max(0.75, 1.5 * scale);
    canvas.markSize = std::max(3.0, 5.0 * scale);
    canvas.dash = std::max(3.0, 8.0 * scale);
    canvas.dashGap = std::max(2.0, 5.0 * scale);
    return canvas;
}

Canvas terminalCanvas(int columns, int lines) {
    Canvas canvas;
    // A count of zero or less is taken as one cell, so neither side is ever zero.
    canvas.width = DOTS_ACROSS * std::max(columns, 1);
    canvas.height = DOTS_DOWN * std::max(lines, 1);
    canvas.fontSize = DOTS_DOWN;
    canvas.charWidth = DOTS_ACROSS;
    canvas.lineHeight = DOTS_DOWN;
    canvas.traceWidth = 1.0;
    canvas.gridWidth = 1.0;
    canvas.frameWidth = 1.0;
    canvas.markSize = 1.0;
    canvas.gridDash = 1.0;
    canvas.gridGap = 2.0;
    canvas.dash = 3.0;
    canvas.dashGap = 2.0;
    canvas.textCells = true;
    return canvas;
}

std::string TextLine::text() const {
    std::string joined;
    for (const TextSpan& span : spans) joined += span.text;
    return joined;
}

TextLine textLine(std::string text, Ink ink, Swatch swatch) {
    return {{TextSpan{swatch, std::move(text), ink}}};
}

}  // namespace kelmora
