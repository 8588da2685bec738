#include <algorithm>
#include <cmath>

#include "plot/plot_drawing.hpp"

namespace kelmora {
namespace {

inline constexpr int AXIS_COLOUR = 3;
inline constexpr int TICK_LENGTH = 4;
inline constexpr int MINOR_TICK_LENGTH = 2;

// Which axis is walked; the walk itself is the same for both.
enum class AxisKind { Horizontal, Vertical };

struct AxisWalk {
    GraphicsScreen& screen;
    const PlotWindow& window;
    AxisKind kind;
    int axisPixel;  // pixel y of a horizontal axis, pixel x of a vertical one
    int direction;  // +1: ticks point up or right; -1: down or left
    int labelsOn;
    int decimals;
};

// One tick of `length` at world position v and, if asked, its label.
void drawTick(const AxisWalk& walk, float v, int length, bool label) {
    const int tip = walk.axisPixel + length * walk.direction;
    if (walk.kind == AxisKind::Horizontal) {
        const int x = mapX(walk.window, v);
        drawLine(walk.screen, x, walk.axisPixel, x, tip, AXIS_COLOUR);
        if (label) {
            const int row = walk.direction > 0 ? walk.axisPixel - 12 : walk.axisPixel + 4;
            drawNumberLabel(walk.screen, x - 48, row, v, walk.decimals);
        }
    } else {
        const int y = mapY(walk.window, v);
        drawLine(walk.screen, walk.axisPixel, y, tip, y, AXIS_COLOUR);
        if (label) {
            const int x =
                walk.direction > 0 ? walk.axisPixel - 8 * walk.decimals - 60 : walk.axisPixel + 4;
            drawNumberLabel(walk.screen, x, y - 4, v, walk.decimals);
        }
    }
}

// Ticks every `step` from the origin up to `upper`, then from the origin down to `lower`,
// the origin itself left out. v is accumulated in single precision, so a last tick near an
// end is drawn only when the sum does not pass it; each direction stops after MAX_TICKS.
void walkTicks(const AxisWalk& walk, float origin, float lower, float upper, float step, int length,
               bool labels) {
    if (step == 0.0f) return;
    float v = origin;
    for (int n = 0; n < MAX_TICKS; ++n) {
        v = v + step;
        if (!(v <= upper)) break;  // a NaN step ends the walk too
        drawTick(walk, v, length, labels);
    }
    v = origin;
    for (int n = 0; n < MAX_TICKS; ++n) {
        v = v - step;
        if (!(v >= lower)) break;
        drawTick(walk, v, length, labels);
    }
}

void drawAxis(const AxisWalk& walk, float origin, float lo, float hi, float step, int minorCount) {
    const float lower = std::min(lo, hi);
    const float upper = std::max(lo, hi);
    const float size = std::fabs(step);
    walkTicks(walk, origin, lower, upper, size, TICK_LENGTH, walk.labelsOn != 0);
    if (minorCount > 0) {
        walkTicks(walk, origin, lower, upper, size / float(minorCount + 1), MINOR_TICK_LENGTH,
                  false);
    }
}

}  // namespace

void drawXAxis(GraphicsScreen& screen, const PlotWindow& window, float lo, float hi, float step,
               int minorCount, int labelsOn, int decimals) {
    const int axis = mapY(window, window.yorg);
    drawLine(screen, mapX(window, lo), axis, mapX(window, hi), axis, AXIS_COLOUR);
    const AxisWalk walk{screen,   window,  AxisKind::Horizontal, axis, step >= 0.0f ? 1 : -1,
                        labelsOn, decimals};
    drawAxis(walk, window.xorg, lo, hi, step, minorCount);
}

void drawYAxis(GraphicsScreen& screen, const PlotWindow& window, float lo, float hi, float step,
               int minorCount, int labelsOn, int decimals) {
    const int axis = mapX(window, window.xorg);
    drawLine(screen, axis, mapY(window, lo), axis, mapY(window, hi), AXIS_COLOUR);
    const AxisWalk walk{screen,   window,  AxisKind::Vertical, axis, step >= 0.0f ? 1 : -1,
                        labelsOn, decimals};
    drawAxis(walk, window.yorg, lo, hi, step, minorCount);
}

}  // namespace kelmora
