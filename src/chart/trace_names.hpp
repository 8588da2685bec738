// The names a chart gives its files: each by its shortest unique name, the fewest of its last
// path components that tell it from the others ("2024/a.s1p" and "2025/a.s1p" for
// "meas/2024/a.s1p" and "meas/2025/a.s1p"; "a.s1p" alone for "/long/path/a.s1p").
#pragma once

#include <string>
#include <vector>

namespace kelmora {

// The shortest unique name of each of `names`, in order; names that are the same stay whole.
std::vector<std::string> shortestUniqueNames(const std::vector<std::string>& names);

}  // namespace kelmora
