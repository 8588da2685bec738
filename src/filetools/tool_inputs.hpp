// The inputs and the output of a run of the file tools: files or standard input read in
// blocks as they arrive, and standard output or a new file written as the rows come.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "filetools/tool_run.hpp"
#include "platform/file_access.hpp"
#include "text/block_lines.hpp"
#include "text/line_sink.hpp"

namespace kelmora {

// One input: a file, or standard input for the name "-".
class ToolInput {
public:
    ToolInput() = default;
    ToolInput(const ToolInput&) = delete;
    ToolInput& operator=(const ToolInput&) = delete;
    ~ToolInput();

    // Opens the input `name`; "-" reads `standardInput`. Returns 0 or the system's error code.
    int open(const std::string& name, std::istream& standardInput);
    // Its lines, as they arrive.
    BlockLines& lines() { return *lines_; }
    // The system's error code of a failed read, 0 when none.
    int readError() const { return readError_; }

private:
    int fd_ = -1;
    int readError_ = 0;
    std::unique_ptr<BlockLines> lines_;
};

// Where a run writes its lines, each ended by LF: standard output as the lines come, or a
// new file put in place when the run succeeds.
class ToolOutput final : public LineSink {
public:
    explicit ToolOutput(std::ostream& standardOutput) : out_(standardOutput) {}

    // Writes to the new file `name` (for "" and "-": standard output). Returns 0 or the
    // system's error code.
    int open(const std::string& name);
    void put(std::string_view line) override;
    // Puts whole lines, each already ended by LF.
    void putText(std::string_view text);
    // Finishes the output: standard output flushed, or the new file put in place. Returns 0 or
    // the system's error code (for standard output EIO).
    int finish();
    // Whether the lines go to standard output.
    bool toStandardOutput() const { return !file_.open(); }

private:
    std::ostream& out_;
    NewFile file_;
    bool failed_ = false;  // standard output took fewer bytes than it was given
};

// Finishes `output` (opened for `name`, "" or "-" for standard output). Returns TOOL_DONE, or
// TOOL_REFUSED after saying on standard error why the output could not be written (for
// standard output, the system's reason its buffer met).
int finishToolOutput(ToolOutput& output, const ToolStreams& streams, std::string_view name);

}  // namespace kelmora
