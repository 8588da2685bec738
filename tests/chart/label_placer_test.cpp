// The labels of marks: beside their mark where that is free, set aside with a leader where it
// is not, never over another label, a grid label or a mark, never outside the chart, however
// the marks crowd; left out rather than placed badly.
#include "chart/label_placer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelmora {
namespace {

struct Crowd {
    const char* name;
    std::vector<Point> marks;
};

class Crowds : public ::testing::TestWithParam<bool> {};

TEST_P(Crowds, LabelsNeverCoverEachOtherTheGridsLabelsOrAMark) {
    const bool terminal = GetParam();
    const Canvas canvas = terminal ? terminalCanvas(80, 24) : pictureCanvas(1200, 900);
    // The picture's places on the terminal's canvas.
    const double sx = canvas.width / 1200.0;
    const double sy = canvas.height / 900.0;
    const Crowd crowds[] = {
        {"two marks close together", {{500, 460}, {505, 450}}},
        {"three marks on one spot", {{300, 300}, {300, 300}, {300, 300}}},
        {"a row of marks a few pixels apart",
         {{100, 500}, {104, 501}, {108, 502}, {112, 503}, {116, 504}, {120, 505}}},
        {"a cluster of twelve", {}},
        {"marks at the edge", {{2, 2}, {1190, 890}}},
    };
    for (const Crowd& crowd : crowds) {
        std::vector<Point> marks = crowd.marks;
        if (marks.empty()) {
            for (int k = 0; k < 12; ++k) marks.push_back({600.0 + 3.0 * (k % 4), 450.0 + 2.0 * k});
        }
        for (Point& p : marks) p = {p.x * sx, p.y * sy};
        const Box bounds{0.0, 0.0, canvas.width, canvas.height};
        LabelPlacer placer(canvas, bounds);
        // A grid label beside the first mark, and every mark, to keep clear of.
        const TextItem grid{{marks[0].x + 3.0 * canvas.charWidth, marks[0].y},
                            "0.5",
                            TextAlign::Left,
                            Ink{InkRole::Label, 0}};
        std::vector<DrawItem> items{grid};
        for (Point p : marks) items.push_back(MarkItem{p, MarkShape::Diamond, canvas.markSize, {}});
        placer.avoidItems(items);
        std::vector<Box> labels;
        size_t placed = 0;
        for (size_t i = 0; i < marks.size(); ++i) {
            const auto label = placer.place(marks[i], canvas.markSize, std::to_string(i + 1), {});
            if (!label) continue;
            ++placed;
            const Box box = textBox(canvas, label->text);
            EXPECT_TRUE(bounds.contains(box)) << crowd.name;
            EXPECT_FALSE(box.overlaps(textBox(canvas, grid))) << crowd.name << " " << i;
            for (const DrawItem& item : items) {
                if (const auto* mark = std::get_if<MarkItem>(&item)) {
                    EXPECT_FALSE(box.overlaps(markBox(canvas, *mark))) << crowd.name << " " << i;
                }
            }
            for (const Box& other : labels) EXPECT_FALSE(box.overlaps(other)) << crowd.name;
            labels.push_back(box);
            // A label set aside is joined to its mark.
            const double away = std::hypot(0.5 * (box.left + box.right) - marks[i].x,
                                           0.5 * (box.top + box.bottom) - marks[i].y);
            if (away > 2.5 * canvas.lineHeight) {
                EXPECT_TRUE(label->leader) << crowd.name;
            }
        }
        EXPECT_GE(placed, std::min<size_t>(marks.size(), 6)) << crowd.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Canvases, Crowds, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Terminal" : "Picture"; });

TEST(LabelPlacer, AFreeMarkIsLabelledBesideItOnTheRight) {
    const Canvas canvas = pictureCanvas(1200, 900);
    LabelPlacer placer(canvas, {0.0, 0.0, 1200.0, 900.0});
    const auto label = placer.place({400.0, 300.0}, canvas.markSize, "7", {});
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->leader);
    EXPECT_GT(label->text.at.x, 400.0);
    EXPECT_LT(label->text.at.x, 400.0 + 2.0 * canvas.charWidth);
    EXPECT_DOUBLE_EQ(label->text.at.y, 300.0);
}

}  // namespace
}  // namespace kelmora
