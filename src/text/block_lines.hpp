// Lines of bytes that arrive in blocks (a file or a pipe read as it comes), cut exactly as
// MemoryLines cuts bytes held whole: LF or CR LF ends a line, a last line without a line
// end is complete, and a run of control-Z and NUL characters at the very end is no data. The
// memory held is one block and the longest line, whatever the length of the input.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "text/line_source.hpp"

namespace kelmora {

class BlockLines final : public LineSource {
public:
    // Reads up to `size` bytes into `buffer`; returns the count, 0 at the end of the input
    // (and on an error, which error() then tells).
    using ReadBlock = std::function<size_t(char* buffer, size_t size)>;

    inline static constexpr size_t BLOCK_SIZE = 1 << 16;

    explicit BlockLines(ReadBlock read);
    bool next(std::string_view& line) override;

    // The first bytes of the input without taking any line (at most one block): enough to
    // tell the kind of a file.
    std::string_view peek();

private:
    // Reads the next block behind the unread bytes. Returns false at the end of the input.
    bool fill();

    ReadBlock read_;
    std::string buffer_;  // the unread bytes are buffer_[start_, end_)
    size_t start_ = 0;
    size_t end_ = 0;
    bool ended_ = false;
};

}  // namespace kelmora
