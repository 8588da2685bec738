/*
 * Shortens path names for display by growing a tail of path components until no different name in
 * the list shares it.
 */
#include "chart/trace_names.hpp"

#include <algorithm>

namespace kelmora {
namespace {

// The last `parts` path components of `name` ("/"-separated), or the whole name when it has
// no more.
std::string lastParts(const std::string& name, size_t parts) {
    // `start` is the slash before the tail; at 0 the search must stop, since `start - 1` would
    // wrap round. `parts` must be at least 1.
    size_t start = name.size();
    for (size_t k = 0; k < parts; ++k) {
        const size_t slash = start == 0 ? std::string::npos : name.rfind('/', start - 1);
        if (slash == std::string::npos) return name;
        start = slash;
    }
    return name.substr(start + 1);
}

}  // namespace

std::vector<std::string> shortestUniqueNames(const std::vector<std::string>& names) {
    std::vector<std::string> shown(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t parts = 1;; ++parts) {
            const std::string tail = lastParts(names[i], parts);
            const bool unique = std::none_of(names.begin(), names.end(), [&](const std::string& o) {
                return &o != &names[i] && o != names[i] && lastParts(o, parts) == tail;
            });
            // Reaching the whole name ends the loop. Equal names don't compete: two copies of
            // "x/a" both become "a".
            if (unique || tail == names[i]) {
                shown[i] = tail;
                break;
            }
        }
    }
    return shown;
}

}  // namespace kelmora
