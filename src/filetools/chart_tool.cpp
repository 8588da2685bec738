// The chart of a run: each input read whole (a chart shows every point: the drawing keeps
// what the pixels can show), the markers of the kinds asked for (the first and last points,
// the lowest VSWR and the resonances the report finds, the points of --at, the load of
// --match), the checks evaluated on each input, and the paths and sweeps of the matching
// networks. A check that fails makes the run's exit status 1, as without --plot.
#include "filetools/chart_tool.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "analysis/check_evaluation.hpp"
#include "analysis/check_output.hpp"
#include "analysis/interpolation.hpp"
#include "analysis/matching_output.hpp"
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
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// A chart drawn not on a terminal: as on one of 80 by 24.
inline constexpr TerminalSize CHART_TERMINAL_FALLBACK = {80, 24};

// The most resonances a chart marks on one trace.
inline constexpr size_t MARKED_RESONANCES = 10;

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

// Whether the options ask for markers of `kind`.
bool wanted(const ToolOptions& options, MarkerKind kind) {
    return (options.markers & markerKindBit(kind)) != 0;
}

// The first and last points of one trace.
void addEndMarkers(const LoadedSweep& sweep, size_t trace, const ToolOptions& options,
                   ChartInput& input) {
    if (sweep.points.empty()) return;
    if (wanted(options, MarkerKind::First)) {
        input.markers.push_back({MarkerKind::First, trace, sweep.points.front(), ""});
    }
    if (wanted(options, MarkerKind::Last)) {
        input.markers.push_back({MarkerKind::Last, trace, sweep.points.back(), ""});
    }
}

// The markers of one trace from the report: its lowest VSWR, and its resonances beyond the
// noise, at most MARKED_RESONANCES of them (those nearest a match: the lowest |G|).
void addReportMarkers(const LoadedSweep& sweep, size_t trace, double z0, double tolerance,
                      const ToolOptions& options, ChartInput& input) {
    const bool minimum = wanted(options, MarkerKind::MinVswr);
    const bool resonances = wanted(options, MarkerKind::Resonance);
    if (!minimum && !resonances) return;
    const SweepReport report = reportSweep(sweep.info.form, sweep.points, z0, {}, tolerance);
    if (minimum && report.minimumVswr) {
        const MinimumVswr& m = *report.minimumVswr;
        input.markers.push_back(
            {MarkerKind::MinVswr,
             trace,
             {m.frequencyHz, valueInForm(sweep.info.form, {m.resistance, m.reactance})},
             ""});
    }
    if (!resonances) return;
    std::vector<Resonance> found = report.resonances;
    const auto reflection = [z0](const Resonance& r) {
        return std::abs((r.resistance - z0) / (r.resistance + z0));
    };
    if (found.size() > MARKED_RESONANCES) {
        std::stable_sort(found.begin(), found.end(), [&](const Resonance& a, const Resonance& b) {
            return reflection(a) < reflection(b);
        });
        input.traces[trace].resonancesLeftOut = found.size() - MARKED_RESONANCES;
        found.resize(MARKED_RESONANCES);
    }
    input.traces[trace].resonancesLeftOut += report.resonancesOmitted;
    for (const Resonance& r : found) {
        input.markers.push_back({MarkerKind::Resonance,
                                 trace,
                                 {r.frequencyHz, valueInForm(sweep.info.form, {r.resistance, 0.0})},
                                 std::string(resonanceKindName(r.kind))});
    }
}

// A point of one trace interpolated at `hertz`, in the trace's form; nothing outside it.
std::optional<SweepPoint> pointAt(const LoadedSweep& sweep, double hertz, double z0) {
    const InterpolatedPoint at = interpolateSweep(sweep.info.form, sweep.points, hertz, z0);
    if (!at.inside) return std::nullopt;
    return SweepPoint{at.point.frequencyHz,
                      valueInForm(sweep.info.form, impedanceOf(at.form, at.point.value))};
}

// The points of --at on one trace, interpolated as the converter's rows are.
void addAtMarkers(const LoadedSweep& sweep, size_t trace, double z0, const ToolOptions& options,
                  ChartInput& input) {
    if (options.at.empty() || !wanted(options, MarkerKind::At)) return;
    for (const InterpolatedPoint& at :
         interpolateSweep(sweep.info.form, sweep.points, options.at, z0)) {
        if (!at.inside) continue;
        const Complex z = impedanceOf(at.form, at.point.value);
        input.markers.push_back(
            {MarkerKind::At, trace, {at.point.frequencyHz, valueInForm(sweep.info.form, z)}, ""});
    }
}

