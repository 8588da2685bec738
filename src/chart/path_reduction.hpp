// Points of a trace gathered into the lines a renderer draws, keeping only what the pixels
// can show: consecutive points in one pixel are merged (for the reflection plane), and a run
// of consecutive points in one pixel column keeps its first, lowest, highest and last
// points (for sweeps), so that spikes survive. A break starts a new line.
#pragma once

#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {

// Gathers points in the plane: a point in the same pixel as the one before it is left out,
// but the last point before a break or the end is always kept.
class PlanePathReducer {
public:
    // Adds a point to the current line.
    void add(Point point);
    // Ends the current line; the next point starts another.
    void breakPath();
    // Returns the lines gathered (a line of one point is an isolated point) and starts over.
    std::vector<std::vector<Point>> finish();

private:
    std::vector<std::vector<Point>> paths_;
    std::vector<Point> current_;
    Point pending_;  // the latest point left out, kept if the line ends on it
    bool hasPending_ = false;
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
