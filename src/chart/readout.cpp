/*
 * Turns a chart's input into text: a title, and blocks of wrapped lines with small swatches for
 * the panel. chartReadout() runs the add functions in the order the panel shows them, each
 * appending its blocks or nothing, then adds one entry per numbered marker. They share a
 * ReadoutContext, whose empty list of figures means a Smith chart and whose order gives the
 * markers their numbers. Its width must be set before chartReadout(), since the lines are wrapped
 * to it; chartTitle() does not use it and can run earlier, when the layout still needs the number
 * of title lines.
 */
#include "chart/readout.hpp"

#include <algorithm>
#include <cmath>

#include "chart/markers.hpp"
#include "chart/styles.hpp"
#include "text/frequency_text.hpp"
#include "text/impedance_text.hpp"
#include "text/number_text.hpp"
#include "text/readout_text.hpp"
#include "text/si_prefix.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view PIECE_GAP = "  ";
inline constexpr Ink TEXT_INK{InkRole::Text, 0};

// Spaces that line a wrapped line's text up after its swatch.
size_t indentOf(const Canvas& canvas) { return canvas.textCells ? 2 : 4; }

// A swatch of a line stroked as `stroke`.
Swatch lineSwatch(const Stroke& stroke) { return {SwatchKind::Line, stroke, {}, {}}; }

// A swatch of the mark `shape` in `ink`.
Swatch markSwatch(MarkShape shape, Ink ink) { return {SwatchKind::Mark, {}, shape, ink}; }

// The spacing of the points of `points` about `hertz`: the smaller of the steps to its
// neighbours (0 when there are none).
double localStep(std::span<const SweepPoint> points, double hertz) {
    // A step of 0 means unknown; xText() then falls back to a fixed number of decimals for
    // quantities other than frequency.
    if (points.size() < 2 || !std::isfinite(hertz)) return 0.0;
    // The search needs the points in ascending frequency. It finds the first point not below
    // hertz, so i equals the size when hertz lies past the last point.
    const auto at =
        std::lower_bound(points.begin(), points.end(), hertz,
                         [](const SweepPoint& point, double f) { return point.frequencyHz < f; });
    const size_t i = size_t(at - points.begin());
    double step = INFINITY;
    const auto take = [&](size_t a, size_t b) {
        // This bound also covers i at or past the last point, where there is no right-hand
        // neighbour.
        if (b >= points.size()) return;
        const double d = points[b].frequencyHz - points[a].frequencyHz;
        // Points that share a frequency give a difference of 0, which is skipped: it would say
        // nothing about the spacing.
        if (d > 0.0) step = std::min(step, d);
    };
    if (i > 0) take(i - 1, i);
    take(i, i + 1);
    // Past the end neither step above exists, so the last interval is used. For points at 1, 2 and
    // 4 MHz, 2 MHz gives 1 MHz (the smaller of 1 and 2), and 5 MHz gives 2 MHz.
    if (i > 1 && i == points.size()) take(i - 2, i - 1);
    return std::isfinite(step) ? step : 0.0;
}

// The lines of a block made of `spans` wrapped to the readout's width.
ReadoutBlock wrapped(const ReadoutContext& context, std::vector<TextSpan> spans,
                     bool entry = false) {
    // The entry flag sets a marker's entry apart from the legend, checks, limits and notes.
    return {wrapSpans(context.canvas, context.width, std::move(spans), indentOf(context.canvas)),
            entry};
}

// `list` joined by ", ".
std::string listText(const std::vector<double>& list) {
    std::string text;
    for (double value : list) {
        if (!text.empty()) text += ", ";
        text += compactText(value);
    }
    return text;
}

// The numbers (from 1) of the markers of each trace: its first and last, or none.
std::vector<std::pair<size_t, size_t>> markerNumbers(const ChartInput& input,
                                                     const ReadoutContext& context) {
    std::vector<std::pair<size_t, size_t>> numbers(input.traces.size(), {0, 0});
    for (size_t k = 0; k < context.order.size(); ++k) {
        // The order must hold only markers whose trace exists, as the trace is used as an index
        // here and in entry(). Marker numbers start at 1, which leaves 0 free to mean that a trace
        // has none.
        auto& range = numbers[input.markers[context.order[k]].trace];
        if (range.first == 0) range.first = k + 1;
        range.second = k + 1;
    }
    return numbers;
}

