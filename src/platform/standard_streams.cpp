/*
 * Buffers a file descriptor in each direction behind the standard stream interface. On input, fill
 * is the one place that reads, and underflow and lineReady call it for more bytes;
 * takeBufferedLine only hands out what is already there. On output, overflow and xsputn empty the
 * buffer through sync, and writeAll makes the system calls.
 */
#include "platform/standard_streams.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelmora {

bool InputBuffer::fill() {
    if (ended_) return false;
    const std::ptrdiff_t unread = egptr() - gptr();
    if (unread > 0 && gptr() != buffer_) std::memmove(buffer_, gptr(), size_t(unread));
    setg(buffer_, buffer_, buffer_ + unread);
    // A read for 0 bytes would return 0 and be taken for the end of input.
    if (unread == INPUT_BUFFER_SIZE) return true;  // nothing more fits
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_ + unread, size_t(INPUT_BUFFER_SIZE - unread));
        if (n > 0) {
            setg(buffer_, buffer_, buffer_ + unread + n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        ended_ = true;
        return false;
    }
}

InputBuffer::int_type InputBuffer::underflow() {
    if (gptr() == egptr() && !fill()) return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

bool InputBuffer::lineReady() {
    for (;;) {
        const std::ptrdiff_t unread = egptr() - gptr();
        if (unread > 0 && std::memchr(gptr(), '\n', size_t(unread)) != nullptr) return true;
        if (ended_) return true;
        // A line longer than the buffer: the read goes on past it and may wait.
        if (unread == INPUT_BUFFER_SIZE) return false;
        pollfd input{fd_, POLLIN, 0};
        const int events = ::poll(&input, 1, 0);
        if (events < 0 && errno == EINTR) continue;
        if (events <= 0) return false;  // nothing has arrived: the read would wait
        // The result is not needed: the next pass looks for a line end again and checks ended_.
        fill();  // bytes, the end of input or an error: a read returns at once
    }
}

bool InputBuffer::takeBufferedLine(std::string_view& line) {
    char* begin = gptr();
    const std::ptrdiff_t unread = egptr() - begin;
    if (unread <= 0) return false;
    char* end = static_cast<char*>(std::memchr(begin, '\n', size_t(unread)));
    if (end == nullptr) return false;
    // With "ab\ncd" buffered, the line views "ab" inside buffer_ and 3 bytes are consumed; "cd"
    // stays until its line feed arrives or underflow serves it.
    line = std::string_view(begin, size_t(end - begin));
    gbump(int(end + 1 - begin));
    return true;
}

bool OutputBuffer::writeAll(const char* bytes, std::streamsize count) {
    while (count > 0) {
        const ssize_t n = ::write(fd_, bytes, size_t(count));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Only the first failure is kept; a write that returns 0 sets no errno and counts as
            // EIO.
            if (error_ == 0) error_ = n < 0 ? errno : EIO;
            return false;
        }
        bytes += n;
        count -= n;
    }
    return true;
}

int OutputBuffer::sync() {
    const std::streamsize pending = pptr() - pbase();
    // Emptied before the write, so the bytes of a failed write are dropped, not sent again at the
    // next flush.
    setp(buffer_, buffer_ + OUTPUT_BUFFER_SIZE);
    return writeAll(buffer_, pending) ? 0 : -1;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize OutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    // With 6 bytes free, 10 new ones first flush the older bytes, which keeps the output in order.
    if (count > epptr() - pptr()) {
        if (sync() != 0) return 0;
        // Too much for the buffer even when empty: straight through.
        if (count >= OUTPUT_BUFFER_SIZE) return writeAll(bytes, count) ? count : 0;
    }
    std::memcpy(pptr(), bytes, size_t(count));
    pbump(int(count));
    return count;
}

}  // namespace kelmora
