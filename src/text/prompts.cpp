/*
 * Scans the description table in order; Accepted and EndOfInput have no row and get the fallback.
 */
#include "text/prompts.hpp"

namespace kelmora {

std::string_view errorDescription(ReadStatus status) {
    for (const ErrorDescription& d : ERROR_DESCRIPTIONS) {
        if (d.status == status) return d.text;
    }
    return UNKNOWN_ERROR_DESCRIPTION;
}

}  // namespace kelmora
