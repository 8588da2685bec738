// Sources of text lines for the file readers: a file's bytes held in memory here, the console
// device's answer lines in console/console_lines.hpp. The readers take their lines from any
// source, so that the same reading serves a disk file, the console device, the file tools and
// the fuzz targets.
#pragma once

#include <string_view>

namespace kelmora {

// Gives one line after the other, each without its line end.
class LineSource {
public:
    // Takes the next line into `line` (valid until the next call). Returns false when no
    // line is left.
    virtual bool next(std::string_view& line) = 0;
    // The number of the line last taken: 1 for the first, 0 before any.
    int lineNumber() const { return lineNumber_; }

protected:
    ~LineSource() = default;
    int lineNumber_ = 0;
};

// The lines of bytes held in memory, cut as a data file is: LF or CR LF ends a line, a last
// line without a line end is complete, and a run of control-Z and NUL characters at the very
// end of the bytes is no data. A line keeps every character; a lone CR is an ordinary one
// except at the end of the bytes.
class MemoryLines final : public LineSource {
public:
    explicit MemoryLines(std::string_view bytes);
    bool next(std::string_view& line) override;

private:
    std::string_view rest_;
};

// The first character of `bytes` that is not a blank, tab, CR or LF; '\0' when there is none.
char firstSignificantCharacter(std::string_view bytes);

}  // namespace kelmora
