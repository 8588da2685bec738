// The chart in a terminal: braille or ASCII cells, colours only when asked, the labels and
// readout as whole lines of characters, nothing wider or longer than the terminal.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "chart/chart.hpp"
#include "chart/match_path.hpp"
#include "chart/terminal_render.hpp"

namespace kelmora {
namespace {

// `text` without its SGR escape sequences.
std::string withoutEscapes(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // The inner loop stops on the closing 'm' and the outer ++i steps over it, so "\x1b[34mab"
        // gives "ab". An escape that never closes swallows the rest of the text.
        if (text[i] == '\x1b') {
            while (i < text.size() && text[i] != 'm') ++i;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// The lines of `text`, each without its '\n'.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // `end` is assigned in the condition and the next search starts just past the newline, so two
    // newlines in a row give an empty line.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // Only an unfinished last line is added here. "a\nb\n" gives two lines and not three, which
    // the exact line counts in the tests depend on.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The characters `line` shows: its UTF-8 code points.
size_t shownWidth(const std::string& line) {
    size_t width = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so a braille cell of three
    // bytes counts as one character.
    for (unsigned char c : line) width += (c & 0xC0) != 0x80;
    return width;
}

// A resonant antenna's impedance from 7.0 to 7.3 MHz.
std::vector<SweepPoint> antenna(double scale) {
    std::vector<SweepPoint> points;
    for (int i = 0; i <= 300; ++i) {
        const double f = 7.0e6 + 1e3 * i;
        // A 10 uH inductance in series with a capacitance that cancels it at 7.15 MHz. The
        // reactance runs from about -19 ohm at 7.0 MHz through 0 at i = 150 to about +19 ohm at
        // 7.3 MHz, before `scale` is applied.
        const double x = 2.0 * std::numbers::pi * f * 10e-6 * (1.0 - std::pow(7.15e6 / f, 2));
        points.push_back({f, scale * Complex(60.0, x)});
    }
    return points;
}

// The parameters are the chart's kind, its columns and lines, the colour mode and whether UTF-8
// may be used.
class TerminalCharts : public ::testing::TestWithParam<
                           std::tuple<ChartKind, std::pair<int, int>, TerminalColour, bool>> {
protected:
    void SetUp() override {
        first_ = antenna(1.0);
        second_ = antenna(0.8);
        input_.traces = {{"dipole-40m.s1p", {ValueForm::Impedance, 50.0}, first_},
                         {"dipole-tuned.s1p", {ValueForm::Impedance, 50.0}, second_}};
        // Index 150 is 7.15 MHz, where the reactance vanishes and the VSWR is least, 60 / 50 =
        // 1.2. Index 250 of the second trace is 7.25 MHz.
        input_.markers = {{MarkerKind::MinVswr, 0, first_[150], ""},
                          {MarkerKind::At, 1, second_[250], ""}};
        input_.vswrLimits = {2.0};
        input_.checks = {
            {Figure::Vswr, Comparison::AtMost, 2.0, 7.05e6, 7.2e6, "vswr<=2@7.05M:7.2M", {}}};
        // A series reactance of 25 ohm, then a shunt susceptance of 0.02 S. From 25 ohm the first
        // gives 25 + j25, an admittance of 0.02 - j0.02 S; the second cancels the imaginary part
        // and leaves 50 ohm, so the path ends at a match.
        const std::vector<PathElement> network = {{MatchPlacement::Series, 25.0},
                                                  {MatchPlacement::Shunt, 0.02}};
        MatchPath path;
        path.parts = "series L 560 nH, shunt C 450 pF";
        path.reflections = matchPathReflections({25.0, 0.0}, network, 50.0);
        input_.matchPaths = {path};
        input_.options.kind = std::get<0>(GetParam());
        // Two figures of different units, so the sweep charts have to fit a second value axis into
        // the terminal as well.
        input_.options.figures = {Figure::Vswr, Figure::Reactance};
    }

    std::vector<SweepPoint> first_, second_;
    ChartInput input_;
};

TEST_P(TerminalCharts, FitTheTerminalWithWholeReadoutLines) {
    const auto [kind, size, colour, utf8] = GetParam();
    const auto [columns, lines] = size;
    const Drawing drawing = buildTerminalChart(input_, columns, lines);
    const std::string out = renderTerminal(drawing, {colour, utf8});

    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n');
    const std::vector<std::string> shown = linesOf(withoutEscapes(out));
    // The output fills the terminal's height exactly, while each line may be shorter than its
    // width.
    EXPECT_EQ(shown.size(), size_t(lines));
    for (const std::string& line : shown) EXPECT_LE(shownWidth(line), size_t(columns)) << line;

    if (colour == TerminalColour::None) {
        EXPECT_EQ(out.find('\x1b'), std::string::npos);
    } else {
        // The colour code of trace 0: an entry of the 256-colour palette, or the basic foreground
        // blue.
        const std::string first = colour == TerminalColour::Palette256 ? "38;5;32" : "34";
        EXPECT_NE(out.find("\x1b[" + first + "m"), std::string::npos);
        EXPECT_NE(out.find("\x1b[0m\n"), std::string::npos);  // reset before each line's end
    }
    if (!utf8) {
        // Fatal, so that one stray byte does not produce a failure for every byte after it.
        for (unsigned char c : out) ASSERT_LT(c, 0x80);
    } else {
        EXPECT_NE(out.find("\xe2\xa0"), std::string::npos);  // braille U+2800 to U+283F
    }

    // Every readout line appears whole on one line of the terminal, each span's text after
    // its symbol.
    ASSERT_FALSE(drawing.readout.empty());
    for (const TextLine& line : drawing.readout) {
        std::string pattern;
        for (const TextSpan& span : line.spans) {
            const std::string text = span.text.substr(0, span.text.find_last_not_of(' ') + 1);
            if (!text.empty()) pattern += (pattern.empty() ? "" : ".*") + text;
        }
        bool found = false;
        for (const std::string& row : shown) {
            std::string plain;  // the row without its braille, as text
            for (size_t i = 0; i < row.size(); ++i) {
                // Each byte outside ASCII becomes a space, so a braille cell turns into three.
                // Columns shift, but the order of the texts, which is all the search needs, is
                // kept.
                plain += static_cast<unsigned char>(row[i]) < 0x80 ? row[i] : ' ';
            }
            // `at` only moves forward, so the spans have to appear in their order and without
            // overlapping on this one row. A readout line split over two rows is not found.
            size_t at = 0;
            bool all = true;
            for (const TextSpan& span : line.spans) {
                // Trailing spaces are cut because the terminal's lines may end without them. For
                // an all-blank span find_last_not_of returns npos, and npos + 1 wraps to 0, which
                // leaves an empty text to skip.
                const std::string text = span.text.substr(0, span.text.find_last_not_of(' ') + 1);
                if (text.empty()) continue;
                at = plain.find(text, at);
                if (at == std::string::npos) {
                    all = false;
                    break;
                }
                at += text.size();
            }
            found |= all;
        }
        EXPECT_TRUE(found) << "readout line lost: " << line.text();
    }
}

// Two kinds, three sizes, three colour modes and UTF-8 on or off: 36 combinations, each with its
// own run of SetUp.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TerminalCharts,
    ::testing::Combine(::testing::Values(ChartKind::Smith, ChartKind::Sweep),
                       ::testing::Values(std::pair{80, 24}, std::pair{80, 23}, std::pair{200, 60}),
                       ::testing::Values(TerminalColour::None, TerminalColour::Basic,
                                         TerminalColour::Palette256),
                       ::testing::Bool()));

// TEST does not use the fixture class of the same name, so input_ and GetParam are not available
// and the input is built here.
TEST(TerminalCharts, TooSmallATerminalStillFitsAndSaysWhatIsLeftOut) {
    const std::vector<SweepPoint> points = antenna(1.0);
    ChartInput input;
    input.traces = {{"a.s1p", {ValueForm::Impedance, 50.0}, points},
                    {"b.s1p", {ValueForm::Impedance, 50.0}, points}};
    // Every 30th of 301 points gives 11 markers, too many for the readout to fit in six lines.
    for (size_t i = 0; i < points.size(); i += 30) {
        input.markers.push_back({MarkerKind::At, 0, points[i], ""});
    }
    const std::string out = withoutEscapes(renderTerminalChart(input, 30, 6, true));
    const std::vector<std::string> lines = linesOf(out);
    EXPECT_EQ(lines.size(), 6u);
    for (const std::string& line : lines) EXPECT_LE(shownWidth(line), 30u);
    // When readout lines are dropped, the text has to say that there are more.
    EXPECT_NE(out.find(" more"), std::string::npos) << out;
}

// Charts of nothing much: no traces, a trace without points, one point, no finite value.
TEST(TerminalCharts, DegenerateInputsStillDrawWithinTheTerminal) {
    const std::vector<SweepPoint> one = {{7e6, {50.0, 0.0}}};
    // One point has no usable frequency at all and the other a good frequency with an unusable
    // value, so neither axis gets a finite figure to plot.
    const std::vector<SweepPoint> none = {{NAN, {NAN, NAN}}, {7e6, {NAN, 0.0}}};
    const std::vector<std::vector<ChartTrace>> cases = {
        {},
        {{"empty.s1p", {}, {}}},
        {{"one.s1p", {ValueForm::Impedance, 50.0}, one}},
        {{"none.s1p", {ValueForm::Impedance, 50.0}, none}}};
    for (ChartKind kind : {ChartKind::Smith, ChartKind::Sweep}) {
        for (bool logarithmic : {false, true}) {
            for (const auto& traces : cases) {
                ChartInput input;
                input.traces = traces;
                input.options.kind = kind;
                input.options.logFrequency = logarithmic;
                // 12 by 3 leaves hardly any room for a plot, so layout sizes computed by
                // subtraction are tried near their lower end.
                for (const auto& [columns, lines] : {std::pair{80, 24}, std::pair{12, 3}}) {
                    const std::string out =
                        withoutEscapes(renderTerminalChart(input, columns, lines, true));
                    const std::vector<std::string> shown = linesOf(out);
                    EXPECT_EQ(shown.size(), size_t(lines));
                    for (const std::string& line : shown) {
                        EXPECT_LE(shownWidth(line), size_t(columns));
                    }
                }
            }
        }
    }
}

TEST(TerminalCells, TakeTheTraceColourOverTheGridAndTextOverDots) {
    Drawing drawing;
    drawing.canvas = terminalCanvas(6, 2);
    const Stroke grid{Ink{InkRole::Grid, 0}, 1.0};
    const Stroke trace{Ink{InkRole::Trace, 1}, 1.0};
    drawing.items.push_back(PolylineItem{{{0.5, 1.5}, {11.5, 1.5}}, grid});  // across line 0
    drawing.items.push_back(PolylineItem{{{0.5, 0.5}, {1.5, 3.5}}, trace});  // cell 0 only
    drawing.items.push_back(PolylineItem{{{4.5, 1.5}, {5.5, 1.5}}, trace});  // over grid, cell 2
    // Drawn after the trace in the same cell: the trace must keep its colour by rank and not by
    // drawing order.
    drawing.items.push_back(PolylineItem{{{4.5, 0.5}, {4.5, 0.5}}, grid});   // grid after trace
    // x = 8 is the start of cell 4, so the two letters cover cells 4 and 5, where the grid line
    // has also left dots.
    drawing.items.push_back(TextItem{{8.0, 2.0}, "ab", TextAlign::Left, Ink{InkRole::Text, 0}});
    drawing.items.push_back(BoxItem{0.0, 4.0, 4.0, 4.0, Ink{InkRole::Band, 0}});
    const std::string out = renderTerminal(drawing, {TerminalColour::Palette256, true});
    const std::vector<std::string> lines = linesOf(out);
    ASSERT_EQ(lines.size(), 2u);
    const std::string traceColour = "\x1b[38;5;166m";
    const std::string gridColour = "\x1b[38;5;240m";
    // Cell 0: trace; cell 1: grid only; cell 2: trace over grid; cells 4-5: text.
    EXPECT_EQ(lines[0].substr(0, traceColour.size()), traceColour);
    const size_t gridAt = lines[0].find(gridColour);
    // The search starts past the first colour code and so finds the trace's return in cell 2,
    // which has to come after the grid's colour in cell 1.
    const size_t traceAgain = lines[0].find(traceColour, traceColour.size());
    EXPECT_NE(gridAt, std::string::npos);
    EXPECT_NE(traceAgain, std::string::npos);
    EXPECT_LT(gridAt, traceAgain);
    // The reset directly before the letters shows that they do not inherit the grid's colour, and
    // that no dots come between.
    EXPECT_NE(lines[0].find("\x1b[0mab"), std::string::npos);
    // The band shades the first two cells of line 1 as a background.
    EXPECT_EQ(lines[1], "\x1b[48;5;236m  \x1b[0m");
}

TEST(TerminalCells, WithoutUtf8TextOutsideAsciiBecomesAQuestionMark) {
    Drawing drawing;
    drawing.canvas = terminalCanvas(10, 1);
    drawing.items.push_back(
        TextItem{{0.0, 2.0}, "d\xc3\xa9j\xc3\xa0.s1p", TextAlign::Left, Ink{InkRole::Text, 0}});
    // Each accented letter is two bytes but one character, so it becomes a single question mark
    // and the text after it stays in its column.
    EXPECT_EQ(renderTerminal(drawing, {TerminalColour::None, false}), "d?j?.s1p\n");
    EXPECT_EQ(renderTerminal(drawing, {TerminalColour::None, true}), "d\xc3\xa9j\xc3\xa0.s1p\n");
}

TEST(TerminalCells, AlignmentPlacesTextByCell) {
    Drawing drawing;
    drawing.canvas = terminalCanvas(12, 3);
    drawing.items.push_back(TextItem{{2.0, 2.0}, "left", TextAlign::Left, Ink{}});
    // x = 12 is the boundary before cell 6. Three letters centred there would start at cell 4.5,
    // and the expected output has them start at cell 5.
    drawing.items.push_back(TextItem{{12.0, 6.0}, "mid", TextAlign::Centre, Ink{}});
    // x = 24 is the right edge of the 12 cells, so five letters ending there start at cell 7.
    drawing.items.push_back(TextItem{{24.0, 10.0}, "right", TextAlign::Right, Ink{}});
    EXPECT_EQ(renderTerminal(drawing, {TerminalColour::None, true}),
              " left\n"
              "     mid\n"
              "       right\n");
}

}  // namespace
}  // namespace kelmora
