#include "filetools/file_tools.hpp"

#include "filetools/chart_tool.hpp"
#include "filetools/converter.hpp"
#include "filetools/report_tool.hpp"
#include "filetools/time_domain_tool.hpp"

namespace kelmora {

int runFileTools(const ToolOptions& options, const ToolStreams& streams) {
    switch (toolAction(options)) {
        case ToolAction::Report:
            return runReport(options, streams);
        case ToolAction::Match:
            return runMatch(options, streams);
        case ToolAction::Chart:
            return runChart(options, streams);
        case ToolAction::TimeDomain:
            return runTimeDomain(options, streams);
        case ToolAction::Convert:
            break;
    }
    return runConversion(options, streams);
}

}  // namespace kelmora
