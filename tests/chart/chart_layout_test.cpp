// The readout's place: beside the chart when the width allows, under it otherwise, in
// columns of whole lines, never outside the canvas.
#include "chart/chart_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmora {
namespace {

// Blocks of the given sizes, each line "bN.k" padded to `width` characters.
std::vector<ReadoutBlock> blocksOf(const std::vector<size_t>& sizes, size_t width = 20) {
    std::vector<ReadoutBlock> blocks;
    for (size_t b = 0; b < sizes.size(); ++b) {
        ReadoutBlock block;
        for (size_t k = 0; k < sizes[b]; ++k) {
            std::string text = "b" + std::to_string(b) + "." + std::to_string(k);
            text.resize(width, '-');
            block.lines.push_back({text, Ink{}});
        }
        blocks.push_back(block);
    }
    return blocks;
}

struct PackCase {
    const char* name;
    std::vector<size_t> sizes;
    size_t maxLines;
    std::vector<size_t> columns;  // lines in each column
};

class PackColumns : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackColumns, KeepBlocksTogetherWhenTheyFit) {
    const PackCase& c = GetParam();
    const auto columns = packColumns(blocksOf(c.sizes), c.maxLines);
    std::vector<size_t> sizes;
    for (const auto& column : columns) sizes.push_back(column.size());
    EXPECT_EQ(sizes, c.columns);
}

INSTANTIATE_TEST_SUITE_P(Blocks, PackColumns,
                         ::testing::Values(PackCase{"AllInOne", {3, 4, 2}, 10, {9}},
                                           PackCase{"BlockMovesOn", {3, 4, 4}, 8, {7, 4}},
                                           PackCase{"LongBlockFillsOn", {2, 9}, 5, {5, 5, 1}},
                                           PackCase{"Exact", {4, 4}, 4, {4, 4}},
                                           PackCase{"Nothing", {}, 5, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every readout line of `layout` lies within the canvas, outside the chart, on a whole cell.
void expectWholeReadout(const Canvas& canvas, const ChartLayout& layout, size_t lines) {
    ASSERT_EQ(layout.readout.size(), lines);
    for (const TextItem& text : layout.readout) {
        const double right = text.at.x + double(text.text.size()) * canvas.charWidth;
        EXPECT_GE(text.at.x, 0.0);
        EXPECT_LE(right, canvas.width + 1e-9) << text.text;
        EXPECT_GE(text.at.y - 0.5 * canvas.lineHeight, -1e-9);
        EXPECT_LE(text.at.y + 0.5 * canvas.lineHeight, canvas.height + 1e-9);
        const bool besideChart = text.at.x >= layout.chart.left + layout.chart.width - 1e-9;
        const bool underChart = text.at.y >= layout.chart.top + layout.chart.height - 1e-9;
        EXPECT_TRUE(besideChart || underChart) << text.text;
        if (canvas.textCells) {
            EXPECT_DOUBLE_EQ(std::fmod(text.at.x, canvas.charWidth), 0.0);
        }
    }
}

TEST(LayoutChart, SquareChartOnAWideTerminalHasTheReadoutBeside) {
    const Canvas canvas = terminalCanvas(80, 23);
    const auto blocks = blocksOf({1, 7, 7, 4});
    const ChartLayout layout = layoutChart(canvas, blocks, ChartShape::Square, {});
    EXPECT_TRUE(layout.beside);
    expectWholeReadout(canvas, layout, 19);
}

TEST(LayoutChart, NarrowCanvasPutsTheReadoutUnder) {
    const Canvas canvas = terminalCanvas(40, 40);
    const ChartLayout layout = layoutChart(canvas, blocksOf({1, 7}), ChartShape::Square, {});
    EXPECT_FALSE(layout.beside);
    expectWholeReadout(canvas, layout, 8);
    EXPECT_DOUBLE_EQ(layout.chart.height, canvas.height - 8 * canvas.lineHeight);
}

TEST(LayoutChart, TooMuchReadoutIsCutWithACount) {
    const Canvas canvas = terminalCanvas(30, 6);
    const ChartLayout layout = layoutChart(canvas, blocksOf({30}), ChartShape::Wide, {});
    ASSERT_FALSE(layout.readout.empty());
    EXPECT_LE(layout.readout.size(), 6u);
    EXPECT_EQ(layout.readout.back().text, "... 25 more lines");
}

TEST(LayoutChart, NoReadoutLeavesTheWholeCanvas) {
    const Canvas canvas = pictureCanvas(1200, 900);
    const ChartLayout layout = layoutChart(canvas, {}, ChartShape::Wide, {});
    EXPECT_DOUBLE_EQ(layout.chart.width, 1200.0);
    EXPECT_DOUBLE_EQ(layout.chart.height, 900.0);
}

TEST(ShortenLines, KeepsTheEndOfLongLines) {
    std::vector<ReadoutBlock> blocks{{{{"/a/long/path/to/dipole.s1p", Ink{}}, {"short", Ink{}}}}};
    shortenLines(blocks, 12);
    EXPECT_EQ(blocks[0].lines[0].text, "...ipole.s1p");
    EXPECT_EQ(blocks[0].lines[1].text, "short");
}

}  // namespace
}  // namespace kelmora
