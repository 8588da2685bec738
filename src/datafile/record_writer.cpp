#include "datafile/record_writer.hpp"

#include <unistd.h>

#include <cerrno>

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";
inline constexpr std::string_view EXCHANGE_LINE_END = "\n";  // CSV and Touchstone for other tools

// The error number of a refused write, by the system's error code.
ReadStatus writeErrorNumber(int systemError) {
    switch (systemError) {
        case EEXIST:
            return ReadStatus::FileExists;  // a file of the name appeared while writing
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
            putDisk(wholeLines_ ? EXCHANGE_LINE_END : LINE_END);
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
    file_.stored.write(bytes);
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
            // The whole file is written, synced and put in place under its name.
            if (status_ == ReadStatus::Accepted) {
                if (const int error = file_.stored.commit(); error != 0) {
                    status_ = writeErrorNumber(error);
                }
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