// The matching networks of one trace at --match: the load's marker, each solution's path
// from the load to the centre, its parts and the sweep through it.
void addMatch(const LoadedSweep& sweep, size_t trace, double zo, const ToolOptions& options,
              ChartInput& input) {
    if (!options.match) return;
    const double f = *options.match;
    const SweepMatch matched = matchSweep(sweep.info.form, sweep.points, f, zo,
                                          options.series.value_or(DEFAULT_E_SERIES), options.parts);
    const MatchStatus status = matched.match.status;
    if (status != MatchStatus::Solved) {
        // Said, never left out unsaid: outside the sweep, a load no network matches, or one
        // that needs none.
        input.notes.push_back({trace, matchStatusMessage(matched.match)});
    }
    if (status != MatchStatus::Solved && status != MatchStatus::AlreadyMatched) return;
    if (wanted(options, MarkerKind::Match)) {
        input.markers.push_back(
            {MarkerKind::Match, trace, {f, valueInForm(sweep.info.form, matched.match.load)}, ""});
    }
    const double w = 2.0 * std::numbers::pi * f;
    for (size_t k = 0; k < matched.match.solutions.size(); ++k) {
        const MatchSolution& solution = matched.match.solutions[k];
        // The path and the sweep through the network with the parts its VSWR is worked out
        // with: the nearest values end the path where those parts leave the load, not at the
        // centre.
        const bool nearest = options.parts == MatchParts::Nearest;
        std::vector<PathElement> elements;
        for (const MatchElement& e : solution.elements) {
            const bool inductor = e.kind == ElementKind::Inductor;
            const double v = nearest ? e.nearest : e.value;
            if (e.position == ElementPosition::Series) {
                elements.push_back({MatchPlacement::Series, inductor ? w * v : -1.0 / (w * v)});
            } else {
                elements.push_back({MatchPlacement::Shunt, inductor ? -1.0 / (w * v) : w * v});
            }
        }
        MatchPath path;
        path.trace = trace;
        path.solution = int(k + 1);
        path.frequencyHz = f;
        path.parts = solutionPartsText(solution);
        // The corner: where the first element's arc ends (the path of the first alone).
        path.corner =
            matchPathReflections(matched.match.load, std::span(elements).first(1), zo).size() - 1;
        path.reflections = matchPathReflections(matched.match.load, elements, zo);
        path.matchedForm = {ValueForm::Impedance, zo};
        path.matched.reserve(sweep.points.size());
        for (const SweepPoint& point : sweep.points) {
            path.matched.push_back(
                pointThroughSolution(solution, sweep.info.form, point, options.parts));
        }
        input.matchPaths.push_back(std::move(path));
    }
}

// Each check's outcome on one trace.
void addVerdicts(const LoadedSweep& sweep, size_t trace, const ToolOptions& options,
                 ChartInput& input) {
    if (options.checks.empty()) return;
    const std::vector<CheckResult> results =
        evaluateChecks(sweep.info.form, sweep.points, figureReferences(options), options.checks);
    for (size_t c = 0; c < results.size(); ++c) {
        const CheckResult& result = results[c];
        CheckVerdict verdict;
        verdict.trace = trace;
        verdict.pass = result.pass;
        verdict.haveWorst = result.haveWorst;
        verdict.worstHz = result.worstHz;
        verdict.worstValue = result.worstValue;
        verdict.worstReflectsMore = result.worstReflectsMore;
        if (result.haveWorst) {
            verdict.worstPoint = pointAt(sweep, result.worstHz, analysisReference(options));
        }
        verdict.detail = checkDetail(options.checks[c], result);
        input.checks[c].verdicts.push_back(std::move(verdict));
    }
}

