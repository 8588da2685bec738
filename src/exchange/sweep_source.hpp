// A one-port sweep read point by point from the content of a file of any kind the program
// knows: a Touchstone file (its first character that is not a blank, tab or line end is "!",
// "#" or "["), or else a data file. The front ends read every file through here.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "convert/notations.hpp"
#include "exchange/touchstone_read.hpp"
#include "precise/one_port.hpp"
#include "text/line_source.hpp"
#include "text/read_status.hpp"

namespace kelmora {

// What a sweep's file says besides its points.
struct SweepInfo {
    SweepForm form;             // the form and reference of the points
    Notation inputNotation;     // the notation of the file's own pair (the converter's in_ columns)
    int unitExponent = 9;       // the file's frequency unit as a power of ten: 0, 3, 6 or 9
    std::string title;          // the first comment, or the data file's title (trailing blanks cut)
    int ports = 1;              // 1 or 2
    int port = 1;               // the port read
    int portImpedanceLine = 0;  // a comment with per-frequency port impedances, 0 if none
    double otherReference = 0.0;  // the data file's other reference (ohms), 0 if none
};

// Reads the points of one sweep.
class SweepSource {
public:
    virtual ~SweepSource() = default;
    // Reads what the file says of the sweep (info()), and for a Touchstone file its first
    // record (one without records is an error; a data file may hold no points). Returns
    // Accepted, or the error (failureLine()).
    virtual ReadStatus start() = 0;
    // The next point: Accepted with `point` filled (the first one again after start()),
    // EndOfInput after the last, or the error.
    virtual ReadStatus next(SweepPoint& point) = 0;
    // The line of the file an error names (0 when none).
    virtual int failureLine() const = 0;
    const SweepInfo& info() const { return info_; }

protected:
    SweepInfo info_;
};

// The sweep of a file whose first bytes are `start` and whose lines `lines` gives, read at
// `port` (a two-port Touchstone file only has a port 2). `name` gives the number of ports of
// a version 1 Touchstone file by its ending (".s2p"); a file so named that does not start as
// a Touchstone file does is refused for data before its option line, not read as a data file.
std::unique_ptr<SweepSource> openSweepSource(LineSource& lines, std::string_view start,
                                             std::string_view name, int port);

}  // namespace kelmora
