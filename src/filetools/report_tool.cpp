// Each input is read by itself, in one pass for the report and the checks (memory that does
// not grow with the sweep) and whole for the match; the inputs share the machine's cores and
// their answers keep the order of the command line.
#include "filetools/report_tool.hpp"

#include <algorithm>
#include <sstream>

#include "analysis/check_evaluation.hpp"
#include "analysis/check_output.hpp"
#include "analysis/matching_output.hpp"
#include "analysis/matching_sweep.hpp"
#include "analysis/report.hpp"
#include "analysis/report_output.hpp"
#include "filetools/inputs_in_order.hpp"
#include "filetools/tool_corrections.hpp"
#include "filetools/tool_sweeps.hpp"
#include "text/json_number.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

inline constexpr int JSON_INDENT = 2;

// The checks of one input as JSON, beside its report.
nlohmann::ordered_json checksJson(const ToolOptions& options,
                                  const std::vector<CheckResult>& results) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (size_t i = 0; i < results.size(); ++i) {
        nlohmann::ordered_json check;
        check["expression"] = options.checks[i].expression;
        check["pass"] = results[i].pass;
        check["band_in_sweep"] = results[i].bandInSweep;
        check["worst"] = results[i].haveWorst ? jsonNumber(results[i].worstValue) : nullptr;
        check["worst_freq_Hz"] = results[i].haveWorst ? jsonNumber(results[i].worstHz) : nullptr;
        list.push_back(std::move(check));
    }
    return list;
}

// The report and checks of one input.
InputOutcome reportInput(const ToolOptions& options, const ToolStreams& streams, size_t index) {
    InputOutcome outcome;
    std::ostringstream err;
    const std::string name = sweepName(options, index);
    const std::vector<double> limits =
        options.vswrLimits.empty()
            ? std::vector<double>(DEFAULT_VSWR_LIMITS.begin(), DEFAULT_VSWR_LIMITS.end())
            : options.vswrLimits;
    std::optional<SweepReporter> reporter;
    std::optional<CheckEvaluator> evaluator;
    double reference = DEFAULT_REFERENCE_OHMS;  // the sweep's own, a line's impedance when none
    const bool read = readSweep(
        options, index, streams.in, err,
        [&](const SweepInfo& info, const SweepForm&) {
            reference = info.form.reference;
            // Only what is asked: the report, the checks, or both (the report's JSON holds
            // the checks).
            if (options.report) {
                reporter.emplace(info.form, analysisReference(options), limits,
                                 reactanceTolerance(options));
            }
            if (!options.checks.empty()) {
                evaluator.emplace(info.form, figureReferences(options), options.checks);
            }
        },
        [&](const SweepInfo&, const SweepPoint& point, const SweepPoint&) {
            if (reporter) reporter->add(point);
            if (evaluator) evaluator->add(point);
        });
    outcome.err = err.str();
    if (!read) {
        outcome.code = 1;
        return outcome;
    }
    const std::vector<CheckResult> results =
        evaluator ? evaluator->finish() : std::vector<CheckResult>();
    outcome.code = allChecksPass(results) ? 0 : 1;
    if (options.json) {  // only beside --report
        nlohmann::ordered_json json = reportJson(name, reporter->finish());
        json["corrections"] = correctionsJson(options, reference);
        if (evaluator) json["checks"] = checksJson(options, results);
        outcome.out = json.dump(JSON_INDENT);
        return outcome;
    }
    // The name heads the answers with what was removed from the points.
    if (reporter) {
        outcome.out = reportText(correctedName(options, name), reporter->finish());
    } else if (sweepCount(options) > 1) {
        outcome.out = correctedName(options, name) + "\n";
    }
    outcome.out += checkLines(options.checks, results);
    return outcome;
}

// The match of one input: its sweep's load at the frequency (or the one point of --z).
InputOutcome matchInput(const ToolOptions& options, const ToolStreams& streams, size_t index) {
    InputOutcome outcome;
    std::ostringstream err;
    LoadedSweep sweep;
    const bool read = loadSweep(options, index, streams.in, err, sweep);
    if (!read) {
        outcome.err = err.str();
        outcome.code = 1;
        return outcome;
    }
    const ESeries series = options.series.value_or(DEFAULT_E_SERIES);
    const double zo = analysisReference(options);
    SweepMatch matched;
    if (options.z) {
        // The one point, as corrected (--z itself when nothing is).
        const Complex load = impedanceOf(sweep.info.form, sweep.points.front().value);
        matched.match = matchLoad(load, *options.match, zo, series, options.parts);
    } else {
        matched =
            matchSweep(sweep.info.form, sweep.points, *options.match, zo, series, options.parts);
    }
    const MatchResult& match = matched.match;
    if (match.status != MatchStatus::Solved && match.status != MatchStatus::AlreadyMatched) {
        err << TOOL_LEAD << sweep.name << ": " << matchStatusMessage(match) << '\n';
        outcome.code = 1;
    }
    outcome.err = err.str();
    if (options.json) {
        nlohmann::ordered_json json = matchJson(sweep.name, match, matched.bands);
        json["corrections"] = correctionsJson(options, sweep.info.form.reference);
        outcome.out = json.dump(JSON_INDENT);
    } else {
        outcome.out = matchText(correctedName(options, sweep.name), match, matched.bands);
    }
    return outcome;
}

}  // namespace

int runReport(const ToolOptions& options, const ToolStreams& streams) {
    return writeAnswersInOrder(streams, sweepCount(options), options.json, options.report,
                               [&](size_t i) { return reportInput(options, streams, i); });
}

int runMatch(const ToolOptions& options, const ToolStreams& streams) {
    return writeAnswersInOrder(streams, sweepCount(options), options.json, false,
                               [&](size_t i) { return matchInput(options, streams, i); });
}

}  // namespace kelmora
