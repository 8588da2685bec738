#include "datafile/record_writer.hpp"

#include <unistd.h>

#include <cerrno>

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";

// The error number of a refused write, by the system's error code.
ReadStatus writeErrorNumber(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return ReadStatus::DiskFull;
        default:
            return ReadStatus::WriteRefused;  // access denied, and every other refusal
    }
}

}  // namespace

void RecordWriter::put(std::string_view record) {
    if (status_ != ReadStatus::Accepted) return;
    switch (file_.target) {
        case FileTarget::Disk:
            putDisk(record);
            putDisk(LINE_END);
            break;
        case FileTarget::Console:
            if (wholeLines_) {
                showLine(console_, " ");
                console_.state.keepLine = true;  // the line's text follows as it is
            }
            showLine(console_, record);
            break;
        case FileTarget::ErrorOutput:
            if (wholeLines_) {
                putErrorOutput(" ");
                console_.err << record;
            } else {
                putErrorOutput(record);
            }
            break;
        case FileTarget::Null:
            break;
        case FileTarget::None:
            status_ = ReadStatus::WriteRefused;
            break;
    }
}

void RecordWriter::putDisk(std::string_view bytes) {
    if (status_ != ReadStatus::Accepted) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.file) != bytes.size()) {
        status_ = writeErrorNumber(errno);
    }
}

// The same control characters as console lines, on the error output.
void RecordWriter::putErrorOutput(std::string_view record) {
    std::ostream& err = console_.err;
    err << lineAdvance(record.empty() ? ' ' : record[0], errorLineOpen_);
    if (!record.empty()) err << record.substr(1);
    errorLineOpen_ = true;
}

ReadStatus RecordWriter::finish() {
    switch (file_.target) {
        case FileTarget::Disk:
            if (status_ == ReadStatus::Accepted && std::fflush(file_.file) != 0)
                status_ = writeErrorNumber(errno);
            // A file system that cannot sync (EINVAL) has nothing more to do.
            if (status_ == ReadStatus::Accepted && ::fsync(fileno(file_.file)) != 0 &&
                errno != EINVAL) {
                status_ = writeErrorNumber(errno);
            }
            break;
        case FileTarget::Console:
            console_.out.flush();
            break;
        case FileTarget::ErrorOutput:
            // Nothing else writes to the error output after a store: end its last line.
            if (errorLineOpen_) console_.err << LINE_END;
            console_.err.flush();
            break;
        case FileTarget::Null:
        case FileTarget::None:
            break;
    }
    return status_;
}

}  // namespace kelmora
