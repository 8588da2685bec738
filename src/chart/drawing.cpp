#include "chart/drawing.hpp"

#include <algorithm>
#include <cmath>

namespace kelmora {
namespace {

inline constexpr double PICTURE_FONT = 14.0;  // pixels at the default size
inline constexpr double CHAR_ADVANCE = 0.62;  // DejaVu Sans's average advance, in font sizes
inline constexpr double LINE_SPACING = 1.4;   // font sizes from line to line
inline constexpr int DOTS_ACROSS = 2;         // braille dots of a terminal cell
inline constexpr int DOTS_DOWN = 4;

}  // namespace

Canvas pictureCanvas(int widthPx, int heightPx) {
    const double scale =
        std::min(double(widthPx) / DEFAULT_CHART_WIDTH, double(heightPx) / DEFAULT_CHART_HEIGHT);
    Canvas canvas;
    canvas.width = widthPx;
    canvas.height = heightPx;
    canvas.fontSize = std::max(6.0, PICTURE_FONT * scale);
    canvas.charWidth = CHAR_ADVANCE * canvas.fontSize;
    canvas.lineHeight = LINE_SPACING * canvas.fontSize;
    canvas.traceWidth = std::max(1.0, 2.0 * widthPx / DEFAULT_CHART_WIDTH);
    canvas.gridWidth = std::max(0.5, 1.0 * scale);
    canvas.frameWidth = std::max(0.75, 1.5 * scale);
    canvas.markSize = std::max(3.0, 5.0 * scale);
    canvas.dash = std::max(3.0, 8.0 * scale);
    canvas.dashGap = std::max(2.0, 5.0 * scale);
    return canvas;
}

Canvas terminalCanvas(int columns, int lines) {
    Canvas canvas;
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

LabelPlacer::Box LabelPlacer::boxAt(Point at, std::string_view text) const {
    size_t characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    const double half = 0.5 * canvas_.lineHeight;
    return {at.x, at.y - half, at.x + double(characters) * canvas_.charWidth, at.y + half};
}

bool LabelPlacer::free(const Box& box) const {
    for (const Box& other : placed_) {
        if (box.left < other.right && other.left < box.right && box.top < other.bottom &&
            other.top < box.bottom) {
            return false;
        }
    }
    return true;
}

Point LabelPlacer::place(Point mark, Point above, Point below, std::string_view text) {
    // The nearest other mark within three lines decides the side.
    const double near = 3.0 * canvas_.lineHeight;
    double nearest = near;
    bool otherAbove = false;
    for (const Point& other : marks_) {
        const double distance = std::hypot(other.x - mark.x, other.y - mark.y);
        if (distance > 0.0 && distance < nearest) {
            nearest = distance;
            otherAbove = other.y < mark.y;
        }
    }
    const Point wanted = otherAbove ? below : above;
    // Then down a line, up a line, down two, up two, ...: the nearest free place.
    constexpr int MOST_LINES = 4;
    Point at = wanted;
    for (int step = 0; step <= 2 * MOST_LINES; ++step) {
        const int lines = (step + 1) / 2 * (step % 2 == 1 ? 1 : -1);
        const Point tried{wanted.x, wanted.y + double(lines) * canvas_.lineHeight};
        if (free(boxAt(tried, text))) {
            at = tried;
            break;
        }
    }
    placed_.push_back(boxAt(at, text));
    return at;
}

}  // namespace kelmora