// The legend of the files (with more than one): each file's line and its markers' numbers;
// and, with two figures, the line of each.
void addLegend(std::vector<ReadoutBlock>& blocks, const ChartInput& input,
               const ReadoutContext& context) {
    const Canvas& canvas = context.canvas;
    // With a single file there is no legend, because chartTitle() already names it; the names in
    // the context must run parallel to the traces.
    if (input.traces.size() > 1) {
        const auto numbers = markerNumbers(input, context);
        ReadoutBlock legend;
        for (size_t t = 0; t < input.traces.size(); ++t) {
            std::string text = context.names[t];
            if (numbers[t].first > 0) {
                text += "  " + std::to_string(numbers[t].first);
                // Markers 3 to 5 give "3-5" after the name, a single marker 3 just "3", and a
                // trace without markers its name alone.
                if (numbers[t].second > numbers[t].first) {
                    text += "-" + std::to_string(numbers[t].second);
                }
            }
            for (TextLine& line :
                 wrapSpans(canvas, context.width,
                           {TextSpan{lineSwatch(traceStroke(canvas, t, 0)), text, TEXT_INK}}, 0)) {
                legend.lines.push_back(std::move(line));
            }
        }
        blocks.push_back(std::move(legend));
    }
    if (context.figures.size() > 1) {
        std::vector<TextSpan> spans;
        for (size_t k = 0; k < context.figures.size(); ++k) {
            // Each label carries its gap at the end, so a label moved to a new line starts right
            // at its swatch.
            spans.push_back({lineSwatch(figureKeyStroke(canvas, k)),
                             chartFigureLabel(input, context.figures[k]) + std::string(PIECE_GAP),
                             TEXT_INK});
        }
        blocks.push_back(wrapped(context, std::move(spans)));
    }
}

// The symbols of the kinds of marker the chart shows, and of the checks' worst points.
void addKindsKey(std::vector<ReadoutBlock>& blocks, const ChartInput& input,
                 const ReadoutContext& context) {
    bool present[MARKER_KIND_COUNT] = {};
    // Only numbered markers count, so a marker left out of the order adds no symbol. Collecting
    // flags first lists each kind once, in the order of the enum rather than of the markers.
    for (size_t i : context.order) present[size_t(input.markers[i].kind)] = true;
    std::vector<TextSpan> spans;
    for (size_t k = 0; k < MARKER_KIND_COUNT; ++k) {
        if (!present[k]) continue;
        const MarkerKind kind = MarkerKind(k);
        spans.push_back({markSwatch(markerShape(kind), TEXT_INK),
                         std::string(markerKindWord(kind)) + std::string(PIECE_GAP), TEXT_INK});
    }
    const bool worst = std::any_of(input.checks.begin(), input.checks.end(), [](const auto& c) {
        return std::any_of(c.verdicts.begin(), c.verdicts.end(),
                           [](const CheckVerdict& v) { return v.haveWorst; });
    });
    if (worst) spans.push_back({markSwatch(WORST_SHAPE, TEXT_INK), "worst", TEXT_INK});
    if (!spans.empty()) blocks.push_back(wrapped(context, std::move(spans)));
}

// Each check with PASS or FAIL, and its worst point on each file.
void addChecks(std::vector<ReadoutBlock>& blocks, const ChartInput& input,
               const ReadoutContext& context) {
    for (const CheckBand& check : input.checks) {
        // PASS or FAIL once it has been evaluated on the traces.
        const bool pass = std::all_of(check.verdicts.begin(), check.verdicts.end(),
                                      [](const CheckVerdict& v) { return v.pass; });
        const Ink verdictInk{pass ? InkRole::Pass : InkRole::Fail, 0};
        const Swatch patch{
            SwatchKind::Patch, {}, {}, {pass ? InkRole::Band : InkRole::FailedBand, 0}};
        const std::string word = check.verdicts.empty() ? "check" : pass ? "PASS" : "FAIL";
        std::vector<TextSpan> spans{{patch, word, verdictInk},
                                    {{}, " " + check.expression, TEXT_INK}};
        ReadoutBlock block = wrapped(context, std::move(spans));
        for (const CheckVerdict& verdict : check.verdicts) {
            // Each file's line is coloured by its own verdict, so under a check that fails as a
            // whole the files that meet it still read PASS.
            const Ink ink{verdict.pass ? InkRole::Pass : InkRole::Fail, 0};
            std::vector<TextSpan> line;
            if (input.traces.size() > 1) {
                line.push_back({lineSwatch(traceStroke(context.canvas, verdict.trace, 0)),
                                verdict.pass ? "PASS" : "FAIL", ink});
                line.push_back({{}, " " + verdict.detail, TEXT_INK});
            } else {
                // With one file the heading already gives the verdict, so this line holds only the
                // detail, with the worst point's symbol when there is one.
                line.push_back({verdict.haveWorst ? markSwatch(WORST_SHAPE, ink) : Swatch{},
                                verdict.detail, TEXT_INK});
            }
            // Binding the loop to the lines member of the returned block keeps that whole
            // temporary alive for the loop. The lines join the check's own block, so the heading
            // and its verdicts stay together.
            for (TextLine& l : wrapped(context, std::move(line)).lines) {
                block.lines.push_back(std::move(l));
            }
        }
        blocks.push_back(std::move(block));
    }
}

