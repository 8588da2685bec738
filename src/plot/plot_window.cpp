/*
 * Turns ranges of world coordinates into a linear scale and offset per axis, which the mapping
 * functions then apply to single points. The window must be set up before it is used for mapping,
 * and it keeps its values until the next set-up. A refused set-up reports through the status
 * argument and can leave the window partly updated.
 */
#include "plot/plot_window.hpp"

#include <cmath>
#include <limits>

#include "fields/number_format.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr int EXPONENT_DIGITS = 6;  // significant digits of the messages' reals
inline constexpr int EXPONENT_WIDTH = 14;  // its field

int16_t toPixel(float position) {
    // NaN and values beyond the 16-bit range come from a scale of an earlier or empty
    // window; they are held at the ends of the range, where nothing is on the screen.
    if (!(position > -32768.0f)) return std::numeric_limits<int16_t>::min();
    if (!(position < 32767.0f)) return std::numeric_limits<int16_t>::max();
    // The two tests above must come first, since converting a float outside the range of int16_t
    // is undefined.
    return int16_t(position);  // cut toward zero
}

void showRealLine(Console& console, std::string_view label, float value) {
    char real[EXPONENT_WIDTH];
    formatExponent(real, value, EXPONENT_WIDTH, EXPONENT_DIGITS);
    LineText line;
    // The length is given explicitly because the buffer has no room for a terminator.
    line.literal(label).literal(std::string_view(real, EXPONENT_WIDTH));
    showLine(console, line.view());
}

}  // namespace

int16_t mapX(const PlotWindow& window, float x) {
    return toPixel(window.xoffset + window.xscale * x);
}

int16_t mapY(const PlotWindow& window, float y) {
    return toPixel(window.yoffset + window.yscale * y);
}

void setPlotWindow(Console& console, PlotWindow& window, CurveStyle& style, int16_t icol1,
                   int16_t icol2, int16_t irow1, int16_t irow2, float xmin, float xmax, float ymin,
                   float ymax, float xorg, float yorg, int16_t& iopt) {
    window.icol1 = icol1;
    window.icol2 = icol2;
    window.irow1 = irow1;
    window.irow2 = irow2;
    window.xorg = xorg;
    window.yorg = yorg;
    style = CurveStyle{};
    // The box, the crossing point and the style are already replaced here, so they change even
    // when the window is refused. A box without extent would give a scale of zero.
    if (icol2 == icol1 || irow2 == irow1) {
        iopt = WINDOW_REFUSED;
        return;
    }
    if (xmax - xmin == 0.0f) {
        showRealLine(console, WINDOW_XMIN, xmin);
        showRealLine(console, WINDOW_XMAX, xmax);
        showLine(console, WINDOW_X_EQUAL);
        iopt = WINDOW_REFUSED;
        return;
    }
    window.xscale = float(icol2 - icol1) / (xmax - xmin);
    // With columns 100 to 500 for x from 0 to 10 the scale is 40 and the offset 100, so x = 5
    // falls on pixel 300.
    window.xoffset = std::trunc(float(icol1) - window.xscale * xmin + 0.5f);
    if (ymax - ymin == 0.0f) {
        LineText line;
        // The message shows the value the caller passed in, so it must be built before the status
        // overwrites it.
        line.literal(WINDOW_FOR_IOPT).integer(iopt, 4);
        showLine(console, line.view());
        showRealLine(console, WINDOW_YMIN, ymin);
        showLine(console, WINDOW_Y_EQUAL);
        showRealLine(console, WINDOW_YMAX, ymax);
        iopt = WINDOW_REFUSED;
        return;
    }
    // The x mapping is stored by now, so a refused y range leaves the new x scale beside the old y
    // scale. On success the status argument is left untouched.
    window.yscale = float(irow2 - irow1) / (ymax - ymin);
    window.yoffset = std::trunc(float(irow1) - window.yscale * ymin + 0.5f);
}

void setCurveStyle(CurveStyle& style, int16_t lineMode, int16_t colour, int16_t marker,
                   int16_t markerColour) {
    style = CurveStyle{lineMode, colour, marker, markerColour};
}

}  // namespace kelmora
