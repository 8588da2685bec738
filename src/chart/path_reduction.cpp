#include "chart/path_reduction.hpp"

#include <cmath>
#include <utility>

namespace kelmora {
namespace {

// Whether two points fall in the same pixel.
bool samePixel(Point a, Point b) {
    return std::floor(a.x) == std::floor(b.x) && std::floor(a.y) == std::floor(b.y);
}

// Appends `point` to `line` unless it is the point already at its end.
void appendDistinct(std::vector<Point>& line, Point point) {
    if (!line.empty() && line.back().x == point.x && line.back().y == point.y) return;
    line.push_back(point);
}

}  // namespace

void PlanePathReducer::add(Point point) {
    if (!current_.empty() && samePixel(current_.back(), point)) {
        pending_ = point;
        hasPending_ = true;
        return;
    }
    current_.push_back(point);
    hasPending_ = false;
}

void PlanePathReducer::breakPath() {
    if (hasPending_) current_.push_back(pending_);
    hasPending_ = false;
    if (!current_.empty()) paths_.push_back(std::move(current_));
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
