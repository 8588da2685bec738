/*
 * Divides a canvas into a title band, a chart and a readout panel, then turns title and readout
 * text into draw items in those places. planChart comes first, as the other steps read the
 * regions, columns and line count of its ChartPlan. placeReadout packs finished lines without
 * wrapping them, so they have to be cut to readoutWidth beforehand, which wrapSpans does.
 * Measuring and drawing both take swatch widths from swatchOf, so a line takes the room it was
 * measured for. No state is kept between calls.
 */
#include "chart/chart_layout.hpp"

#include <algorithm>
#include <cmath>

#include "chart/text_boxes.hpp"

namespace kelmora {
namespace {

inline constexpr double PICTURE_PANEL_CHARS = 34.0;  // the readout panel's width, in characters
inline constexpr double TERMINAL_PANEL_CELLS = 30.0;
inline constexpr double WIDE_BESIDE_CHARS = 94.0;  // a sweep takes its panel beside from here
inline constexpr double UNDER_SHARE = 1.0 / 3.0;   // the most of the height a panel under takes
inline constexpr double LINE_SWATCH_CHARS = 3.0;   // a line sample and its space, on a picture
inline constexpr double MARK_SWATCH_CHARS = 2.0;   // a mark or a patch and its space
inline constexpr double LINE_SWATCH_CELLS = 4.0;   // on a terminal
inline constexpr double MARK_SWATCH_CELLS = 2.0;
inline constexpr std::string_view SHORTENED = "...";

// Half a line of room above and below the lines of a picture's title and panel.
double padding(const Canvas& canvas) { return canvas.textCells ? 0.0 : 0.5 * canvas.lineHeight; }

// `value` rounded down to whole cells of `cell` on a terminal.
double wholeCells(const Canvas& canvas, double value, double cell) {
    // The small addition keeps a quotient such as 6.9999999999, a rounding error below 7, from
    // losing a whole cell. Pictures keep their fractions.
    return canvas.textCells ? std::floor(value / cell + 1e-9) * cell : value;
}

// The side of the square a Smith chart gets in `region`.
double squareSide(const Region& region, const PlotMargins& margins) {
    // Negative when the margins exceed the region; planChart raises the larger of its two sides to
    // zero.
    return std::min(region.width - margins.left - margins.right,
                    region.height - margins.top - margins.bottom);
}

// The width of a swatch of `kind` and its space.
double swatchOf(const Canvas& canvas, SwatchKind kind) {
    if (kind == SwatchKind::None) return 0.0;
    const bool line = kind == SwatchKind::Line;
    return canvas.charWidth * (canvas.textCells ? (line ? LINE_SWATCH_CELLS : MARK_SWATCH_CELLS)
                                                : (line ? LINE_SWATCH_CHARS : MARK_SWATCH_CHARS));
}

// The tail of `text` that fits in `width` after "...".
std::string shortened(const Canvas& canvas, const std::string& text, double width) {
    const double room = width - textWidth(canvas, SHORTENED);
    size_t start = 0;
    // Characters go from the front until the rest fits. If even the dots are too wide, the room is
    // negative, everything goes and "..." alone is returned.
    while (start < text.size() && textWidth(canvas, std::string_view(text).substr(start)) > room) {
        ++start;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they go with its first byte
        // and the tail never starts inside a character.
        while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            ++start;
        }
    }
    return std::string(SHORTENED) + text.substr(start);
}

// Appends the items of `swatch` whose place starts at x on the line whose middle is at y.
void addSwatch(std::vector<DrawItem>& items, const Canvas& canvas, const Swatch& swatch, double x,
               double y) {
    switch (swatch.kind) {
        case SwatchKind::None:
            return;
        case SwatchKind::Line: {
            // One character of the swatch's width stays blank before the text: a picture's 3
            // characters give a line of 2.
            const double length = swatchOf(canvas, SwatchKind::Line) - canvas.charWidth;
            const double inset = canvas.textCells ? 0.5 : 0.0;
            items.push_back(PolylineItem{{{x + inset, y}, {x + length - inset, y}}, swatch.stroke});
            return;
        }
        case SwatchKind::Mark:
            items.push_back(MarkItem{{x + (canvas.textCells ? 0.5 : 1.0) * canvas.charWidth, y},
                                     swatch.shape,
                                     canvas.markSize,
                                     swatch.ink});
            return;
        case SwatchKind::Patch: {
            const double height = canvas.textCells ? canvas.lineHeight : 0.8 * canvas.fontSize;
            items.push_back(
                BoxItem{x, y - 0.5 * height, canvas.charWidth * 1.2, height, swatch.ink});
            return;
        }
    }
}

// Appends the items of `line` starting at x on the line whose middle is at y.
void addLine(std::vector<DrawItem>& items, const Canvas& canvas, const TextLine& line, double x,
             double y) {
    for (const TextSpan& span : line.spans) {
        addSwatch(items, canvas, span.swatch, x, y);
        // The same sum as in lineWidth and wrapSpans; a change to one must be made in all three,
        // or drawn lines would miss their measured width.
        x += swatchOf(canvas, span.swatch.kind);
        if (!span.text.empty()) {
            items.push_back(TextItem{{x, y}, span.text, TextAlign::Left, span.ink});
            x += textWidth(canvas, span.text);
        }
    }
}

// The blocks packed into `columns` columns of `lines` lines, the last column's last
// `reserved` lines kept free. Returns the columns and the entries left out (and any lines of
// a block that is not an entry, counted as one entry).
struct Packed {
    std::vector<std::vector<TextLine>> columns;
    size_t leftOut = 0;
};
Packed pack(const std::vector<ReadoutBlock>& blocks, size_t columns, size_t lines,
            size_t reserved) {
    Packed packed;
    packed.columns.resize(std::max<size_t>(columns, 1));
    size_t column = 0;
    bool full = lines == 0;
    // Lines still free in column c. Both subtractions are clamped because size_t would wrap to a
    // huge number below zero. Only the last column gives up the reserved lines.
    const auto room = [&](size_t c) {
        const size_t limit =
            c + 1 == packed.columns.size() ? lines - std::min(lines, reserved) : lines;
        return limit - std::min(limit, packed.columns[c].size());
    };
    for (const ReadoutBlock& block : blocks) {
        // Once something has been left out, later blocks are left out too, even short ones that
        // would fit, so the readout is cut at one point and has no gaps.
        if (full) {
            ++packed.leftOut;
            continue;
        }
        const size_t size = block.lines.size();
        // A block that a whole column could hold moves to the next column rather than being split.
        // With 10 lines a column and 8 used, a block of 3 moves on, while one of 12 that is not an
        // entry starts here and flows over.
        if (size > room(column) && size <= lines && !packed.columns[column].empty() &&
            column + 1 < packed.columns.size()) {
            ++column;
        }
        // An entry is shown whole or not at all; other blocks may be split and keep the lines that
        // were placed before room ran out.
        if (block.entry && size > room(column)) {
            full = true;
            ++packed.leftOut;
            continue;
        }
        for (const TextLine& line : block.lines) {
            while (room(column) == 0 && column + 1 < packed.columns.size()) ++column;
            if (room(column) == 0) {
                full = true;
                ++packed.leftOut;
                break;
            }
            packed.columns[column].push_back(line);
        }
    }
    return packed;
}

// `line` without the blanks its last span ends with.
TextLine trimmed(TextLine line) {
    if (!line.spans.empty()) {
        std::string& text = line.spans.back().text;
        // For a text of blanks only, the search gives npos, and npos + 1 is 0, so the whole text
        // is erased.
        text.erase(text.find_last_not_of(' ') + 1);
    }
    return line;
}

}  // namespace

