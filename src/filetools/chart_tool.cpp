// The chart of a run: each input read whole (a chart shows every point: the drawing keeps
// what the pixels can show), the lowest VSWR and the resonances of each found by the report,
// the points of --at interpolated, the checks' bands and the paths of the matching networks.
#include "filetools/chart_tool.hpp"

#include <unistd.h>

#include <cstdlib>
#include <numbers>

#include "analysis/interpolation.hpp"
#include "analysis/matching_sweep.hpp"
#include "analysis/report.hpp"
#include "chart/cairo_render.hpp"
#include "chart/chart.hpp"
#include "chart/chart_format.hpp"
#include "chart/match_path.hpp"
#include "chart/terminal_render.hpp"
#include "filetools/tool_corrections.hpp"
#include "filetools/tool_sweeps.hpp"
#include "platform/file_access.hpp"
#include "platform/terminal_display.hpp"
#include "text/frequency_text.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// A chart drawn not on a terminal: as on one of 80 by 24.
inline constexpr TerminalSize CHART_TERMINAL_FALLBACK = {80, 24};

// The value of an impedance in a sweep's form.
Complex valueInForm(const SweepForm& form, Complex impedance) {
    switch (form.form) {
        case ValueForm::Impedance:
            return impedance;
        case ValueForm::Admittance:
            return 1.0 / impedance;
        case ValueForm::Reflection:
            break;
    }
    return (impedance - form.reference) / (impedance + form.reference);
}

// The markers of one trace: its lowest VSWR and its resonances, from the report (the chart's
// readout gives each one's frequency and values).
void addReportMarkers(const LoadedSweep& sweep, size_t trace, double z0, double tolerance,
                      ChartInput& input) {
    const SweepReport report = reportSweep(sweep.info.form, sweep.points, z0, {}, tolerance);
    if (report.minimumVswr) {
        const MinimumVswr& m = *report.minimumVswr;
        input.markers.push_back(
            {std::string(MARKER_MIN_VSWR),
             trace,
             {m.frequencyHz, valueInForm(sweep.info.form, {m.resistance, m.reactance})}});
    }
    for (const Resonance& r : report.resonances) {
        input.markers.push_back(
            {std::string(resonanceKindName(r.kind)) + std::string(MARKER_RESONANCE_TAIL),
             trace,
             {r.frequencyHz, valueInForm(sweep.info.form, {r.resistance, 0.0})}});
    }
}

// The points of --at on one trace, interpolated as the converter's rows are.
void addAtMarkers(const LoadedSweep& sweep, size_t trace, double z0, const ToolOptions& options,
                  ChartInput& input) {
    if (options.at.empty()) return;
    for (const InterpolatedPoint& at :
         interpolateSweep(sweep.info.form, sweep.points, options.at, z0)) {
        if (!at.inside) continue;
        const Complex z = impedanceOf(at.form, at.point.value);
        input.markers.push_back({std::string(MARKER_AT),
                                 trace,
                                 {at.point.frequencyHz, valueInForm(sweep.info.form, z)}});
    }
}

// The path of each matching network of one trace from its load at --match to the centre.
void addMatchPaths(const LoadedSweep& sweep, double zo, const ToolOptions& options,
                   ChartInput& input) {
    if (!options.match) return;
    const double f = *options.match;
    const SweepMatch matched =
        matchSweep(sweep.info.form, sweep.points, f, zo, options.series.value_or(DEFAULT_E_SERIES));
    if (matched.match.status != MatchStatus::Solved) return;
    const double w = 2.0 * std::numbers::pi * f;
    for (size_t k = 0; k < matched.match.solutions.size(); ++k) {
        std::vector<PathElement> elements;
        for (const MatchElement& e : matched.match.solutions[k].elements) {
            const bool inductor = e.kind == ElementKind::Inductor;
            if (e.position == ElementPosition::Series) {
                elements.push_back(
                    {MatchPlacement::Series, inductor ? w * e.value : -1.0 / (w * e.value)});
            } else {
                elements.push_back(
                    {MatchPlacement::Shunt, inductor ? -1.0 / (w * e.value) : w * e.value});
            }
        }
        input.matchPaths.push_back({"solution " + std::to_string(k + 1),
                                    matchPathReflections(matched.match.load, elements, zo)});
    }
}

