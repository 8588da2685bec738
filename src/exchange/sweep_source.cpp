#include "exchange/sweep_source.hpp"

#include <memory>

#include "datafile/data_file.hpp"
#include "exchange/touchstone_sweep.hpp"
#include "records/table_sweep.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// A Touchstone file's records at the port read.
class TouchstoneSource final : public SweepSource {
public:
    TouchstoneSource(LineSource& lines, std::string_view name, int port)
        : reader_(lines, name), port_(port) {}

    ReadStatus start() override {
        const ReadStatus status = reader_.next(record_);
        if (status != ReadStatus::Accepted) return status;
        const TouchstoneHeader& header = reader_.header();
        if (port_ == 2 && header.ports != 2) {
            line_ = record_.line;
            return ReadStatus::NoSecondPort;
        }
        info_.form = touchstoneForm(header, port_);
        info_.inputNotation = touchstoneNotation(header, port_);
        info_.unitExponent = header.unitExponent;
        info_.title = std::string(withoutTrailingBlanks(
            std::string_view(header.title.data(), size_t(header.titleLength))));
        info_.ports = header.ports;
        info_.port = port_;
        pending_ = true;
        return ReadStatus::Accepted;
    }

    ReadStatus next(SweepPoint& point) override {
        if (!pending_) {
            const ReadStatus status = reader_.next(record_);
            if (status != ReadStatus::Accepted) {
                // A comment of port impedances may come after the first record.
                info_.portImpedanceLine = reader_.header().portImpedanceLine;
                return status;
            }
        }
        pending_ = false;
        point = touchstoneSweepPoint(reader_.header(), record_, port_);
        return ReadStatus::Accepted;
    }

    int failureLine() const override { return line_ != 0 ? line_ : reader_.failureLine(); }

private:
    TouchstoneReader reader_;
    TouchstoneRecord record_;
    int port_;
    bool pending_ = false;  // the first record, read by start(), is still to be given
    int line_ = 0;          // the line of an error found here rather than by the reader
};

// A data file's points, in the order of their point numbers.
class DataFileSource final : public SweepSource {
public:
    DataFileSource(LineSource& lines, int port) : lines_(lines), port_(port) {}

    ReadStatus start() override {
        if (port_ == 2) return ReadStatus::NoSecondPort;
        const ReadStatus status = readDataLines(lines_, run_, *table_);
        if (status != ReadStatus::Accepted) {
            line_ = lines_.lineNumber();
            return status;
        }
        SweepForm form;
        if (run_.pointCount > 0) tableSweepPoint(run_, *table_, 1, form);
        info_.form = form;
        info_.inputNotation = notationOf(run_.inputFormat);
        info_.unitExponent = run_.unitLetter == 'M' ? 6 : 9;
        info_.title = std::string(
            withoutTrailingBlanks(std::string_view(run_.title.data(), run_.title.size())));
        info_.otherReference = decimalOf(run_.settings.otherReference);
        return ReadStatus::Accepted;
    }

    ReadStatus next(SweepPoint& point) override {
        if (next_ > run_.pointCount) return ReadStatus::EndOfInput;
        SweepForm form;
        point = tableSweepPoint(run_, *table_, next_++, form);
        return ReadStatus::Accepted;
    }

    int failureLine() const override { return line_; }

private:
    LineSource& lines_;
    int port_;
    RunState run_;
    std::unique_ptr<PointTable> table_ = std::make_unique<PointTable>();
    int next_ = 1;
    int line_ = 0;
};

// A file named as Touchstone whose first line is neither a comment, an option line nor a
// keyword: its network data comes before any option line, so what its numbers are cannot be
// told (a data file would be refused for a field it does not hold).
class NoOptionLineSource final : public SweepSource {
public:
    explicit NoOptionLineSource(int line) : line_(line) {}
    ReadStatus start() override { return ReadStatus::TouchstoneNoOptionLine; }
    ReadStatus next(SweepPoint&) override { return ReadStatus::TouchstoneNoOptionLine; }
    int failureLine() const override { return line_; }

private:
    int line_;
};

// The line of the first character of `start` that is not a blank, a tab or a line end.
int firstSignificantLine(std::string_view start) {
    int line = 1;
    for (char c : start) {
        if (c == '\n') {
            ++line;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            break;
        }
    }
    return line;
}

}  // namespace

std::unique_ptr<SweepSource> openSweepSource(LineSource& lines, std::string_view start,
                                             std::string_view name, int port) {
    if (startsTouchstone(start)) return std::make_unique<TouchstoneSource>(lines, name, port);
    if (portsOfName(name) > 0) {
        return std::make_unique<NoOptionLineSource>(firstSignificantLine(start));
    }
    return std::make_unique<DataFileSource>(lines, port);
}

}  // namespace kelmora