// Each trace's match solutions: their line styles and parts.
void addMatches(std::vector<ReadoutBlock>& blocks, const ChartInput& input,
                const ReadoutContext& context) {
    const Canvas& canvas = context.canvas;
    for (size_t t = 0; t < input.traces.size(); ++t) {
        ReadoutBlock block;
        for (const MatchPath& path : input.matchPaths) {
            if (path.trace != t) continue;
            // The first path of the trace starts the block and supplies the frequency in its
            // heading; later solutions of the same trace only add lines, so they are shown under
            // that one frequency.
            if (block.lines.empty()) {
                const std::string heading = "match at " + readoutFrequency(path.frequencyHz) +
                                            " to " + compactText(input.zo) + " ohm";
                const Swatch swatch =
                    input.traces.size() > 1 ? lineSwatch(traceStroke(canvas, t, 0)) : Swatch{};
                block = wrapped(context, {{swatch, heading, TEXT_INK}});
            }
            std::vector<TextSpan> spans{{lineSwatch(matchStroke(canvas, t, path.solution)),
                                         std::to_string(path.solution) + ":", TEXT_INK}};
            std::string_view parts = path.parts;
            // Each part becomes a span of its own, so that lines can break between parts. "a, b"
            // gives " a," and " b": the comma stays with the part before it, and the blank is put
            // in front of the next.
            while (!parts.empty()) {
                const size_t comma = parts.find(", ");
                const std::string_view part = parts.substr(0, comma);
                spans.push_back(
                    {{}, " " + std::string(part) + (comma == parts.npos ? "" : ","), TEXT_INK});
                // Skips the two characters of the separator; after the last part the view becomes
                // empty and ends the loop.
                parts = comma == parts.npos ? std::string_view() : parts.substr(comma + 2);
            }
            for (TextLine& line : wrapped(context, std::move(spans)).lines) {
                block.lines.push_back(std::move(line));
            }
        }
        if (!block.lines.empty()) blocks.push_back(std::move(block));
    }
}

// The VSWR limits, when the chart draws them.
void addLimits(std::vector<ReadoutBlock>& blocks, const ChartInput& input,
               const ReadoutContext& context) {
    if (input.vswrLimits.empty()) return;
    // A Smith chart draws the limits as circles, so they are always listed there; a sweep lists
    // them only when one of its figures is a VSWR.
    const bool smith = context.figures.empty();
    const bool drawn =
        smith || std::any_of(context.figures.begin(), context.figures.end(),
                             [](Figure f) { return f == Figure::Vswr || f == Figure::Vswr50; });
    if (!drawn) return;
    const Canvas& canvas = context.canvas;
    const Stroke stroke{Ink{InkRole::Limit, 0}, canvas.gridWidth * 1.5, canvas.dash,
                        canvas.dashGap};
    blocks.push_back(wrapped(
        context, {{lineSwatch(stroke),
                   std::string(smith ? "VSWR circle" : "VSWR limit") +
                       (input.vswrLimits.size() == 1 ? " " : "s ") + listText(input.vswrLimits),
                   TEXT_INK}}));
}

