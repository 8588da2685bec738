/*
 * Feeds a run's input to BlockLines in blocks and sends its lines to standard output or to a new
 * file. Either kind of input gives BlockLines a callback that returns a byte count, so open must
 * succeed before lines is used. The file callback returns 0 both at the end and after a failed
 * read; readError tells the two apart.
 */
#include "filetools/tool_inputs.hpp"

#include <unistd.h>

#include <cerrno>

#include "text/tool_texts.hpp"

namespace kelmora {

ToolInput::~ToolInput() {
    if (fd_ >= 0) ::close(fd_);
}

int ToolInput::open(const std::string& name, std::istream& standardInput) {
    if (name == "-") {
        std::streambuf* buffer = standardInput.rdbuf();
        lines_ = std::make_unique<BlockLines>([buffer](char* block, size_t size) {
            const std::streamsize count = buffer->sgetn(block, std::streamsize(size));
            return count > 0 ? size_t(count) : size_t(0);
        });
        return 0;
    }
    int error = 0;
    fd_ = openInputFile(name, error);
    if (fd_ < 0) return error;
    // The callback keeps `this` and reads through fd_, so the ToolInput must stay in place for as
    // long as its lines are read.
    lines_ = std::make_unique<BlockLines>([this](char* block, size_t size) {
        for (;;) {
            const ssize_t count = ::read(fd_, block, size);
            if (count >= 0) return size_t(count);
            // A read interrupted by a signal is no failure and is tried again.
            if (errno != EINTR) {
                readError_ = errno;
                return size_t(0);
            }
        }
    });
    return 0;
}

int ToolOutput::open(const std::string& name) {
    if (name.empty() || name == "-") return 0;
    return file_.create(name);
}

void ToolOutput::put(std::string_view line) {
    putText(line);
    putText("\n");
}

void ToolOutput::putText(std::string_view text) {
    if (file_.open()) {
        file_.write(text);
        return;
    }
    if (out_.rdbuf()->sputn(text.data(), std::streamsize(text.size())) !=
        std::streamsize(text.size())) {
        // Writing through the buffer leaves the stream's own state untouched, so finish needs this
        // flag to report a short write.
        failed_ = true;
    }
}

int ToolOutput::finish() {
    if (file_.open()) return file_.commit();
    out_.flush();
    return out_ && !failed_ ? 0 : EIO;
}

int finishToolOutput(ToolOutput& output, const ToolStreams& streams, std::string_view name) {
    const int error = output.finish();
    if (error == 0) return TOOL_DONE;
    if (output.toStandardOutput()) {
        const int reason = streams.output != nullptr && streams.output->error() != 0
                               ? streams.output->error()
                               : error;
        reportSystemError(streams.err, TOOL_STANDARD_OUTPUT_NAME, reason);
    } else {
        reportSystemError(streams.err, name, error);
    }
    return TOOL_REFUSED;
}

}  // namespace kelmora
