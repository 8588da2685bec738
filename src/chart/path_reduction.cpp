/*
 * Two reducers turn a stream of points into polylines with fewer vertices. Both take points
 * through add() in path order, build the line in current_ and move it to paths_ at a break;
 * finish() makes a last break and hands paths_ over. The plane reducer holds back its latest point
 * until a later one shows whether it is needed, the column reducer a whole run until the column
 * changes, so a line is complete only after breakPath() or finish().
 */
#include "chart/path_reduction.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kelmora {
namespace {

// Appends `point` to `line` unless it is the point already at its end.
void appendDistinct(std::vector<Point>& line, Point point) {
    if (!line.empty() && line.back().x == point.x && line.back().y == point.y) return;
    line.push_back(point);
}

// `angle` brought within half a turn of 0.
double aroundZero(double angle) { return std::remainder(angle, 2.0 * std::numbers::pi); }

}  // namespace

void PlanePathReducer::keepPending() {
    current_.push_back(pending_);
    hasPending_ = false;
    hasSleeve_ = false;
    reach_ = 0.0;
}

void PlanePathReducer::add(Point point) {
    if (current_.empty()) {
        current_.push_back(point);
        return;
    }
    // Two tries are enough: a point that leaves the sleeve makes the held point the new anchor,
    // and measured from there, with no sleeve and reach_ at 0, it is taken in.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Point& anchor = current_.back();
        const double dx = point.x - anchor.x;
        const double dy = point.y - anchor.y;
        const double distance = std::hypot(dx, dy);
        if (distance <= PLANE_TOLERANCE) {
            // Within the tolerance of the last point kept: on any line drawn from it. Once the
            // path has gone farther, coming back this close is turning back.
            if (reach_ <= PLANE_TOLERANCE) {
                pending_ = point;
                hasPending_ = true;
                return;
            }
        } else {
            const double direction = std::atan2(dy, dx);
            // A line from the anchor up to this angle off still passes within 0.4 of the point:
            // about 0.1 radian at distance 4, 0.01 at 40.
            const double spread = std::asin(PLANE_TOLERANCE / distance);
            if (!hasSleeve_) {
                hasSleeve_ = true;
                axis_ = direction;
                low_ = -spread;
                high_ = spread;
                reach_ = std::max(reach_, distance);
                pending_ = point;
                hasPending_ = true;
                return;
            }
            const double relative = aroundZero(direction - axis_);
            // With reach_ at 10, a point at 9.7 still goes on, but one at 9.5 turns back and makes
            // the held point a vertex; this keeps the tip of a spike.
            if (relative >= low_ && relative <= high_ && distance >= reach_ - PLANE_TOLERANCE) {
                low_ = std::max(low_, relative - spread);
                high_ = std::min(high_, relative + spread);
                reach_ = std::max(reach_, distance);
                pending_ = point;
                hasPending_ = true;
                return;
            }
        }
        // The point leaves the sleeve: the one before it is kept, and a new sleeve starts.
        if (!hasPending_) break;
        keepPending();
    }
    current_.push_back(point);
    hasSleeve_ = false;
    reach_ = 0.0;
}

void PlanePathReducer::breakPath() {
    if (hasPending_) current_.push_back(pending_);
    hasPending_ = false;
    hasSleeve_ = false;
    reach_ = 0.0;
    if (!current_.empty()) paths_.push_back(std::move(current_));
    // The contents of a moved-from vector are unspecified, so it is cleared before the next line.
    current_.clear();
}

std::vector<std::vector<Point>> PlanePathReducer::finish() {
    breakPath();
    return std::exchange(paths_, {});
}

void ColumnPathReducer::add(Point point) {
    const double column = std::floor(point.x);
    if (inRun_ && column != column_) flushRun();
    if (!inRun_) {
        inRun_ = true;
        column_ = column;
        first_ = top_ = bottom_ = point;
        runLength_ = 0;
        topAt_ = bottomAt_ = 0;
    }
    if (point.y < top_.y) {
        top_ = point;
        topAt_ = runLength_;
    }
    if (point.y > bottom_.y) {
        bottom_ = point;
        bottomAt_ = runLength_;
    }
    last_ = point;
    ++runLength_;
}

void ColumnPathReducer::flushRun() {
    if (!inRun_) return;
    appendDistinct(current_, first_);
    // Heights 5, 2, 9, 4 give 5, 2, 9, 4, while 5, 9, 2, 4 put the 9 first; a flat run at one x
    // shrinks to one point, as equal neighbours are dropped.
    if (topAt_ <= bottomAt_) {
        appendDistinct(current_, top_);
        appendDistinct(current_, bottom_);
    } else {
        appendDistinct(current_, bottom_);
        appendDistinct(current_, top_);
    }
    appendDistinct(current_, last_);
    inRun_ = false;
}

void ColumnPathReducer::breakPath() {
    flushRun();
    if (!current_.empty()) paths_.push_back(std::move(current_));
    current_.clear();
}

std::vector<std::vector<Point>> ColumnPathReducer::finish() {
    breakPath();
    return std::exchange(paths_, {});
}

}  // namespace kelmora
