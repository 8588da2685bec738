// The drawing operations of the plot on the graphics screen: lines, text at a pixel
// position, number labels, axes with ticks and labels, and curves. Pixel y is counted from
// the bottom; pixels outside the screen are not drawn.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics_screen.hpp"
#include "plot/plot_window.hpp"

namespace kelmora {

inline constexpr int MAX_TICKS = 1000;                // ticks walked per direction, at most
inline constexpr float LABEL_LIMIT = 99999.9921875f;  // largest label magnitude (99999.99)

// The straight line from (x1, y1) to (x2, y2), both end pixels included, in `colour`.
void drawLine(GraphicsScreen& screen, int x1, int y1, int x2, int y2, int colour);

// The first `count` characters of `text` as opaque 8 by 8 cells with the first lower left
// corner at (x, y): rightwards for direction 0, downwards for a negative direction and
// upwards for a positive one, 8 pixels apart.
void drawTextAt(GraphicsScreen& screen, int count, std::string_view text, int colour, int x, int y,
                int direction);

// A number label with its first cell at (x, y): five cells for the integer part (leading
// zeros blank, the units digit always drawn, a minus sign at the first drawn digit pushing
// the digits one cell right), the point, and `decimals` (at most 3) fraction digits, all
// cut, not rounded. Magnitudes above 99999.99 are shown as 99999.99.
void drawNumberLabel(GraphicsScreen& screen, int x, int y, float value, int decimals);

// The horizontal axis at height yorg from lo to hi, with a tick of 4 pixels every `step`
// from xorg outwards (none at xorg itself) and, when labelsOn is non-zero, a label with
// `decimals` decimals at each tick; minorCount > 0 adds that many minor ticks of 2 pixels
// between the ticks.
void drawXAxis(GraphicsScreen& screen, const PlotWindow& window, float lo, float hi, float step,
               int minorCount, int labelsOn, int decimals);

// The same for the vertical axis at xorg.
void drawYAxis(GraphicsScreen& screen, const PlotWindow& window, float lo, float hi, float step,
               int minorCount, int labelsOn, int decimals);

// Maps the `count` points (xs[i], ys[i]), draws the style's marker at each and, when join
// is non-zero, a line from each point to the next in array order.
void drawCurve(GraphicsScreen& screen, const PlotWindow& window, const CurveStyle& style, int join,
               int count, const float* xs, const float* ys);

}  // namespace kelmora
