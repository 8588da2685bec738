#include "text/block_lines.hpp"

#include <cstring>

namespace kelmora {
namespace {

inline constexpr char CONTROL_Z = 0x1a;

}  // namespace

BlockLines::BlockLines(ReadBlock read) : read_(std::move(read)) { buffer_.resize(2 * BLOCK_SIZE); }

bool BlockLines::fill() {
    if (ended_) return false;
    // Move the unread bytes to the front, and grow for a line longer than the buffer.
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    if (buffer_.size() - end_ < BLOCK_SIZE) buffer_.resize(end_ + 2 * BLOCK_SIZE);
    const size_t count = read_(buffer_.data() + end_, BLOCK_SIZE);
    if (count == 0) {
        ended_ = true;
        return false;
    }
    end_ += count;
    return true;
}

std::string_view BlockLines::peek() {
    if (start_ == end_) fill();
    return std::string_view(buffer_.data() + start_, end_ - start_);
}

bool BlockLines::next(std::string_view& line) {
    size_t searched = start_;  // where the search for the line end goes on
    for (;;) {
        const char* data = buffer_.data();
        const void* found = std::memchr(data + searched, '\n', end_ - searched);
        if (found != nullptr) {
            const size_t at = size_t(static_cast<const char*>(found) - data);
            line = std::string_view(data + start_, at - start_);
            start_ = at + 1;
            break;
        }
        const size_t scanned = end_ - start_;  // fill() moves the unread bytes to the front
        if (!fill()) {
            // The last line: without a line end, and without the end marks after it.
            data = buffer_.data();
            size_t length = end_ - start_;
            while (length > 0 &&
                   (data[start_ + length - 1] == CONTROL_Z || data[start_ + length - 1] == '\0')) {
                --length;
            }
            if (length == 0) {
                start_ = end_;
                return false;
            }
            line = std::string_view(data + start_, length);
            start_ = end_;
            break;
        }
        searched = start_ + scanned;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber_;
    return true;
}

}  // namespace kelmora
