#include "plot/plot_window.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "textio/number_format.hpp"

namespace kelmora {
namespace {

inline constexpr int EXPONENT_DIGITS = 6;  // significant digits of the exponent form
inline constexpr int EXPONENT_WIDTH = 14;  // its field

int16_t toPixel(float position) {
    // NaN and values beyond the 16-bit range come from a scale of an earlier or empty
    // window; they are held at the ends of the range, where nothing is on the screen.
    if (!(position > -32768.0f)) return std::numeric_limits<int16_t>::min();
    if (!(position < 32767.0f)) return std::numeric_limits<int16_t>::max();
    return int16_t(position);  // cut toward zero
}

void showRealLine(Console& console, const char* label, float value) {
    char real[EXPONENT_WIDTH];
    formatExponentReal(real, value);
    LineText line;
    line.literal(label).literal(std::string_view(real, EXPONENT_WIDTH));
    showLine(console, line.view());
}

}  // namespace

void formatExponentReal(char* out, float value) {
    char text[EXPONENT_WIDTH + 8];
    int length = 0;
    // The decimal digits of the exact value to 16 significant digits, then kept to six by
    // the next digit alone, as every real the program shows.
    char digits[17] = "0000000000000000";
    int exponent = 0;
    const bool negative = value < 0.0f;
    if (value != 0.0f) {
        char expanded[40];
        std::snprintf(expanded, sizeof expanded, "%.15e", double(std::fabs(value)));
        digits[0] = expanded[0];
        std::memcpy(digits + 1, expanded + 2, 15);
        exponent = std::atoi(expanded + 18) + 1;
        if (digits[EXPONENT_DIGITS] >= '5') {
            int i = EXPONENT_DIGITS - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                ++exponent;
            }
        }
    }
    if (negative) text[length++] = '-';
    text[length++] = '.';
    for (int i = 0; i < EXPONENT_DIGITS; ++i) text[length++] = digits[i];
    text[length++] = 'E';
    text[length++] = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    text[length++] = char('0' + magnitude / 10);
    text[length++] = char('0' + magnitude % 10);
    std::memset(out, ' ', EXPONENT_WIDTH);
    std::memcpy(out + (EXPONENT_WIDTH - length), text, size_t(length));
}

int16_t mapX(const PlotWindow& window, float x) {
    return toPixel(window.xoffset + window.xscale * x);
}

int16_t mapY(const PlotWindow& window, float y) {
    return toPixel(window.yoffset + window.yscale * y);
}

void setPlotWindow(Console& console, PlotWindow& window, CurveStyle& style, int16_t icol1,
                   int16_t icol2, int16_t irow1, int16_t irow2, float xmin, float xmax, float ymin,
                   float ymax, float xorg, float yorg, int16_t& iopt, float, float) {
    window.icol1 = icol1;
    window.icol2 = icol2;
    window.irow1 = irow1;
    window.irow2 = irow2;
    window.xorg = xorg;
    window.yorg = yorg;
    style = CurveStyle{};
    if (icol2 == icol1 || irow2 == irow1) {
        iopt = WINDOW_REFUSED;
        return;
    }
    if (xmax - xmin == 0.0f) {
        showRealLine(console, " xmin= ", xmin);
        showRealLine(console, " xmax= ", xmax);
        showLine(console, " xmin can not equal xmax");
        iopt = WINDOW_REFUSED;
        return;
    }
    window.xscale = float(icol2 - icol1) / (xmax - xmin);
    window.xoffset = std::trunc(float(icol1) - window.xscale * xmin + 0.5f);
    if (ymax - ymin == 0.0f) {
        LineText line;
        line.literal(" for iopt = ").integer(iopt, 4);
        showLine(console, line.view());
        showRealLine(console, " ymin =", ymin);
        showLine(console, " can not equal ");
        showRealLine(console, " ymax =", ymax);
        iopt = WINDOW_REFUSED;
        return;
    }
    window.yscale = float(irow2 - irow1) / (ymax - ymin);
    window.yoffset = std::trunc(float(irow1) - window.yscale * ymin + 0.5f);
}

void setCurveStyle(CurveStyle& style, int16_t lineMode, int16_t colour, int16_t marker,
                   int16_t markerColour) {
    style = CurveStyle{lineMode, colour, marker, markerColour};
}

}  // namespace kelmora
