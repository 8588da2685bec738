// Each input is read by itself, in one pass for the report and the checks (memory that does
// not grow with the sweep) and whole for the match; the inputs share the machine's cores and
// their answers keep the order of the command line.
#include "filetools/report_tool.hpp"

#include <sstream>

#include "analysis/check_evaluation.hpp"
#include "analysis/check_output.hpp"
#include "analysis/json_number.hpp"
#include "analysis/matching_output.hpp"
#include "analysis/matching_sweep.hpp"
#include "analysis/report.hpp"
#include "analysis/report_output.hpp"
#include "filetools/inputs_in_order.hpp"
#include "filetools/tool_sweeps.hpp"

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
    const bool read = readSweep(
        options, index, streams.in, err,
        [&](const SweepInfo& info) {
            reporter.emplace(info.form, analysisReference(options), limits);
            evaluator.emplace(info.form, figureReferences(options), options.checks);
        },
        [&](const SweepInfo&, const SweepPoint& point) {
            reporter->add(point);
            evaluator->add(point);
        });
    outcome.err = err.str();
    if (!read) {
        outcome.code = 1;
        return outcome;
    }
    const SweepReport report = reporter->finish();
    const std::vector<CheckResult> results = evaluator->finish();
    outcome.code = allChecksPass(results) ? 0 : 1;
    if (options.json) {
        nlohmann::ordered_json json = reportJson(name, report);
        if (!options.checks.empty()) json["checks"] = checksJson(options, results);
        outcome.out = json.dump(JSON_INDENT);
        return outcome;
    }
    if (options.report) {
        outcome.out = reportText(name, report);
    } else if (sweepCount(options) > 1) {
        outcome.out = name + "\n";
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
        matched.match = matchLoad(*options.z, *options.match, zo, series);
    } else {
        matched = matchSweep(sweep.info.form, sweep.points, *options.match, zo, series);
    }
    const MatchResult& match = matched.match;
    if (match.status != MatchStatus::Solved && match.status != MatchStatus::AlreadyMatched) {
        err << "kelmora: " << sweep.name << ": " << matchStatusMessage(match) << '\n';
        outcome.code = 1;
    }
    outcome.err = err.str();
    if (options.json) {
        outcome.out = matchJson(sweep.name, match, matched.bands).dump(JSON_INDENT);
    } else {
        outcome.out = matchText(sweep.name, match, matched.bands);
    }
    return outcome;
}

// Writes the outcomes in order: text as it is, with an empty line between inputs; JSON as
// one array of the objects.
int writeInOrder(const ToolOptions& options, const ToolStreams& streams,
                 const std::function<InputOutcome(size_t)>& work) {
    const size_t count = sweepCount(options);
    if (options.json) streams.out << "[\n";
    const int code = forEachInputInOrder(count, work, [&](size_t i, const InputOutcome& outcome) {
        if (!outcome.out.empty()) {
            if (options.json) {
                streams.out << (i > 0 ? ",\n" : "") << outcome.out;
            } else {
                streams.out << (i > 0 && !options.checks.empty() && options.report ? "\n" : "")
                            << (i > 0 && options.report && options.checks.empty() ? "\n" : "")
                            << outcome.out;
            }
        }
        streams.out.flush();
        streams.err << outcome.err;
        streams.err.flush();
    });
    if (options.json) streams.out << "\n]\n";
    streams.out.flush();
    return code;
}

}  // namespace

int runReport(const ToolOptions& options, const ToolStreams& streams) {
    return writeInOrder(options, streams,
                        [&](size_t i) { return reportInput(options, streams, i); });
}

int runMatch(const ToolOptions& options, const ToolStreams& streams) {
    return writeInOrder(options, streams,
                        [&](size_t i) { return matchInput(options, streams, i); });
}

}  // namespace kelmora
