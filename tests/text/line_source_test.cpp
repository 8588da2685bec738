// Cutting bytes held in memory into lines, as a data file is cut.
#include "text/line_source.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmora {
namespace {

std::vector<std::string> linesOf(std::string_view bytes, int& count) {
    MemoryLines lines(bytes);
    std::vector<std::string> taken;
    std::string_view line;
    while (lines.next(line)) {
        taken.emplace_back(line);
        EXPECT_EQ(lines.lineNumber(), int(taken.size()));
    }
    count = lines.lineNumber();
    EXPECT_FALSE(lines.next(line));  // the end stays the end
    return taken;
}

TEST(MemoryLines, LineEndsAndTheEndOfTheBytes) {
    using std::string_literals::operator""s;
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},      // a last line without a line end is complete
        {"a\r\n\r\n", {"a", ""}},  // an empty line is a line
        {"a\rb\n", {"a\rb"}},      // a lone CR inside a line is an ordinary character
        {"a\r", {"a"}},            // ... but not at the very end
        {"a\n\x1a", {"a"}},        // control-Z and NUL at the very end are no data
        {"a\n\x1a\0\x1a"s, {"a"}},
        {"a\x1a\n", {"a\x1a"}},  // ... but they are inside a line
        {"a\r\x1a", {"a"}},
        {"\x1a", {}},
        {"\0a\n"s, {"\0a"s}},
    };
    for (const Case& c : cases) {
        int count = 0;
        EXPECT_EQ(linesOf(c.bytes, count), c.lines) << c.bytes;
        EXPECT_EQ(count, int(c.lines.size()));
    }
}

}  // namespace
}  // namespace kelmora