// Everything the chart shows.
ChartInput chartInput(const ToolOptions& options, const std::vector<LoadedSweep>& sweeps) {
    ChartInput input;
    const double zo = analysisReference(options);
    input.zo = zo;
    // What was removed from every trace's points before they were charted ("after
    // --line=1.5m,vf=0.66"), said under the chart's title.
    if (const std::string corrections = correctionsText(options); !corrections.empty()) {
        input.titleLines.push_back(corrections);
    }
    input.vswrLimits = options.vswrLimits;
    for (const Check& check : options.checks) {
        input.checks.push_back({check.figure,
                                check.comparison,
                                check.limit,
                                check.lowHz,
                                check.highHz,
                                check.expression,
                                {}});
    }
    for (size_t i = 0; i < sweeps.size(); ++i) {
        const LoadedSweep& sweep = sweeps[i];
        input.traces.push_back({sweep.name, sweep.info.form, sweep.points});
        addEndMarkers(sweep, i, options, input);
        addReportMarkers(sweep, i, zo, reactanceTolerance(options), options, input);
        addAtMarkers(sweep, i, zo, options, input);
        addMatch(sweep, i, zo, options, input);
        addVerdicts(sweep, i, options, input);
    }
    ChartOptions& chart = input.options;
    chart.kind = options.plot == "smith" ? ChartKind::Smith : ChartKind::Sweep;
    chart.figures = options.plotFigures;
    chart.references = figureReferences(options);
    chart.admittanceGrid = options.admittanceGrid;
    chart.logFrequency = options.logFrequency;
    chart.yMax = options.yMax;
    chart.yMin = options.yMin;
    if (options.size) {
        chart.widthPx = options.size->first;
        chart.heightPx = options.size->second;
    }
    return input;
}

// Says on standard error which checks failed on which input. Returns the exit code: 1 when
// one failed.
int reportFailedChecks(const ToolOptions& options, const ChartInput& input, std::ostream& err) {
    int code = TOOL_DONE;
    for (size_t c = 0; c < input.checks.size(); ++c) {
        for (const CheckVerdict& verdict : input.checks[c].verdicts) {
            if (verdict.pass) continue;
            err << TOOL_LEAD << input.traces[verdict.trace].name << ": FAIL  "
                << options.checks[c].expression << "  " << verdict.detail << '\n';
            code = TOOL_REFUSED;
        }
    }
    return code;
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

// Whether the environment variable `name` is set to `value` (any non-empty value when
// `value` is null).
bool environmentSays(const char* name, const char* value) {
    const char* set = std::getenv(name);
    if (set == nullptr || *set == '\0') return false;
    return value == nullptr || std::strcmp(set, value) == 0;
}

// Draws the chart in the terminal: its columns and all its lines but the last (nothing
// scrolls off); not on a terminal, as on one of 80 by 24. Colour where the terminal takes it:
// not when standard output is not a terminal, nor on a dumb terminal, nor with NO_COLOR set,
// unless --color=always.
int drawInTerminal(const ToolOptions& options, ChartInput& input, const ToolStreams& streams) {
    const TerminalSize size =
        streams.terminal ? terminalSize(STDOUT_FILENO) : CHART_TERMINAL_FALLBACK;
    bool colour = false;
    switch (options.colour) {
        case ColourChoice::Always:
            colour = true;
            break;
        case ColourChoice::Never:
            break;
        case ColourChoice::Auto:
            colour = streams.terminal && !environmentSays("NO_COLOR", nullptr) &&
                     !environmentSays("TERM", "dumb");
            break;
    }
    input.options.terminalColour = colour ? TerminalColour::Palette256 : TerminalColour::None;
    const bool utf8 = streams.characters == TerminalCharacters::Braille;
    streams.out << renderTerminalChart(input, size.columns, std::max(2, size.rows - 1), utf8);
    return finishStandardOutput(streams);
}

}  // namespace

int showChart(const ToolOptions& options, ChartInput& input, const ToolStreams& streams) {
    return chartToFile(options) ? writeChartFile(options, input, streams.err)
                                : drawInTerminal(options, input, streams);
}

int runChart(const ToolOptions& options, const ToolStreams& streams) {
    std::vector<LoadedSweep> sweeps(sweepCount(options));
    for (size_t i = 0; i < sweeps.size(); ++i) {
        if (!loadSweep(options, i, streams.in, streams.err, sweeps[i])) return TOOL_REFUSED;
    }
    ChartInput input = chartInput(options, sweeps);
    const int drawn = showChart(options, input, streams);
    return std::max(drawn, reportFailedChecks(options, input, streams.err));
}

}  // namespace kelmora
