// Standard input and output through the program's own buffers. Answers come in large
// blocks, and the input can tell whether the next answer line is already there, so that the
// console sends its shown lines only when the program is about to wait for the other end.
#pragma once

#include <streambuf>
#include <string_view>

namespace kelmora {

inline constexpr int INPUT_BUFFER_SIZE = 16384;
inline constexpr int OUTPUT_BUFFER_SIZE = 65536;  // a whole session's output, as a rule

// Reads a file descriptor in blocks of up to INPUT_BUFFER_SIZE bytes.
class InputBuffer : public std::streambuf {
public:
    explicit InputBuffer(int fd) : fd_(fd) {}
    InputBuffer(const InputBuffer&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;

    // Whether the next line can be read without waiting: a line end is already buffered, or
    // the input has ended (the read then ends at once). Takes in, without waiting, whatever
    // has arrived meanwhile. False when the read would wait for more bytes.
    bool lineReady();

    // Takes the next line when its line end is already buffered: `line` views it (without
    // the line feed) until the buffer is next read or filled. False, with nothing taken,
    // when the line is not whole in the buffer; the stream's own reading then takes it.
    bool takeBufferedLine(std::string_view& line);

protected:
    int_type underflow() override;

private:
    // Reads what can be read into the free part of the buffer, moving the unread bytes to
    // its front first. Waits only when nothing is buffered and nothing has arrived. Returns
    // false at the end of input (or a read error, which ends the input too).
    bool fill();

    int fd_;
    bool ended_ = false;  // a read returned the end of input (or failed)
    char buffer_[INPUT_BUFFER_SIZE];
};

// Writes to a file descriptor: bytes are kept until the buffer is full or the stream is
// flushed.
class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + OUTPUT_BUFFER_SIZE); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() override { sync(); }

    // The system's error code of the first write that failed, 0 while none has.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    // Writes all of [bytes, bytes + count) to the descriptor. Returns false on an error.
    bool writeAll(const char* bytes, std::streamsize count);

    int fd_;
    int error_ = 0;
    char buffer_[OUTPUT_BUFFER_SIZE];
};

}  // namespace kelmora
