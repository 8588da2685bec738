// The labels of marks: each on the side away from a close neighbour, none covering another,
// however the marks crowd.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {
namespace {

struct Placed {
    Point at;
    std::string text;
};

// Places a label for each mark, all marks known first, above or below by 0.6 of a line.
std::vector<Placed> placeAll(const Canvas& canvas, const std::vector<Point>& marks,
                             const std::vector<std::string>& texts) {
    LabelPlacer placer(canvas);
    for (const Point& mark : marks) placer.addMark(mark);
    std::vector<Placed> placed;
    const double offset = 0.6 * canvas.lineHeight;
    for (size_t i = 0; i < marks.size(); ++i) {
        const Point& m = marks[i];
        const Point at =
            placer.place(m, {m.x + 10, m.y - offset}, {m.x + 10, m.y + offset}, texts[i]);
        placed.push_back({at, texts[i]});
    }
    return placed;
}

bool overlap(const Canvas& canvas, const Placed& a, const Placed& b) {
    const double aRight = a.at.x + double(a.text.size()) * canvas.charWidth;
    const double bRight = b.at.x + double(b.text.size()) * canvas.charWidth;
    return a.at.x < bRight && b.at.x < aRight && std::abs(a.at.y - b.at.y) < canvas.lineHeight;
}

TEST(LabelPlacer, LabelsOfCloseMarksSitOnTheirOwnSidesAndNeverOverlap) {
    const Canvas canvas = pictureCanvas(1200, 900);
    struct Case {
        const char* name;
        std::vector<Point> marks;
    };
    const Case cases[] = {
        {"a mark just below another", {{500, 460}, {505, 450}}},
        {"a mark just above another", {{500, 440}, {530, 452}}},
        {"three marks on one spot", {{300, 300}, {300, 300}, {300, 300}}},
        {"a row of marks a few pixels apart", {{100, 500}, {104, 501}, {108, 502}, {112, 503}}},
        {"marks far apart", {{100, 100}, {900, 700}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (size_t i = 0; i < c.marks.size(); ++i) texts.push_back("marker " + std::to_string(i));
        const std::vector<Placed> placed = placeAll(canvas, c.marks, texts);
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                EXPECT_FALSE(overlap(canvas, placed[i], placed[j])) << c.name << " " << i << j;
            }
        }
        if (c.marks.size() == 2 && c.marks[0].y != c.marks[1].y) {
            // The upper mark's label above it, the lower one's below it, when they are close.
            const bool close = std::abs(c.marks[0].y - c.marks[1].y) < canvas.lineHeight;
            const size_t upper = c.marks[0].y < c.marks[1].y ? 0 : 1;
            const size_t lower = 1 - upper;
            EXPECT_LT(placed[upper].at.y, c.marks[upper].y) << c.name;
            if (close) {
                EXPECT_GT(placed[lower].at.y, c.marks[lower].y) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace kelmora
