// Cutting bytes into lines, as a data file is cut: held in memory, or arriving in blocks.
#include "text/line_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "text/block_lines.hpp"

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

// The bytes in pieces of `piece` bytes at a time, as a pipe may give them.
std::vector<std::string> blockLinesOf(const std::string& bytes, size_t piece, int& count) {
    size_t at = 0;
    BlockLines lines([&](char* buffer, size_t size) {
        const size_t n = std::min({piece, size, bytes.size() - at});
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return n;
    });
    std::vector<std::string> taken;
    std::string_view line;
    while (lines.next(line)) taken.emplace_back(line);
    count = lines.lineNumber();
    EXPECT_FALSE(lines.next(line));
    return taken;
}

struct LineCase {
    std::string bytes;
    std::vector<std::string> lines;
};

std::vector<LineCase> lineCases() {
    using std::string_literals::operator""s;
    return {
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
}

TEST(MemoryLines, LineEndsAndTheEndOfTheBytes) {
    for (const LineCase& c : lineCases()) {
        int count = 0;
        EXPECT_EQ(linesOf(c.bytes, count), c.lines) << c.bytes;
        EXPECT_EQ(count, int(c.lines.size()));
    }
}

// Bytes that arrive in pieces are cut exactly as the same bytes held whole, wherever the
// pieces end; a line longer than a block is taken whole.
TEST(BlockLines, CutAsTheBytesHeldWholeWhereverThePiecesEnd) {
    std::vector<LineCase> cases = lineCases();
    const std::string longLine(3 * BlockLines::BLOCK_SIZE + 17, 'x');
    cases.push_back({"short\n" + longLine + "\r\nend", {"short", longLine, "end"}});
    for (const LineCase& c : cases) {
        for (size_t piece : {size_t(1), size_t(2), size_t(3), size_t(7), BlockLines::BLOCK_SIZE}) {
            int count = 0;
            EXPECT_EQ(blockLinesOf(c.bytes, piece, count), c.lines)
                << c.bytes.substr(0, 40) << " in pieces of " << piece;
            EXPECT_EQ(count, int(c.lines.size()));
        }
    }
}

TEST(BlockLines, PeekShowsTheFirstBytesWithoutTakingALine) {
    const std::string bytes = "! title\n# MHZ S MA R 50\n";
    size_t at = 0;
    BlockLines lines([&](char* buffer, size_t size) {
        const size_t n = std::min(size, bytes.size() - at);
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return n;
    });
    EXPECT_EQ(lines.peek(), bytes);
    std::string_view line;
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "! title");
    EXPECT_EQ(lines.lineNumber(), 1);
}

}  // namespace
}  // namespace kelmora
