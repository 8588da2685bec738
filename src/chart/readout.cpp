#include "chart/readout.hpp"

#include <cmath>

#include "text/frequency_text.hpp"
#include "text/impedance_text.hpp"
#include "text/readout_text.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view VALUE_INDENT = "   ";

// The inks of a trace's lines and of its marks.
Ink traceInk(size_t trace) { return {InkRole::Trace, uint8_t(trace)}; }
Ink markerInk(size_t trace) { return {InkRole::Marker, uint8_t(trace)}; }

// The values of `list` joined by ", ".
std::string listText(const std::vector<double>& list) {
    std::string text;
    for (double value : list) {
        if (!text.empty()) text += ", ";
        text += compactText(value);
    }
    return text;
}

// The heading of a marker and, when there are several traces, the trace it is on.
std::vector<TextLine> markerHeading(const ChartInput& input, const ChartMarker& marker) {
    std::vector<TextLine> lines{{marker.label + "  " + readoutFrequency(marker.point.frequencyHz),
                                 markerInk(marker.trace)}};
    if (input.traces.size() > 1) {
        lines.push_back(
            {std::string(VALUE_INDENT) + "on " + input.traces[marker.trace].name, Ink{}});
    }
    return lines;
}

// The block of the VSWR limits, or none.
void addLimits(std::vector<ReadoutBlock>& blocks, const ChartInput& input, std::string_view what) {
    if (input.vswrLimits.empty()) return;
    blocks.push_back({{{std::string(what) + listText(input.vswrLimits), Ink{InkRole::Limit, 0}}}});
}

// The block of the notes, or none.
void addNotes(std::vector<ReadoutBlock>& blocks, const std::vector<std::string>& notes) {
    if (notes.empty()) return;
    ReadoutBlock block;
    for (const std::string& note : notes) block.lines.push_back({"note: " + note, Ink{}});
    blocks.push_back(std::move(block));
}

}  // namespace

std::vector<TextLine> smithValueLines(const SweepForm& form, Complex value, double zo) {
    const double magnitude = std::abs(reflectionOf(form, value, zo));
    // |G| is read against its natural scale of 1: a matched point's rounding error is 0.000.
    const double shownMagnitude =
        shownAgainst(magnitude, 1.0, READOUT_DIGITS, SignificantForm::Readout);
    const Complex z = impedanceOf(form, value);
    return {{std::string(VALUE_INDENT) + impedanceText(z, READOUT_DIGITS, SignificantForm::Readout),
             Ink{}},
            {std::string(VALUE_INDENT) + "|G| " + readoutNumber(shownMagnitude) + "  VSWR " +
                 vswrReadout(magnitude, READOUT_DIGITS),
             Ink{}}};
}

std::vector<ReadoutBlock> smithReadout(const ChartInput& input,
                                       const std::vector<std::string>& notes) {
    std::vector<ReadoutBlock> blocks;
    blocks.push_back({{{"Smith chart, Zo " + compactText(input.zo) + " ohm", Ink{}}}});
    if (!input.corrections.empty()) blocks.back().lines.push_back({input.corrections, Ink{}});
    for (size_t t = 0; t < input.traces.size(); ++t) {
        const ChartTrace& trace = input.traces[t];
        ReadoutBlock block{{{trace.name, traceInk(t)}}};
        if (trace.points.empty()) block.lines.push_back({" no points", Ink{}});
        for (size_t end = 0; end < 2 && !trace.points.empty(); ++end) {
            const SweepPoint& point = end == 0 ? trace.points.front() : trace.points.back();
            block.lines.push_back({std::string(end == 0 ? " first  " : " last  ") +
                                       readoutFrequency(point.frequencyHz),
                                   Ink{}});
            for (TextLine& line : smithValueLines(trace.form, point.value, input.zo)) {
                block.lines.push_back(std::move(line));
            }
        }
        blocks.push_back(std::move(block));
    }
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) continue;
        ReadoutBlock block{markerHeading(input, marker)};
        for (TextLine& line :
             smithValueLines(input.traces[marker.trace].form, marker.point.value, input.zo)) {
            block.lines.push_back(std::move(line));
        }
        blocks.push_back(std::move(block));
    }
    if (!input.matchPaths.empty()) {
        ReadoutBlock block;
        for (const MatchPath& path : input.matchPaths) {
            block.lines.push_back({"match: " + path.label, Ink{InkRole::Match, 0}});
        }
        blocks.push_back(std::move(block));
    }
    addLimits(blocks, input, "VSWR circles: ");
    addNotes(blocks, notes);
    return blocks;
}

std::vector<ReadoutBlock> sweepReadout(const ChartInput& input, std::span<const Figure> figures,
                                       const std::vector<std::string>& notes) {
    const FigureReferences& references = input.options.references;
    std::vector<ReadoutBlock> blocks;
    if (!input.corrections.empty()) blocks.push_back({{{input.corrections, Ink{}}}});
    ReadoutBlock legend;
    for (size_t t = 0; t < input.traces.size(); ++t) {
        legend.lines.push_back({"-- " + input.traces[t].name, traceInk(t)});
    }
    if (figures.size() > 1) {
        legend.lines.push_back({"solid: " + figureTitle(figures[0], references), Ink{}});
        legend.lines.push_back({"dashed: " + figureTitle(figures[1], references), Ink{}});
    }
    if (!legend.lines.empty()) blocks.push_back(std::move(legend));
    for (const ChartMarker& marker : input.markers) {
        if (marker.trace >= input.traces.size()) continue;
        ReadoutBlock block{markerHeading(input, marker)};
        const SweepForm& form = input.traces[marker.trace].form;
        for (Figure figure : figures) {
            const ChartTrace& trace = input.traces[marker.trace];
            block.lines.push_back({std::string(VALUE_INDENT) + figureLabel(figure, references) +
                                       " " +
                                       figureReadout(figure, trace.form, trace.points, marker.point,
                                                     references, READOUT_DIGITS),
                                   Ink{}});
        }
        blocks.push_back(std::move(block));
    }
    for (const CheckBand& check : input.checks) {
        blocks.push_back(
            {{{"check " + figureLabel(check.figure, references) + " " +
                   std::string(comparisonSymbol(check.comparison)) + " " + compactText(check.limit),
               Ink{InkRole::Limit, 0}},
              {std::string(VALUE_INDENT) + readoutFrequency(check.lowHz) + " to " +
                   readoutFrequency(check.highHz),
               Ink{}}}});
    }
    addLimits(blocks, input, "VSWR limits: ");
    addNotes(blocks, notes);
    return blocks;
}

}  // namespace kelmora