// The notes, and the resonances found but not marked.
void addNotes(std::vector<ReadoutBlock>& blocks, const ChartInput& input,
              const ReadoutContext& context) {
    for (size_t t = 0; t < input.traces.size(); ++t) {
        // Resonances without a marker have no entry, so their count here is the only sign of them
        // in the readout.
        const size_t left = input.traces[t].resonancesLeftOut;
        if (left == 0) continue;
        const Swatch swatch =
            input.traces.size() > 1 ? lineSwatch(traceStroke(context.canvas, t, 0)) : Swatch{};
        blocks.push_back(wrapped(
            context,
            {{swatch, "+" + countedText(left, "resonance", "resonances") + " not marked", TEXT_INK},
             {{}, " (--report lists all)", TEXT_INK}}));
    }
    // Notes come in a fixed order: traces without points, then the caller's notes, then those of
    // the chart itself, such as how far a Smith chart extends. The first kind names its file in
    // the text, so it needs no trace swatch.
    std::vector<ChartNote> notes;
    for (size_t t = 0; t < input.traces.size(); ++t) {
        if (input.traces[t].points.empty())
            notes.push_back({NO_TRACE, context.names[t] + " has no points"});
    }
    notes.insert(notes.end(), input.notes.begin(), input.notes.end());
    for (const std::string& note : context.notes) notes.push_back({NO_TRACE, note});
    for (const ChartNote& note : notes) {
        // Word by word, so that a long note wraps rather than being cut; a note of one trace
        // after its line when there are several.
        std::vector<TextSpan> words;
        const bool ofTrace = note.trace < input.traces.size() && input.traces.size() > 1;
        words.push_back(
            {ofTrace ? lineSwatch(traceStroke(context.canvas, note.trace, 0)) : Swatch{},
             "note:", TEXT_INK});
        std::string_view rest = note.text;
        // Each word takes one blank in front of it, and an empty word stands for each extra blank,
        // so "a  b" gives " a", " " and " b" and keeps its spacing.
        while (!rest.empty()) {
            const size_t blank = rest.find(' ');
            words.push_back({{}, " " + std::string(rest.substr(0, blank)), TEXT_INK});
            rest = blank == rest.npos ? std::string_view() : rest.substr(blank + 1);
        }
        blocks.push_back(wrapped(context, std::move(words)));
    }
}

// Where a marker stands on the x axis, to the digits that tell it from points `step` away: a
// frequency as frequencyToStep writes it; another quantity (a distance, a time) with the SI
// prefix that suits it, no smaller than the quantity's smallest ("4.00 m", "101.08 ns").
std::string xText(const AxisQuantity& quantity, double x, double step) {
    if (quantity.unit == "Hz") return frequencyToStep(x, step);
    SiPrefix prefix = siPrefixFor(std::fabs(x));
    if (prefix.exponent < quantity.lowestPrefix) {
        for (const SiPrefix& p : SI_PREFIXES) {
            // The last prefix that qualifies wins, so this gives the smallest one allowed only
            // while SI_PREFIXES runs from the largest to the smallest.
            if (p.exponent >= quantity.lowestPrefix) prefix = p;
        }
    }
    const double scale = std::pow(10.0, prefix.exponent);
    // Enough decimals for one step to change the text: a step of 0.02 ns shown in ns has
    // -log10(0.02) = 1.7, rounded up to 2, as in "101.08 ns". The 1e-9 keeps rounding error from
    // turning an exact 2 into 3, and the clamp gives steps of 1 or more no decimals.
    const int decimals = step > 0.0 && std::isfinite(step)
                             ? std::clamp(int(std::ceil(-std::log10(step / scale) - 1e-9)), 0, 9)
                             : 3;
    return fixedText(x / scale, decimals) + " " + std::string(prefix.letter) + quantity.unit;
}

// The entry of the marker numbered `number`.
ReadoutBlock entry(const ChartInput& input, const ReadoutContext& context,
                   const ChartMarker& marker, size_t number) {
    const ChartTrace& trace = input.traces[marker.trace];
    const std::string heading = std::to_string(number) + " " + markerEntryWord(marker) + " " +
                                xText(input.options.xQuantity, marker.point.frequencyHz,
                                      localStep(trace.points, marker.point.frequencyHz));
    // The ink keeps the trace in eight bits. As 256 is a multiple of TRACE_COLOURS, a wrapped
    // index still has the same remainder: 257 becomes 1, and both are 1 modulo 8.
    std::vector<TextSpan> spans{
        {markSwatch(markerShape(marker.kind), Ink{InkRole::Marker, uint8_t(marker.trace)}), heading,
         TEXT_INK}};
    ReadoutBlock block = wrapped(context, std::move(spans), true);
    const std::vector<std::string> pieces =
        context.figures.empty() ? smithValuePieces(trace.form, marker.point.value, input.zo)
                                : sweepValuePieces(input, marker, context.figures);
    // The values on the lines after the heading, lined up after its symbol.
    const size_t indent = indentOf(context.canvas);
    // The indent passed to wrapSpans is for continued lines, so the first piece brings its own
    // spaces; the later ones bring the gap between pieces.
    std::vector<TextSpan> values;
    for (size_t k = 0; k < pieces.size(); ++k) {
        values.push_back({{},
                          (k == 0 ? std::string(indent, ' ') : std::string(PIECE_GAP)) + pieces[k],
                          TEXT_INK});
    }
    for (TextLine& line : wrapSpans(context.canvas, context.width, std::move(values), indent)) {
        block.lines.push_back(std::move(line));
    }
    return block;
}

}  // namespace