// Everything the chart shows.
ChartInput chartInput(const ToolOptions& options, const std::vector<LoadedSweep>& sweeps) {
    ChartInput input;
    const double zo = analysisReference(options);
    input.zo = zo;
    input.corrections = correctionsText(options);
    input.vswrLimits = options.vswrLimits;
    for (const Check& check : options.checks) {
        input.checks.push_back(
            {check.figure, check.comparison, check.limit, check.lowHz, check.highHz});
    }
    for (size_t i = 0; i < sweeps.size(); ++i) {
        const LoadedSweep& sweep = sweeps[i];
        input.traces.push_back({sweep.name, sweep.info.form, sweep.points});
        addReportMarkers(sweep, i, zo, reactanceTolerance(options), input);
        addAtMarkers(sweep, i, zo, options, input);
        addMatchPaths(sweep, zo, options, input);
    }
    ChartOptions& chart = input.options;
    chart.kind = options.plot == "smith" ? ChartKind::Smith : ChartKind::Sweep;
    chart.figures = options.plotFigures;
    chart.references = figureReferences(options);
    chart.admittanceGrid = options.admittanceGrid;
    chart.logFrequency = options.logFrequency;
    if (options.size) {
        chart.widthPx = options.size->first;
        chart.heightPx = options.size->second;
    }
    return input;
}

// Writes the chart file, never over an existing file. Returns the exit code.
int writeChartFile(const ToolOptions& options, const ChartInput& input, std::ostream& err) {
    if (!chartFilesBuiltIn()) {
        err << TOOL_LEAD << options.output << ": " << TOOL_CHARTS_NEED_COMPANION << '\n';
        return TOOL_REFUSED;
    }
    NewFile file;
    if (const int error = file.create(options.output); error != 0) {
        reportSystemError(err, options.output, error);
        return TOOL_REFUSED;
    }
    const Drawing drawing = buildPictureChart(input);
    const auto problem =
        renderChart(drawing, *chartFormatOfName(options.output), [&](std::string_view bytes) {
            file.write(bytes);
            return file.error() == 0;
        });
    if (problem) {
        err << TOOL_LEAD << options.output << ": " << *problem << '\n';
        return TOOL_REFUSED;
    }
    if (const int error = file.commit(); error != 0) {
        reportSystemError(err, options.output, error);
        return TOOL_REFUSED;
    }
    return TOOL_DONE;
}

// Draws the chart in the terminal: its columns and all its lines but the last (nothing
// scrolls off); not on a terminal, as on one of 80 by 24. Colour where the terminal takes it,
// unless NO_COLOR is set.
int drawInTerminal(const ToolOptions& options, ChartInput& input, const ToolStreams& streams) {
    const TerminalSize size =
        streams.terminal ? terminalSize(STDOUT_FILENO) : CHART_TERMINAL_FALLBACK;
    const bool noColour = std::getenv("NO_COLOR") != nullptr && *std::getenv("NO_COLOR") != '\0';
    bool colour = false;
    switch (options.colour) {
        case ColourChoice::Always:
            colour = true;
            break;
        case ColourChoice::Never:
            break;
        case ColourChoice::Auto:
            colour = streams.terminal && !noColour;
            break;
    }
    input.options.terminalColour = colour ? TerminalColour::Palette256 : TerminalColour::None;
    const bool utf8 = streams.characters == TerminalCharacters::Braille;
    streams.out << renderTerminalChart(input, size.columns, std::max(2, size.rows - 1), utf8);
    return finishStandardOutput(streams);
}

}  // namespace

int runChart(const ToolOptions& options, const ToolStreams& streams) {
    std::vector<LoadedSweep> sweeps(sweepCount(options));
    for (size_t i = 0; i < sweeps.size(); ++i) {
        if (!loadSweep(options, i, streams.in, streams.err, sweeps[i])) return TOOL_REFUSED;
    }
    ChartInput input = chartInput(options, sweeps);
    if (chartToFile(options)) return writeChartFile(options, input, streams.err);
    return drawInTerminal(options, input, streams);
}

}  // namespace kelmora
