#include "filetools/tool_run.hpp"

#include <cstring>

#include "text/prompts.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {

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