// The VSWR comes from |G| against zo, the impedance from the value and its form alone. For 25 -
// j10 ohm against 50, |G| is 26.93 / 75.66 = 0.356, and 1.356 / 0.644 gives 2.105.
std::vector<std::string> smithValuePieces(const SweepForm& form, Complex value, double zo) {
    const double magnitude = std::abs(reflectionOf(form, value, zo));
    const Complex z = impedanceOf(form, value);
    return {impedanceText(z, READOUT_DIGITS, SignificantForm::Readout),
            "VSWR " + vswrReadout(magnitude, READOUT_DIGITS)};
}

std::string chartFigureLabel(const ChartInput& input, Figure figure) {
    // The caller's label replaces the figure's own whichever figure is asked for, in titles, the
    // key and marker values alike.
    if (!input.options.valueLabel.empty()) return input.options.valueLabel;
    return figureLabel(figure, input.options.references);
}

std::string chartFigureTitle(const ChartInput& input, Figure figure) {
    const std::string_view unit = figureUnit(figure);
    const std::string label = chartFigureLabel(input, figure);
    return unit.empty() ? label : label + " (" + std::string(unit) + ")";
}

std::vector<std::string> sweepValuePieces(const ChartInput& input, const ChartMarker& marker,
                                          std::span<const Figure> figures) {
    const FigureReferences& references = input.options.references;
    const ChartTrace& trace = input.traces[marker.trace];
    // A step of a line says the levels either side of it ("Z 50.99 ohm to 39.28 ohm").
    if (marker.kind == MarkerKind::Step && !marker.detail.empty() && !figures.empty()) {
        // The levels were written into the marker's detail beforehand, so only the first figure's
        // label is used. A step without detail goes on to the readings below like other markers.
        return {chartFigureLabel(input, figures.front()) + " " + marker.detail};
    }
    std::vector<std::string> pieces;
    for (Figure figure : figures) {
        // A whole-sweep figure (gd) is read from the trace's points around the marker.
        pieces.push_back(chartFigureLabel(input, figure) + " " +
                         figureReadout(figure, trace.form, trace.points, marker.point, references,
                                       READOUT_DIGITS));
    }
    return pieces;
}

std::vector<std::string> chartTitle(const ChartInput& input, const ReadoutContext& context) {
    std::string what;
    if (context.figures.empty()) {
        what = "Smith chart";
    } else {
        // Two figures read as "R (ohm) and VSWR", a figure without a unit having no brackets.
        for (size_t k = 0; k < context.figures.size(); ++k) {
            what += (k == 0 ? "" : " and ") + chartFigureTitle(input, context.figures[k]);
        }
    }
    std::string of;
    // With no traces neither line applies, and the title says only what the chart shows.
    if (input.traces.size() == 1) of = " of " + context.names.front();
    if (input.traces.size() > 1) of = " of " + std::to_string(input.traces.size()) + " files";
    std::vector<std::string> lines{
        what + of +
        (context.figures.empty() ? ", Zo " + compactText(input.zo) + " ohm" : std::string())};
    for (const std::string& line : input.titleLines) lines.push_back(line);
    return lines;
}

std::vector<ReadoutBlock> chartReadout(const ChartInput& input, const ReadoutContext& context) {
    std::vector<ReadoutBlock> blocks;
    addLegend(blocks, input, context);
    addKindsKey(blocks, input, context);
    addChecks(blocks, input, context);
    addMatches(blocks, input, context);
    addLimits(blocks, input, context);
    addNotes(blocks, input, context);
    for (size_t k = 0; k < context.order.size(); ++k) {
        // k + 1 is also the number a Smith chart writes beside the mark of the k-th marker in this
        // order, so both must go through the same order.
        blocks.push_back(entry(input, context, input.markers[context.order[k]], k + 1));
    }
    return blocks;
}

}  // namespace kelmora
