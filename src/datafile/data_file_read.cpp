// Reading a data file into the run state and the point table, by the answer field rules.
#include "console/console_lines.hpp"
#include "convert/notations.hpp"
#include "datafile/data_file.hpp"
#include "datafile/data_file_lines.hpp"
#include "fields/answer_fields.hpp"
#include "fields/table_lines.hpp"
#include "text/line_source.hpp"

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

// Takes the next line of `lines` into `line`; the end of the lines is the end of the file.
ReadStatus requireRecord(LineSource& lines, DataLine& line) {
    std::string_view text;
    if (!lines.next(text)) return ReadStatus::InputEnded;
    setDataLine(line, text);
    return ReadStatus::Accepted;
}

// Cuts the header line into its fields. Returns Accepted or the error of the first field
// that cannot be read.
ReadStatus readHeader(std::string_view text, Header& header) {
    FieldCursor cursor(text);
    cursor.skip(int(HEADER_MARK.size()));
    ReadStatus status = cursor.integer(HEADER_FORMAT_WIDTH, header.inputFormat);
    if (status == ReadStatus::Accepted)
        status = cursor.integer(HEADER_FORMAT_WIDTH, header.outputFormat1);
    if (status == ReadStatus::Accepted)
        status = cursor.integer(HEADER_FORMAT_WIDTH, header.outputFormat2);
    if (status != ReadStatus::Accepted) return status;
    cursor.text(&header.unitLetter, HEADER_UNIT_WIDTH);
    status =
        cursor.real(HEADER_FACTOR_FIELD.width, HEADER_FACTOR_FIELD.digits, header.frequencyFactor);
    if (status == ReadStatus::Accepted)
        status = cursor.integer(HEADER_COUNT_WIDTH, header.pointCount);
    if (status == ReadStatus::Accepted)
        status = cursor.integer(HEADER_FLAG_WIDTH, header.hasOtherReference);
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
    setPointCount(run, header.pointCount);
    run.hasOtherReference = header.hasOtherReference;
    run.settings.otherReference = header.otherReference;
}

// Reads one point line into the point it names. Returns Accepted or the error.
ReadStatus readPointLine(std::string_view text, PointTable& table) {
    FieldCursor cursor(text);
    int16_t number = 0;
    ReadStatus status = cursor.integer(POINT_NUMBER_WIDTH, number);
    if (status != ReadStatus::Accepted) return status;
    if (number < 1 || number > MAX_POINTS) return ReadStatus::OutsideTable;
    float values[7] = {};
    status = cursor.real(TABLE_FREQUENCY_FIELD.width, TABLE_FREQUENCY_FIELD.digits, values[0]);
    for (int column = 1; column <= 6 && status == ReadStatus::Accepted; ++column) {
        const NumberField field = VALUE_FIELDS[column];
        status = cursor.real(field.width, field.digits, values[column]);
    }
    if (status != ReadStatus::Accepted) return status;
    TablePoint& point = table.point[size_t(number)];
    point.frequency = values[0];
    for (int column = 1; column <= 6; ++column) point.value[size_t(column)] = values[column];
    return ReadStatus::Accepted;
}

}  // namespace

ReadStatus readDataLines(LineSource& lines, RunState& run, PointTable& table) {
    DataLine line;
    ReadStatus status = requireRecord(lines, line);
    if (status != ReadStatus::Accepted) return status;
    Header header;
    status = readHeader(line.view(), header);
    if (status != ReadStatus::Accepted) return status;
    if (!headerFitsTable(header)) return ReadStatus::OutsideTable;
    storeHeader(header, run);

    status = requireRecord(lines, line);
    if (status != ReadStatus::Accepted) return status;
    FieldCursor(line.view()).text(run.title.data(), TITLE_LENGTH);

    // The other-reference line (when flagged), the heading and the dashes are not looked at.
    const int passedOver = header.hasOtherReference != 0 ? 3 : 2;
    for (int i = 0; i < passedOver && status == ReadStatus::Accepted; ++i) {
        status = requireRecord(lines, line);
    }
    for (int i = 0; i < header.pointCount && status == ReadStatus::Accepted; ++i) {
        status = requireRecord(lines, line);
        if (status == ReadStatus::Accepted) status = readPointLine(line.view(), table);
    }
    // With no points the writer puts one empty line where the point lines would be.
    if (header.pointCount == 0 && status == ReadStatus::Accepted) {
        status = requireRecord(lines, line);
    }
    return status;
}

ReadStatus readDataFile(DataFile& file, Console& console, RunState& run, PointTable& table) {
    if (file.target == FileTarget::Console) {
        ConsoleLines lines(console);
        return readDataLines(lines, run, table);
    }
    if (file.target == FileTarget::Disk && file.content.empty()) loadDataFile(file);
    MemoryLines lines(file.target == FileTarget::Disk ? std::string_view(file.content)
                                                      : std::string_view());
    return readDataLines(lines, run, table);
}

}  // namespace kelmora
