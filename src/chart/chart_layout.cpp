#include "chart/chart_layout.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelmora {
namespace {

inline constexpr double MIN_PLOT_CHARS = 10.0;  // the narrowest plot worth drawing
inline constexpr double MIN_PLOT_LINES = 4.0;   // the lowest
inline constexpr size_t COLUMN_PADDING = 2;     // characters around a readout column

// One way of placing the readout.
struct Arrangement {
    bool beside = false;
    std::vector<std::vector<TextLine>> columns;
    Region chart;
    Region readout;
    double score = -1.0;
};

// How much room `region` leaves the plot of `shape`; negative when too little to draw.
double roomFor(const Canvas& canvas, const Region& region, ChartShape shape,
               const PlotMargins& margins) {
    const double width = region.width - margins.left - margins.right;
    const double height = region.height - margins.top - margins.bottom;
    if (width < MIN_PLOT_CHARS * canvas.charWidth || height < MIN_PLOT_LINES * canvas.lineHeight) {
        return -1.0;
    }
    return shape == ChartShape::Square ? std::min(width, height) : width * height;
}

// The number of lines in the longest column.
size_t longestColumn(const std::vector<std::vector<TextLine>>& columns) {
    size_t longest = 0;
    for (const auto& column : columns) longest = std::max(longest, column.size());
    return longest;
}

// The readout's lines placed as text in `arrangement`'s readout region.
std::vector<TextItem> placeReadout(const Canvas& canvas, const Arrangement& arrangement,
                                   double columnWidth, double padding) {
    std::vector<TextItem> items;
    for (size_t c = 0; c < arrangement.columns.size(); ++c) {
        const double x = arrangement.readout.left + double(c) * columnWidth + canvas.charWidth;
        for (size_t j = 0; j < arrangement.columns[c].size(); ++j) {
            const TextLine& line = arrangement.columns[c][j];
            const double y =
                arrangement.readout.top + padding + (double(j) + 0.5) * canvas.lineHeight;
            items.push_back({{x, y}, line.text, TextAlign::Left, line.ink});
        }
    }
    return items;
}

}  // namespace

void shortenLines(std::vector<ReadoutBlock>& blocks, size_t maxChars) {
    const size_t keep = maxChars > 3 ? maxChars - 3 : 0;
    for (ReadoutBlock& block : blocks) {
        for (TextLine& line : block.lines) {
            if (line.text.size() > maxChars) {
                line.text = "..." + line.text.substr(line.text.size() - keep);
            }
        }
    }
}

std::vector<std::vector<TextLine>> packColumns(const std::vector<ReadoutBlock>& blocks,
                                               size_t maxLines) {
    maxLines = std::max<size_t>(maxLines, 1);
    std::vector<std::vector<TextLine>> columns(1);
    for (const ReadoutBlock& block : blocks) {
        const size_t left = maxLines - columns.back().size();
        if (block.lines.size() > left && block.lines.size() <= maxLines &&
            !columns.back().empty()) {
            columns.emplace_back();
        }
        for (const TextLine& line : block.lines) {
            if (columns.back().size() == maxLines) columns.emplace_back();
            columns.back().push_back(line);
        }
    }
    if (columns.back().empty() && columns.size() > 1) columns.pop_back();
    return columns;
}

ChartLayout layoutChart(const Canvas& canvas, const std::vector<ReadoutBlock>& blocks,
                        ChartShape shape, const PlotMargins& margins) {
    size_t widest = 0;
    size_t total = 0;
    for (const ReadoutBlock& block : blocks) {
        for (const TextLine& line : block.lines) widest = std::max(widest, line.text.size());
        total += block.lines.size();
    }
    const Region whole{0.0, 0.0, canvas.width, canvas.height};
    if (total == 0) return {whole, {}, false};

    const double columnWidth = double(widest + COLUMN_PADDING) * canvas.charWidth;
    const double padding = canvas.textCells ? 0.0 : 0.5 * canvas.lineHeight;
    const size_t fullColumn = size_t(
        std::max(1.0, std::floor((canvas.height - 2.0 * padding) / canvas.lineHeight + 1e-9)));
    const size_t mostColumns = size_t(std::max(1.0, std::floor(canvas.width / columnWidth + 1e-9)));

    std::vector<Arrangement> choices;
    // Beside: full-height columns on the right.
    {
        Arrangement beside;
        beside.beside = true;
        beside.columns = packColumns(blocks, fullColumn);
        const double width = double(beside.columns.size()) * columnWidth;
        beside.chart = {0.0, 0.0, canvas.width - width, canvas.height};
        beside.readout = {canvas.width - width, 0.0, width, canvas.height};
        beside.score = roomFor(canvas, beside.chart, shape, margins);
        choices.push_back(std::move(beside));
    }
    // Under: k columns, each as short as k columns allow.
    for (size_t k = 1; k <= mostColumns; ++k) {
        size_t lines = (total + k - 1) / k;
        std::vector<std::vector<TextLine>> columns = packColumns(blocks, lines);
        while (columns.size() > k) columns = packColumns(blocks, ++lines);
        const double height = double(lines) * canvas.lineHeight + 2.0 * padding;
        if (height > canvas.height) continue;
        Arrangement under;
        under.columns = std::move(columns);
        under.chart = {0.0, 0.0, canvas.width, canvas.height - height};
        under.readout = {0.0, canvas.height - height, canvas.width, height};
        under.score = roomFor(canvas, under.chart, shape, margins);
        choices.push_back(std::move(under));
    }
    const auto best = std::max_element(
        choices.begin(), choices.end(),
        [](const Arrangement& a, const Arrangement& b) { return a.score < b.score; });
    if (best->score >= 0.0) {
        return {best->chart, placeReadout(canvas, *best, columnWidth, padding), best->beside};
    }

    // No room for a chart: the readout under a chart of no height, cut if it must be.
    Arrangement under;
    under.columns = packColumns(blocks, fullColumn);
    if (under.columns.size() > mostColumns) {
        size_t shown = 0;
        under.columns.resize(mostColumns);
        for (const auto& column : under.columns) shown += column.size();
        TextLine& last = under.columns.back().back();
        last = {"... " + std::to_string(total - shown + 1) + " more lines", Ink{}};
    }
    const double height = double(longestColumn(under.columns)) * canvas.lineHeight + 2.0 * padding;
    under.chart = {0.0, 0.0, canvas.width, std::max(0.0, canvas.height - height)};
    under.readout = {0.0, under.chart.height, canvas.width, height};
    return {under.chart, placeReadout(canvas, under, columnWidth, padding), false};
}

}  // namespace kelmora
