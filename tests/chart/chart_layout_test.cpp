// The plan of a chart: its regions fixed by the canvas and the shape alone, the readout beside
// the chart when the width allows and under it otherwise (two thirds of the lines at least
// left to the chart), packed in columns of whole lines and cut with a count of what is left
// out, never outside its panel.
#include "chart/chart_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/text_boxes.hpp"

namespace kelmora {
namespace {

// Blocks of the given sizes, each line "bN.k" padded to `width` characters; `entries` of them
// (from the end) are entries.
std::vector<ReadoutBlock> blocksOf(const std::vector<size_t>& sizes, size_t width = 20,
                                   size_t entries = 0) {
    std::vector<ReadoutBlock> blocks;
    for (size_t b = 0; b < sizes.size(); ++b) {
        ReadoutBlock block;
        for (size_t k = 0; k < sizes[b]; ++k) {
            std::string text = "b" + std::to_string(b) + "." + std::to_string(k);
            text.resize(width, '-');
            block.lines.push_back(textLine(text));
        }
        block.entry = b + entries >= sizes.size();
        blocks.push_back(block);
    }
    return blocks;
}

// The box of a region.
bool within(const Region& outer, const Box& box) { return regionBox(outer).contains(box); }

struct PlanCase {
    const char* name;
    Canvas canvas;
    ChartShape shape;
    bool beside;
};

class Plans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plans, RegionsTileTheCanvasAndTheChartKeepsTwoThirds) {
    const PlanCase& c = GetParam();
    const PlotMargins margins{6 * c.canvas.charWidth, 6 * c.canvas.charWidth,
                              1.2 * c.canvas.lineHeight, 1.2 * c.canvas.lineHeight};
    const ChartPlan plan = planChart(c.canvas, c.shape, 1, margins);
    EXPECT_EQ(plan.beside, c.beside);
    const Region whole{0.0, 0.0, c.canvas.width, c.canvas.height};
    for (const Region& r : {plan.title, plan.chart, plan.panel}) {
        EXPECT_TRUE(within(whole, regionBox(r)));
    }
    EXPECT_FALSE(regionBox(plan.chart).overlaps(regionBox(plan.panel)));
    EXPECT_FALSE(regionBox(plan.title).overlaps(regionBox(plan.chart)));
    // The chart keeps two thirds of the height, or all the width its square can take.
    const double below = c.canvas.height - plan.title.height;
    if (c.shape == ChartShape::Wide || plan.beside) {
        EXPECT_GE(plan.chart.height, (2.0 / 3.0) * below - c.canvas.lineHeight);
    } else {
        const double side = std::min(plan.chart.width - margins.left - margins.right,
                                     plan.chart.height - margins.top - margins.bottom);
        EXPECT_GE(side, std::min(c.canvas.width - margins.left - margins.right,
                                 (2.0 / 3.0) * below - c.canvas.lineHeight - margins.top -
                                     margins.bottom) -
                            c.canvas.lineHeight);
    }
    EXPECT_GE(plan.lines, 1u);
    if (c.canvas.textCells) {
        // Whole cells, so that the readout's text and the chart never share one.
        for (double edge : {plan.chart.left + plan.chart.width, plan.panel.top}) {
            EXPECT_DOUBLE_EQ(std::fmod(edge, 2.0), 0.0) << edge;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, Plans,
    ::testing::Values(
        PlanCase{"SmithTerminal80x23", terminalCanvas(80, 23), ChartShape::Square, true},
        PlanCase{"SmithTerminal40x40", terminalCanvas(40, 40), ChartShape::Square, false},
        PlanCase{"SmithPicture", pictureCanvas(1200, 900), ChartShape::Square, true},
        PlanCase{"SmithTallPicture", pictureCanvas(600, 1000), ChartShape::Square, false},
        PlanCase{"SweepTerminal80x23", terminalCanvas(80, 23), ChartShape::Wide, false},
        PlanCase{"SweepTerminal200x60", terminalCanvas(200, 60), ChartShape::Wide, true},
        PlanCase{"SweepPicture", pictureCanvas(1200, 900), ChartShape::Wide, true},
        PlanCase{"SweepSmallPicture", pictureCanvas(400, 300), ChartShape::Wide, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every placed text lies within the panel.
void expectWithinPanel(const Canvas& canvas, const ChartPlan& plan, const PlacedReadout& placed) {
    for (const DrawItem& item : placed.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            EXPECT_TRUE(within(plan.panel, textBox(canvas, *text))) << text->text;
        }
    }
}

TEST(PlaceReadout, EverythingThatFitsIsShownWhole) {
    const Canvas canvas = terminalCanvas(80, 23);
    const ChartPlan plan = planChart(canvas, ChartShape::Square, 1, {});
    const PlacedReadout placed = placeReadout(canvas, plan, blocksOf({1, 7, 7, 4}, 20, 2));
    EXPECT_EQ(placed.shown.size(), 19u);
    EXPECT_EQ(placed.entriesLeftOut, 0u);
    expectWithinPanel(canvas, plan, placed);
}

TEST(PlaceReadout, EntriesThatDoNotFitAreLeftOutWholeAndCounted) {
    const Canvas canvas = terminalCanvas(80, 13);  // a panel of 12 lines beside the chart
    const ChartPlan plan = planChart(canvas, ChartShape::Square, 1, {});
    ASSERT_EQ(plan.lines, 12u);
    // A legend of 3 lines, then six entries of 3 lines: three fit with the count's line.
    const PlacedReadout placed = placeReadout(canvas, plan, blocksOf({3, 3, 3, 3, 3, 3, 3}, 20, 6));
    ASSERT_EQ(placed.shown.size(), 3u + 6u + 1u);
    EXPECT_EQ(placed.entriesLeftOut, 4u);
    EXPECT_EQ(placed.shown.back().text(), "+4 more: --report lists all");
    expectWithinPanel(canvas, plan, placed);
}

TEST(WrapSpans, BreaksBetweenSpansAndShortensAnOverlongOne) {
    const Canvas canvas = terminalCanvas(80, 24);
    const double width = 12 * canvas.charWidth;
    const std::vector<TextLine> lines =
        wrapSpans(canvas, width, {{{}, "first", {}}, {{}, " second", {}}, {{}, " third", {}}}, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text(), "first second");
    EXPECT_EQ(lines[1].text(), "  third");
    const std::vector<TextLine> long_ =
        wrapSpans(canvas, width, {{{}, "/a/long/path/dipole.s1p", {}}}, 0);
    ASSERT_EQ(long_.size(), 1u);
    EXPECT_EQ(long_[0].text(), "...ipole.s1p");
    for (const TextLine& line : lines) EXPECT_LE(lineWidth(canvas, line), width);
}

}  // namespace
}  // namespace kelmora
