// The plot window: the pixel box that world coordinates are mapped onto, the point where
// the axes cross, and the style of the curve.
#pragma once

#include <cstdint>

#include "console/console.hpp"

namespace kelmora {

// The mapping of the current plot; one for the whole run, all zero at program start.
struct PlotWindow {
    int16_t icol1 = 0;     // pixel x of the left edge of the plot box
    int16_t icol2 = 0;     // pixel x of the right edge
    int16_t irow1 = 0;     // pixel y of the bottom edge
    int16_t irow2 = 0;     // pixel y of the top edge
    float xorg = 0.0f;     // world x where the axes cross
    float yorg = 0.0f;     // world y where the axes cross
    float xscale = 0.0f;   // pixels per world unit along x
    float xoffset = 0.0f;  // pixel x of world x = 0 (a whole number)
    float yscale = 0.0f;   // pixels per world unit along y
    float yoffset = 0.0f;  // pixel y of world y = 0 (a whole number)
};

inline constexpr int16_t NO_MARKER = -2;    // curve points carry no marker
inline constexpr int16_t PLUS_MARKER = -1;  // a plus of five pixels at each curve point

// How curves are drawn; one for the whole run.
struct CurveStyle {
    int16_t lineMode = 0;          // 0 or 1: solid lines between the points
    int16_t colour = 3;            // colour of the joining lines
    int16_t marker = PLUS_MARKER;  // NO_MARKER or PLUS_MARKER
    int16_t markerColour = 3;      // colour of character markers (not used by the program)
};

// The window set-up's status for a refused range.
inline constexpr int16_t WINDOW_REFUSED = -2;

// Pixel x of world x: trunc(xoffset + xscale x), held within the 16-bit range.
int16_t mapX(const PlotWindow& window, float x);
// Pixel y of world y: trunc(yoffset + yscale y), held within the 16-bit range.
int16_t mapY(const PlotWindow& window, float y);

// Sets up the window: stores the box and the crossing point, resets the curve style and
// maps [xmin, xmax] onto [icol1, icol2] and [ymin, ymax] onto [irow1, irow2], independently.
// An empty x range writes " xmin= ", " xmax= " and " xmin can not equal xmax" and keeps
// both old scales; an empty y range writes " for iopt = ", " ymin =", " can not equal ",
// " ymax =" and keeps the old y scale; either sets `iopt` to WINDOW_REFUSED. A box without
// width or height is refused the same way, without lines. The reals of the messages are in
// the exponent form with six digits, right-aligned in 14 characters. Only the option of
// independent x and y scales exists, so `iopt` goes in as 0.
void setPlotWindow(Console& console, PlotWindow& window, CurveStyle& style, int16_t icol1,
                   int16_t icol2, int16_t irow1, int16_t irow2, float xmin, float xmax, float ymin,
                   float ymax, float xorg, float yorg, int16_t& iopt);

// Replaces the curve style.
void setCurveStyle(CurveStyle& style, int16_t lineMode, int16_t colour, int16_t marker,
                   int16_t markerColour);

}  // namespace kelmora
