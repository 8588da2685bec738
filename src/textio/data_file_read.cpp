// Reading a data file into the run state and the point table, by the answer field rules.
#include "convert/formats.hpp"
#include "textio/answer_fields.hpp"
#include "textio/data_file.hpp"
#include "textio/data_file_lines.hpp"
#include "textio/prompts.hpp"
#include "textio/table_lines.hpp"

namespace kelmora {
namespace {

// The header line's fields as read, before any of them is stored.
struct Header {
    int16_t inputFormat = 0;
    int16_t outputFormat1 = 0;
    int16_t outputFormat2 = 0;
    char unitLetter = ' ';
    float frequencyFactor = 0.0f;
    int16_t pointCount = 0;
    int16_t hasOtherReference = 0;
    float otherReference = 0.0f;
};


// Reads the next line of the connected file or device. Returns false at its end.
bool readRecord(DataFile& file, Console& console, DataLine& line) {
    switch (file.target) {
        case FileTarget::Disk:
            return readDataLine(file.file, line);
        case FileTarget::Console:
            if (!readConsoleLine(console)) return false;
            setDataLine(line, console.line);
            return true;
        case FileTarget::ErrorOutput:
        case FileTarget::Null:
        case FileTarget::None:
            break;
    }
    return false;
}

[[noreturn]] void readFailure(DataFile& file, Console& console, ReadStatus number) {
    fatalError(console, number, OPERATION_READ, file.name);
}

// Reads the next line, or fails with the end of the file.
void requireRecord(DataFile& file, Console& console, DataLine& line) {
    if (!readRecord(file, console, line)) readFailure(file, console, ReadStatus::InputEnded);
}

// Cuts the header line into its fields. Returns Accepted or the error of the first field
// that cannot be read.
ReadStatus readHeader(std::string_view text, Header& header) {
    FieldCursor cursor(text);
    cursor.skip(int(HEADER_MARK.size()));
    ReadStatus status = cursor.integer(HEADER_FORMAT_WIDTH, header.inputFormat);
    if (status == ReadStatus::Accepted) status = cursor.integer(HEADER_FORMAT_WIDTH, header.outputFormat1);
    if (status == ReadStatus::Accepted) status = cursor.integer(HEADER_FORMAT_WIDTH, header.outputFormat2);
    if (status != ReadStatus::Accepted) return status;
    cursor.text(&header.unitLetter, HEADER_UNIT_WIDTH);
    status = cursor.real(HEADER_FACTOR_FIELD.width, HEADER_FACTOR_FIELD.digits, header.frequencyFactor);
    if (status == ReadStatus::Accepted) status = cursor.integer(HEADER_COUNT_WIDTH, header.pointCount);
    if (status == ReadStatus::Accepted) status = cursor.integer(HEADER_FLAG_WIDTH, header.hasOtherReference);
    if (status != ReadStatus::Accepted) return status;
    return cursor.real(HEADER_REFERENCE_FIELD.width, HEADER_REFERENCE_FIELD.digits,
                       header.otherReference);
}

// Whether the table can hold what the header describes: notation codes 1 to 10 and at most
// MAX_POINTS points.
bool headerFitsTable(const Header& header) {
    return isKnownFormat(header.inputFormat) && isKnownFormat(header.outputFormat1) &&
           isKnownFormat(header.outputFormat2) && header.pointCount >= 0 &&
           header.pointCount <= MAX_POINTS;
}

void storeHeader(const Header& header, RunState& run) {
    run.inputFormat = header.inputFormat;
    run.outputFormat1 = header.outputFormat1;
    run.outputFormat2 = header.outputFormat2;
    run.unitLetter = header.unitLetter;
    run.settings.frequencyFactor = header.frequencyFactor;
    run.pointCount = header.pointCount;
    run.hasOtherReference = header.hasOtherReference;
    run.settings.otherReference = header.otherReference;
}

// Reads one point line into the point it names. Any failure is the fatal report.
void readPointLine(DataFile& file, Console& console, std::string_view text, PointTable& table) {
    FieldCursor cursor(text);
    int16_t number = 0;
    ReadStatus status = cursor.integer(POINT_NUMBER_WIDTH, number);
    if (status != ReadStatus::Accepted) readFailure(file, console, status);
    if (number < 1 || number > MAX_POINTS) readFailure(file, console, ReadStatus::OutsideTable);
    float values[7] = {};
    status = cursor.real(TABLE_FREQUENCY_FIELD.width, TABLE_FREQUENCY_FIELD.digits, values[0]);
    for (int column = 1; column <= 6 && status == ReadStatus::Accepted; ++column) {
        const NumberField field = VALUE_FIELDS[column];
        status = cursor.real(field.width, field.digits, values[column]);
    }
    if (status != ReadStatus::Accepted) readFailure(file, console, status);
    TablePoint& point = table.point[size_t(number)];
    point.frequency = values[0];
    for (int column = 1; column <= 6; ++column) point.value[size_t(column)] = values[column];
}

}  // namespace

void readDataFile(DataFile& file, Console& console, RunState& run, PointTable& table) {
    DataLine line;
    requireRecord(file, console, line);
    Header header;
    const ReadStatus status = readHeader(line.view(), header);
    if (status != ReadStatus::Accepted) readFailure(file, console, status);
    if (!headerFitsTable(header)) readFailure(file, console, ReadStatus::OutsideTable);
    storeHeader(header, run);

    requireRecord(file, console, line);
    FieldCursor(line.view()).text(run.title.data(), TITLE_LENGTH);

    // The other-reference line (when flagged), the heading and the dashes are not looked at.
    const int passedOver = header.hasOtherReference != 0 ? 3 : 2;
    for (int i = 0; i < passedOver; ++i) requireRecord(file, console, line);

    for (int i = 0; i < header.pointCount; ++i) {
        requireRecord(file, console, line);
        readPointLine(file, console, line.view(), table);
    }
    // With no points the writer puts one empty line where the point lines would be.
    if (header.pointCount == 0) requireRecord(file, console, line);
}

}  // namespace kelmora
