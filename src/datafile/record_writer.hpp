// Writing the lines of one store to what the data-file connection reaches.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "datafile/data_file.hpp"
#include "text/line_sink.hpp"

namespace kelmora {

// Puts the lines of one store and keeps the first error. A disk file receives each line and
// CR LF (a writer of whole lines for other tools, Touchstone and CSV: LF). On the console and error
// output devices each line is an output line: the data file's lines bring their own control
// character; a writer of whole lines (Touchstone, CSV) has a blank control character put before
// each of its lines, so every character shows.
class RecordWriter final : public LineSink {
public:
    RecordWriter(DataFile& file, Console& console, bool wholeLines = false)
        : file_(file), console_(console), wholeLines_(wholeLines) {}

    void put(std::string_view record) override;
    // Makes sure everything written has reached its destination. Returns Accepted or the error.
    ReadStatus finish();

private:
    void putDisk(std::string_view bytes);
    void putErrorOutput(std::string_view record);

    DataFile& file_;
    Console& console_;
    bool wholeLines_;
    bool errorLineOpen_ = false;  // a line on the error output still owes its line break
    ReadStatus status_ = ReadStatus::Accepted;
};

}  // namespace kelmora