ChartPlan planChart(const Canvas& canvas, ChartShape shape, size_t titleLines,
                    const PlotMargins& margins) {
    ChartPlan plan;
    const double pad = padding(canvas);
    // The title band has a single padding, which addTitle leaves above the first line.
    const double titleHeight = titleLines == 0 ? 0.0 : double(titleLines) * canvas.lineHeight + pad;
    plan.title = {0.0, 0.0, canvas.width, titleHeight};
    const double top = titleHeight;
    const double height = std::max(0.0, canvas.height - titleHeight);
    const double panelChars = canvas.textCells ? TERMINAL_PANEL_CELLS : PICTURE_PANEL_CHARS;
    // Capped at 0.4 of the canvas so that a narrow one keeps most of its width for the chart: 60
    // terminal cells give a panel of 24, not 30.
    const double panelWidth = wholeCells(
        canvas, std::min(panelChars * canvas.charWidth, 0.4 * canvas.width), canvas.charWidth);
    // Whole lines only: with 22 lines below the title, a third is 7.33, so the panel takes 7 and
    // the chart 15.
    const double underHeight =
        wholeCells(canvas, std::floor(UNDER_SHARE * height / canvas.lineHeight) * canvas.lineHeight,
                   canvas.lineHeight);

    const Region besideChart{0.0, top, canvas.width - panelWidth, height};
    const Region underChart{0.0, top, canvas.width, height - underHeight};
    if (shape == ChartShape::Square) {
        const double besideSide = squareSide(besideChart, margins);
        const double underSide = squareSide(underChart, margins);
        // The panel goes where it leaves the larger square; a tie puts it beside.
        plan.beside = besideSide >= underSide;
        // The chart as wide (or as high) as its square needs; the panel takes the rest.
        const double side = std::max(0.0, std::max(besideSide, underSide));
        if (plan.beside) {
            // wholeCells rounds down, which could cut into the square, so a terminal gets one cell
            // more, within the width available.
            const double width =
                std::min(besideChart.width,
                         wholeCells(canvas, side + margins.left + margins.right, canvas.charWidth) +
                             (canvas.textCells ? canvas.charWidth : 0.0));
            plan.chart = {0.0, top, width, height};
        } else {
            const double chartHeight = std::min(
                underChart.height,
                wholeCells(canvas, side + margins.top + margins.bottom, canvas.lineHeight) +
                    (canvas.textCells ? canvas.lineHeight : 0.0));
            plan.chart = {0.0, top, canvas.width, chartHeight};
        }
    } else {
        // A terminal of 80 cells has its panel under the sweep; one of 100 has it beside, leaving
        // 70 for the chart.
        plan.beside = canvas.width / canvas.charWidth >= WIDE_BESIDE_CHARS;
        plan.chart = plan.beside ? besideChart : underChart;
    }
    if (plan.beside) {
        const double left = plan.chart.left + plan.chart.width;
        plan.panel = {left, top, canvas.width - left, height};
    } else {
        const double below = plan.chart.top + plan.chart.height;
        plan.panel = {0.0, below, canvas.width, canvas.height - below};
    }
    const double columnWidth = panelChars * canvas.charWidth;
    // At least one column, even in a panel narrower than a full one. Columns share the spare
    // width: a terminal panel of 70 cells gets 2 columns of 35.
    plan.columns = size_t(std::max(1.0, std::floor(plan.panel.width / columnWidth + 1e-9)));
    plan.columnWidth = plan.panel.width / double(plan.columns);
    // Clamped at zero before the conversion, since a negative double has no defined size_t value.
    plan.lines = size_t(
        std::max(0.0, std::floor((plan.panel.height - 2.0 * pad) / canvas.lineHeight + 1e-9)));
    return plan;
}

