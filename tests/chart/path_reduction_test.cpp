// Leaving out the points the pixels cannot show: in the plane those within a fraction of a
// pixel of the lines drawn, in sweeps by pixel column keeping the extremes; spikes survive.
#include "chart/path_reduction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kelmora {
namespace {

// Whether two points are the same.
bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// The distance of `p` from the segment from a to b.
double segmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0.0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The distance of `p` from the nearest segment of `line`.
double lineDistance(Point p, const std::vector<Point>& line) {
    double nearest = std::hypot(p.x - line[0].x, p.y - line[0].y);
    for (size_t i = 1; i < line.size(); ++i) {
        nearest = std::min(nearest, segmentDistance(p, line[i - 1], line[i]));
    }
    return nearest;
}

TEST(PlanePathReducer, EveryPointLiesWithinTheToleranceOfTheLinesDrawn) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        size_t most;  // points kept at most
    };
    std::vector<Point> straight, circle, spiral, spikes, jitter;
    for (int i = 0; i <= 1000; ++i) straight.push_back({10.0 + 0.37 * i, 20.0 + 0.11 * i});
    for (int i = 0; i <= 20000; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 20000.0;
        circle.push_back({400.0 + 300.0 * std::cos(a), 400.0 + 300.0 * std::sin(a)});
    }
    // The benchmark's sweep: |G| rising in steps of 0.001 as the angle turns by 0.1 degree.
    for (int i = 0; i <= 20000; ++i) {
        const double r = 400.0 * (i % 997) / 1000.0;
        const double a = ((i % 3601) / 10.0 - 180.0) * std::numbers::pi / 180.0;
        spiral.push_back({450.0 + r * std::cos(a), 450.0 - r * std::sin(a)});
    }
    // A flat line with a one-point spike up and a one-point spike back on itself.
    for (int i = 0; i <= 200; ++i) spikes.push_back({double(i), i == 100 ? 60.0 : 10.0});
    spikes.insert(spikes.begin() + 150, {{140.0, 10.0}, {120.0, 10.0}, {151.0, 10.0}});
    // Noise of a tenth of a pixel about a line: one segment.
    for (int i = 0; i <= 1000; ++i) jitter.push_back({0.5 * i, 50.0 + 0.1 * std::sin(7.0 * i)});
    const Case cases[] = {{"a straight line", straight, 2},
                          {"a circle", circle, 400},
                          {"the benchmark's spiral", spiral, 2000},
                          {"spikes", spikes, 12},
                          {"jitter", jitter, 2}};
    for (const Case& c : cases) {
        PlanePathReducer reducer;
        for (Point p : c.points) reducer.add(p);
        const auto lines = reducer.finish();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        const std::vector<Point>& line = lines[0];
        EXPECT_LE(line.size(), c.most) << c.name;
        EXPECT_TRUE(same(line.front(), c.points.front())) << c.name;
        EXPECT_TRUE(same(line.back(), c.points.back())) << c.name;  // the ends stay exact
        double worst = 0.0;
        for (Point p : c.points) worst = std::max(worst, lineDistance(p, line));
        EXPECT_LE(worst, PLANE_TOLERANCE + 1e-9) << c.name;
    }
}

TEST(PlanePathReducer, BreaksStartNewLinesAndIsolatedPointsRemain) {
    PlanePathReducer reducer;
    reducer.add({1, 1});
    reducer.add({5, 5});
    reducer.breakPath();
    reducer.breakPath();  // nothing between two breaks makes no line
    reducer.add({9, 9});
    const auto lines = reducer.finish();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[1].size(), 1u);
    EXPECT_TRUE(reducer.finish().empty());  // finish starts over
}

TEST(ColumnPathReducer, KeepsFirstExtremesAndLastOfEachColumnInOrder) {
    ColumnPathReducer reducer;
    // Column 3: down to a spike at y = 90 then up to y = 5 and back to 40.
    for (Point p : std::vector<Point>{
             {3.0, 50}, {3.1, 90}, {3.2, 60}, {3.3, 5}, {3.4, 40}, {4.0, 41}, {5.5, 42}}) {
        reducer.add(p);
    }
    const auto lines = reducer.finish();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<Point> expected = {{3.0, 50}, {3.1, 90}, {3.3, 5},
                                         {3.4, 40}, {4.0, 41}, {5.5, 42}};
    ASSERT_EQ(lines[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(same(lines[0][i], expected[i])) << i;
}

TEST(ColumnPathReducer, AMillionPointsBecomeAtMostFourAColumnAndTheSpikeSurvives) {
    ColumnPathReducer reducer;
    const int count = 1000000;
    const double width = 1000.0;
    for (int i = 0; i < count; ++i) {
        const double y = i == 123456 ? 900.0 : 100.0 + (i % 7);
        reducer.add({width * i / count, y});
    }
    const auto lines = reducer.finish();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines[0].size(), size_t(4 * width));
    double lowest = 0.0;
    for (Point p : lines[0]) lowest = std::max(lowest, p.y);
    EXPECT_EQ(lowest, 900.0);
}

TEST(ColumnPathReducer, BreakEndsTheRunAndTheLine) {
    ColumnPathReducer reducer;
    reducer.add({1.0, 1.0});
    reducer.add({1.5, 3.0});
    reducer.breakPath();
    reducer.add({1.7, 2.0});
    const auto lines = reducer.finish();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[1].size(), 1u);
}

}  // namespace
}  // namespace kelmora
