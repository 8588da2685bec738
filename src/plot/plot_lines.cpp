/*
 * Steps lines pixel by pixel in integers and builds curves from them: each point is mapped to a
 * pixel, and its marker strokes and the join to the previous point are drawn as such lines.
 */
#include <cstdlib>

#include "plot/plot_drawing.hpp"

namespace kelmora {

void drawLine(GraphicsScreen& screen, int x1, int y1, int x2, int y2, int colour) {
    // Incremental integer line: one pixel per step along the longer direction.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // With dy kept negative, one error term decides both steps: (0, 0) to (3, 1) starts at 3 - 1 =
    // 2 and lights (0, 0), (1, 0), (2, 1), (3, 1).
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        setPixel(screen, x, y, colour);
        if (x == x2 && y == y2) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void drawCurve(GraphicsScreen& screen, const PlotWindow& window, const CurveStyle& style, int join,
               int count, const float* xs, const float* ys) {
    int previousX = 0;
    int previousY = 0;
    for (int i = 0; i < count; ++i) {
        const int x = mapX(window, xs[i]);
        const int y = mapY(window, ys[i]);
        if (style.marker == PLUS_MARKER) {
            drawLine(screen, x - 1, y, x + 1, y, style.colour);
            drawLine(screen, x, y - 1, x, y + 1, style.colour);
        }
        // The first point has no predecessor, so a single point without a marker draws nothing.
        if (join != 0 && i > 0) drawLine(screen, previousX, previousY, x, y, style.colour);
        previousX = x;
        previousY = y;
    }
}

}  // namespace kelmora
