// Reading Touchstone files (versions 1.x and 2.0) of one or two ports, record by record.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "text/line_source.hpp"
#include "text/read_status.hpp"

namespace kelmora {

// The parameter a file holds.
enum class TouchstoneParameter : uint8_t { S, Y, Z };
// The number format of its pairs: dB and angle, magnitude and angle, real and imaginary.
enum class TouchstoneFormat : uint8_t { DecibelAngle, MagnitudeAngle, RealImaginary };

// What the option line, the keywords and the comments say.
struct TouchstoneHeader {
    int unitExponent = 9;  // the frequency unit as a power of ten: 0 Hz, 3 kHz, 6 MHz, 9 GHz
    TouchstoneParameter parameter = TouchstoneParameter::S;
    TouchstoneFormat format = TouchstoneFormat::MagnitudeAngle;
    std::array<double, 2> reference = {50.0, 50.0};  // ohms, port 1 and port 2
    int version = 1;                                 // 1 for 1.x, 2 for 2.0 and later 2.x
    int ports = 0;                                   // 1 or 2 once known, 0 before the first record
    bool lowerOrUpperMatrix = false;  // a two-port matrix given as one triangle (3 pairs)
    std::array<char, 80> title = {};  // the text of the first comment, blank padded
    int titleLength = 0;              // characters of the title, 0 without a comment
    long declaredFrequencies = 0;     // [Number of Frequencies], 0 when not given
    int declaredFrequenciesLine = 0;  // the line of [Number of Frequencies]
    int portImpedanceLine = 0;        // the first comment with per-frequency port impedances
};

// One frequency of network data: the frequency in the file's unit and in hertz, and the
// pairs in the file's format. A one-port record fills pair 0; a two-port record fills pairs 0
// to 3 as N11, N21, N12, N22 (a triangle gives the one off-diagonal pair twice).
struct TouchstoneRecord {
    double frequency = 0.0;    // as written, in the file's unit
    double frequencyHz = 0.0;  // the decimal written, times the unit, correctly rounded
    std::array<std::array<double, 2>, 4> pair = {};
    int line = 0;  // the line the record begins on
};

// Whether bytes are a Touchstone file: their first character that is not a blank, tab or
// line end is "!", "#" or "[" (after the UTF-8 byte order mark some editors write).
bool startsTouchstone(std::string_view bytes);

// The number of ports a name ending in ".s2p" (any letter, any case, any digits) gives; 0
// for every other name.
int portsOfName(std::string_view name);

// Reads the network data of a Touchstone file from a line source. Every finite number is
// taken as written, in double precision; neighbouring records may share a frequency (the
// joints of segmented sweeps), frequencies that go down are refused.
class TouchstoneReader {
public:
    // `fileName` gives the number of ports of a version 1 file when its name ends in
    // ".s1p", ".s2p", ... (any letter and case before the digits); else the first data line
    // does (9 numbers: two ports).
    TouchstoneReader(LineSource& lines, std::string_view fileName);

    // Reads the next record. Returns Accepted with `record` filled, EndOfInput at the end of
    // the network data, or the error (its line is failureLine()). After an error or the end,
    // every further call returns the same.
    ReadStatus next(TouchstoneRecord& record);

    const TouchstoneHeader& header() const { return header_; }
    // The file's line that the last error names.
    int failureLine() const { return failureLine_; }
    // Records read so far.
    long recordCount() const { return recordCount_; }

private:
    ReadStatus fail(ReadStatus status, int line);
    void takeComment(std::string_view& text);
    ReadStatus readOptionLine(std::string_view text);
    ReadStatus readKeyword(std::string_view text);
    ReadStatus readReference(std::string_view values);
    ReadStatus portsOfFirstRecord(std::string_view text);
    ReadStatus takeNumbers(std::string_view text, TouchstoneRecord& record, bool& completed);
    void finishRecord(TouchstoneRecord& record);
    int valuesPerRecord() const;

    LineSource& lines_;
    TouchstoneHeader header_;
    int portsOfName_ = 0;          // ports named by the file name's ending, 0 if none
    bool optionLineSeen_ = false;  // only the first option line counts
    bool inInformation_ = false;   // between [Begin Information] and [End Information]
    int referencesWanted_ = 0;     // [Reference] values still to come on further lines
    bool ended_ = false;           // [End], [Noise Data] or noise reached: no more data
    ReadStatus status_ = ReadStatus::Accepted;  // the lasting result once ended or failed
    int failureLine_ = 0;
    long recordCount_ = 0;
    int valuesTaken_ = 0;       // values of the record being gathered
    int recordLine_ = 0;        // the line the record being gathered began on
    double values_[9] = {};     // its values: the frequency, then the pairs
    double frequencyHz_ = 0.0;  // the frequency of the record being gathered, in hertz
    double lastFrequencyHz_ = 0.0;
};

// The whole file read once before any of it is used: how the reading ended (EndOfInput for
// a file without fault), the line a fault names, the records and the header of the whole file.
struct TouchstoneCheck {
    ReadStatus status;
    int failureLine;
    long records;
    TouchstoneHeader header;
    double highestFrequencyHz;  // of the last record
};
TouchstoneCheck checkTouchstone(std::string_view content, std::string_view fileName);

// The title a read file gives the table: its first comment, or else the file's name.
std::string_view touchstoneTitle(const TouchstoneHeader& header, std::string_view fileName);

}  // namespace kelmora
