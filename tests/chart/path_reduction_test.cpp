// Merging points the pixels cannot tell apart: in the plane by pixel, in sweeps by pixel
// column keeping the extremes so that spikes survive.
#include "chart/path_reduction.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kelmora {
namespace {

// Whether two points are the same.
bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

TEST(PlanePathReducer, MergesPointsInOnePixelButKeepsTheLast) {
    PlanePathReducer reducer;
    for (Point p :
         std::vector<Point>{{10.1, 10.1}, {10.5, 10.9}, {10.9, 10.2}, {11.2, 10.2}, {11.3, 10.4}}) {
        reducer.add(p);
    }
    const auto lines = reducer.finish();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_TRUE(same(lines[0][0], {10.1, 10.1}));
    EXPECT_TRUE(same(lines[0][1], {11.2, 10.2}));
    EXPECT_TRUE(same(lines[0][2], {11.3, 10.4}));  // the end stays exact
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