double readoutWidth(const Canvas& canvas, const ChartPlan& plan) {
    // Leaves out one character on each side; placeReadout starts its text after the left one.
    return std::max(canvas.charWidth, plan.columnWidth - 2.0 * canvas.charWidth);
}

double swatchWidth(const Canvas& canvas) { return swatchOf(canvas, SwatchKind::Line); }

double lineWidth(const Canvas& canvas, const TextLine& line) {
    double width = 0.0;
    for (const TextSpan& span : line.spans) {
        width += swatchOf(canvas, span.swatch.kind) + textWidth(canvas, span.text);
    }
    return width;
}

std::vector<TextLine> wrapSpans(const Canvas& canvas, double width, std::vector<TextSpan> spans,
                                size_t indent) {
    std::vector<TextLine> lines;
    TextLine current;
    double used = 0.0;
    for (TextSpan& span : spans) {
        double spanWidth = swatchOf(canvas, span.swatch.kind) + textWidth(canvas, span.text);
        // Breaks fall only between spans, so a caller keeps words together by putting them in one
        // span. The first span never wraps, as nothing stands before it.
        if (!current.spans.empty() && used + spanWidth > width) {
            lines.push_back(trimmed(std::move(current)));
            current = TextLine{{TextSpan{{}, std::string(indent, ' '), {}}}};
            used = textWidth(canvas, current.spans.front().text);
            // The indent replaces the span's own leading blanks, which would otherwise push the
            // continuation line further in.
            span.text.erase(0, span.text.find_first_not_of(' '));
            spanWidth = swatchOf(canvas, span.swatch.kind) + textWidth(canvas, span.text);
        }
        // Still too wide on a line of its own, or after the indent: the text loses its front,
        // while the swatch is kept whole.
        if (used + spanWidth > width) {
            span.text =
                shortened(canvas, span.text, width - used - swatchOf(canvas, span.swatch.kind));
            spanWidth = swatchOf(canvas, span.swatch.kind) + textWidth(canvas, span.text);
        }
        current.spans.push_back(std::move(span));
        used += spanWidth;
    }
    if (!current.spans.empty()) lines.push_back(trimmed(std::move(current)));
    return lines;
}

