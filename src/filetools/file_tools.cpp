#include "filetools/file_tools.hpp"

#include <cstring>

#include "filetools/chart_tool.hpp"
#include "filetools/converter.hpp"
#include "filetools/report_tool.hpp"
#include "text/prompts.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {

int runFileTools(const ToolOptions& options, const ToolStreams& streams) {
    switch (toolAction(options)) {
        case ToolAction::Report:
            return runReport(options, streams);
        case ToolAction::Match:
            return runMatch(options, streams);
        case ToolAction::Chart:
            return runChart(options, streams);
        case ToolAction::Convert:
            break;
    }
    return runConversion(options, streams);
}

void reportInputError(std::ostream& err, std::string_view name, int line, ReadStatus status) {
    err << TOOL_LEAD << name;
    if (line > 0) err << ':' << line;
    err << ": " << errorDescription(status) << TOOL_ERROR_LEAD << errorNumber(status)
        << TOOL_ERROR_TAIL << '\n';
}

void reportSystemError(std::ostream& err, std::string_view name, int error) {
    err << TOOL_LEAD << name << ": " << std::strerror(error) << '\n';
}

}  // namespace kelmora
