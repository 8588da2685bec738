// The Smith chart of the table: the reflection plane against 50 ohms with its grid, the
// points of the table joined in table order with markers for the first, the last and the
// best-matched point, and a column of text beside it.
#pragma once

#include <cstdint>

#include "platform/graphics_screen.hpp"
#include "platform/screen.hpp"
#include "plot/smith_points.hpp"
#include "records/run_state.hpp"

namespace kelmora {

// Where the chart stands on the 640 by 200 screen. A screen pixel is shown twice as tall as
// wide, so the horizontal radius is twice the vertical one and the chart looks round. It
// fills the height above the bottom text row (pixel lines 0..7), where the question stands.
inline constexpr int SMITH_CENTRE_X = 212;
inline constexpr int SMITH_CENTRE_Y = 104;
inline constexpr int SMITH_RADIUS_Y = 95;
inline constexpr int SMITH_RADIUS_X = 2 * SMITH_RADIUS_Y;
// The field the chart's lines may be drawn in: left of the text column, above the bottom
// text row. Points outside the unit circle are clipped at its edges.
inline constexpr int SMITH_FIELD_LEFT = 0;
inline constexpr int SMITH_FIELD_RIGHT = 415;
inline constexpr int SMITH_FIELD_BOTTOM = 8;
inline constexpr int SMITH_FIELD_TOP = GRAPHICS_HEIGHT - 1;
// The text column: character columns 53..79, from the top text row down.
inline constexpr int SMITH_TEXT_LEFT = 424;
inline constexpr int SMITH_TEXT_COLUMNS = (GRAPHICS_WIDTH - SMITH_TEXT_LEFT) / 8;

// The markers: character cells of the 8 by 8 font centred on their point.
inline constexpr char FIRST_MARKER = 'F';
inline constexpr char LAST_MARKER = 'L';
inline constexpr char BEST_MARKER = 'B';

// The resistance circles and reactance arcs of the grid (the reactance arcs for each value
// both above and below the real axis).
inline constexpr float SMITH_GRID_VALUES[5] = {0.2f, 0.5f, 1.0f, 2.0f, 5.0f};

// A pixel of the screen.
struct Pixel {
    int x;
    int y;
};

// The pixel of a reflection coefficient: the centre plus the radii times its parts, each
// rounded to the nearest pixel; held within -30000..30000.
Pixel smithPixel(Reflection g);

// The grid: the unit circle, the real axis, the resistance circles and the reactance arcs
// (clipped to the unit circle) and their labels.
void drawSmithGrid(GraphicsScreen& screen);

// The points 1 to run.pointCount of the table, from their input pairs, joined in table
// order and clipped at the field's edges, with the markers of the first, the last and the
// best-matched point `best` (from bestMatchedPoint). A table without points draws nothing.
void drawSmithCurve(GraphicsScreen& screen, const RunState& run, const PointTable& table, int best);

// The text column: the title if there is one, the reference, the frequency range with its
// unit and the number of points, and for the first, the last and the best-matched point its
// marker, its frequency, R + jX in ohms, |S11| and the VSWR; `best` is the best-matched one.
void drawSmithText(GraphicsScreen& screen, const RunState& run, const PointTable& table, int best);

// The whole chart: switches to the graphics screen, draws grid, curve and text, and leaves
// the cursor at column 0 of the bottom text row for the question after the plot.
void drawSmithChart(Screen& screen, const RunState& run, const PointTable& table);

}  // namespace kelmora