PlacedReadout placeReadout(const Canvas& canvas, const ChartPlan& plan,
                           const std::vector<ReadoutBlock>& blocks) {
    PlacedReadout placed;
    Packed packed = pack(blocks, plan.columns, plan.lines, 0);
    // The first packing reserves nothing, so a readout that just fits needs no extra line.
    // Otherwise it is packed again with one line kept for the count, which may push out more: 12
    // one-line entries in a single column of 10 lines leave out 2 at first, then 3, and the line
    // says "+3 more".
    if (packed.leftOut > 0) {
        packed = pack(blocks, plan.columns, plan.lines, 1);
        if (plan.lines > 0) {
            placed.entriesLeftOut = packed.leftOut;
            // As much of the line as fits: the count first of all.
            const std::string count = "+" + std::to_string(packed.leftOut) + " more";
            std::string more = count;
            // Tried from the longest down; when neither fits, the bare count is used whatever its
            // width.
            for (const std::string& longer :
                 {count + ": --report lists all", count + " (--report)"}) {
                if (textWidth(canvas, longer) <= readoutWidth(canvas, plan)) {
                    more = longer;
                    break;
                }
            }
            packed.columns.back().push_back(textLine(more, Ink{InkRole::Text, 0}));
        }
    }
    const double pad = padding(canvas);
    const double inset = canvas.charWidth;
    for (size_t c = 0; c < packed.columns.size(); ++c) {
        const double x = plan.panel.left + double(c) * plan.columnWidth + inset;
        for (size_t j = 0; j < packed.columns[c].size(); ++j) {
            const double y = plan.panel.top + pad + (double(j) + 0.5) * canvas.lineHeight;
            addLine(placed.items, canvas, packed.columns[c][j], x, y);
            // Moved only after addLine has drawn from it. The lines shown end up in reading order,
            // column by column.
            placed.shown.push_back(std::move(packed.columns[c][j]));
        }
    }
    return placed;
}

void addTitle(std::vector<DrawItem>& items, const Canvas& canvas, const ChartPlan& plan,
              const std::vector<std::string>& lines) {
    const double pad = padding(canvas);
    const double width = plan.title.width - 2.0 * canvas.charWidth;
    for (size_t j = 0; j < lines.size(); ++j) {
        const double y = plan.title.top + pad + (double(j) + 0.5) * canvas.lineHeight;
        // A single span with nothing before it cannot wrap, so wrapSpans gives one line, with its
        // front replaced by "..." if it is too wide.
        for (const TextLine& line :
             wrapSpans(canvas, width, {TextSpan{{}, lines[j], Ink{InkRole::Text, 0}}}, 0)) {
            addLine(items, canvas, line, canvas.charWidth, y);
            break;  // a title line is one line: shortened where it must be
        }
    }
}

}  // namespace kelmora
