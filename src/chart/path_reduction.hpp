// Points of a trace gathered into the lines a renderer draws, keeping only what the pixels
// can show: in the reflection plane, a run of points that lie within PLANE_TOLERANCE of a
// straight line becomes that line (so a million points of a smooth sweep are a few thousand
// segments); in a sweep, a run of consecutive points in one pixel column keeps its first,
// lowest, highest and last points. Spikes survive either way. A break starts a new line.
#pragma once

#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {

// How far (in canvas units: pixels, or a terminal's dots) a point left out of a plane path
// may lie from the line drawn in its place.
inline constexpr double PLANE_TOLERANCE = 0.4;

// Gathers points in the plane, leaving out each point that lies within PLANE_TOLERANCE of the
// segment drawn past it: from the last point kept, the directions that pass every point since
// within the tolerance narrow as points come (a sleeve), and a point is kept when the next
// one leaves them, or turns back towards the last point kept. The first and the last point
// before a break or the end are always kept, exactly.
class PlanePathReducer {
public:
    // Adds a point to the current line.
    void add(Point point);
    // Ends the current line; the next point starts another.
    void breakPath();
    // Returns the lines gathered (a line of one point is an isolated point) and starts over.
    std::vector<std::vector<Point>> finish();

private:
    // Keeps the point left out last and starts a sleeve from it.
    void keepPending();

    std::vector<std::vector<Point>> paths_;
    std::vector<Point> current_;
    Point pending_;  // the latest point left out, kept if the line ends on it
    bool hasPending_ = false;
    bool hasSleeve_ = false;
    double axis_ = 0.0;  // the direction the sleeve's angles are taken from
    double low_ = 0.0;   // the directions within the sleeve, relative to axis_
    double high_ = 0.0;
    double reach_ = 0.0;  // the farthest a point has gone from the last point kept
};

// Gathers the points of a sweep in order: a run of consecutive points in one pixel column
// becomes its first point, its topmost and bottommost points in the order they came, and its
// last point.
class ColumnPathReducer {
public:
    // Adds a point to the current line.
    void add(Point point);
    // Ends the current line; the next point starts another.
    void breakPath();
    // Returns the lines gathered and starts over.
    std::vector<std::vector<Point>> finish();

private:
    // Appends the current run to the current line and empties it.
    void flushRun();

    std::vector<std::vector<Point>> paths_;
    std::vector<Point> current_;
    bool inRun_ = false;
    double column_ = 0.0;
    Point first_;
    Point last_;
    Point top_;     // the point of smallest y (highest on the screen)
    Point bottom_;  // the point of largest y
    long runLength_ = 0;
    long topAt_ = 0;  // positions within the run
    long bottomAt_ = 0;
};

}  // namespace kelmora
