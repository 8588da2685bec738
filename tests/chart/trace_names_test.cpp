// Each file named by its shortest unique name: the fewest last path components that tell it
// from the others.
#include "chart/trace_names.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmora {
namespace {

TEST(ShortestUniqueNames, TheFewestLastComponentsThatTellThemApart) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"/long/path/to/a.s1p"}, {"a.s1p"}},
        {{"meas/2024/a.s1p", "meas/2025/a.s1p"}, {"2024/a.s1p", "2025/a.s1p"}},
        {{"x/a.s1p", "y/b.s1p"}, {"a.s1p", "b.s1p"}},
        {{"/p/q/ant.s1p", "/r/q/ant.s1p", "ant.s1p"}, {"p/q/ant.s1p", "r/q/ant.s1p", "ant.s1p"}},
        {{"a.s1p", "a.s1p"}, {"a.s1p", "a.s1p"}},  // one file twice: nothing tells them apart
        {{"-", "b.s1p"}, {"-", "b.s1p"}},
    };
    for (const Case& c : cases) EXPECT_EQ(shortestUniqueNames(c.names), c.shown);
}

}  // namespace
}  // namespace kelmora
