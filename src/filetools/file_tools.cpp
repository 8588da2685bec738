/*
 * Sends the options to the tool that answers them and returns that tool's exit code. Fixture files
 * named by the corrections are read first; if that fails, no tool runs and the code is
 * TOOL_REFUSED.
 */
#include "filetools/file_tools.hpp"

#include <algorithm>

#include "filetools/chart_tool.hpp"
#include "filetools/converter.hpp"
#include "filetools/fit_line_tool.hpp"
#include "filetools/report_tool.hpp"
#include "filetools/time_domain_tool.hpp"
#include "filetools/tool_corrections.hpp"

namespace kelmora {
namespace {

int runAction(const ToolOptions& options, const ToolStreams& streams) {
    switch (toolAction(options)) {
        case ToolAction::Report:
            return runReport(options, streams);
        case ToolAction::Match:
            return runMatch(options, streams);
        case ToolAction::Chart:
            return options.plot == "tdr" ? runTimeDomainChart(options, streams)
                                         : runChart(options, streams);
        case ToolAction::TimeDomain:
            return runTimeDomain(options, streams);
        case ToolAction::FitLine:
            return runFitLine(options, streams);
        case ToolAction::Convert:
            break;
    }
    // Convert leaves the switch to arrive here, so a value without a case of its own would also be
    // converted.
    return runConversion(options, streams);
}

}  // namespace

int runFileTools(const ToolOptions& options, const ToolStreams& streams) {
    const bool unreadFixtures = std::any_of(
        options.corrections.begin(), options.corrections.end(), [](const CorrectionOption& option) {
            return option.correction.kind == CorrectionKind::Fixture && !option.correction.fixture;
        });
    if (!unreadFixtures) return runAction(options, streams);
    // The fixtures are read once, before any input.
    ToolOptions withFixtures = options;
    // The caller's options are const, so the fixtures go into the copy, which outlives the run
    // that refers to it.
    if (!readFixtures(withFixtures, streams.err)) return TOOL_REFUSED;
    return runAction(withFixtures, streams);
}

}  // namespace kelmora
