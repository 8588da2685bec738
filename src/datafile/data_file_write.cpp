// Storing the table: the lines of a data file, each followed by CR LF.
#include <algorithm>

#include "datafile/data_file.hpp"
#include "datafile/record_writer.hpp"
#include "fields/number_format.hpp"
#include "fields/table_lines.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";

// "..", the three notation codes, the unit letter, the frequency factor, the point count,
// the other-reference flag and the other reference impedance: 26 characters.
void buildHeaderLine(LineText& line, const RunState& run) {
    line.clear();
    line.literal(HEADER_MARK)
        .integer(run.inputFormat, HEADER_FORMAT_WIDTH)
        .integer(run.outputFormat1, HEADER_FORMAT_WIDTH)
        .integer(run.outputFormat2, HEADER_FORMAT_WIDTH)
        .text(std::string_view(&run.unitLetter, 1), HEADER_UNIT_WIDTH)
        .fixed(run.settings.frequencyFactor, HEADER_FACTOR_FIELD)
        .integer(run.pointCount, HEADER_COUNT_WIDTH)
        .integer(run.hasOtherReference, HEADER_FLAG_WIDTH)
        .fixed(run.settings.otherReference, HEADER_REFERENCE_FIELD);
}

// Whether a real is written as asterisks in a fixed or general field.
bool fixedOverflows(float value, NumberField field) {
    char text[MAX_FIELD_WIDTH];
    formatFixed(text, value, field.width, field.digits);
    return text[0] == '*';
}
bool integerOverflows(long value, int width) {
    char text[MAX_FIELD_WIDTH];
    formatInteger(text, value, width);
    return text[0] == '*';
}

// Names one overflowed field in the report, the first after the lead and the file's name.
class OverflowList {
public:
    OverflowList(std::ostream& report, std::string_view name) : report_(report), name_(name) {}
    std::ostream& next() {
        report_ << (count_++ == 0 ? OVERFLOW_REPORT_LEAD : ", ");
        if (count_ == 1) report_ << name_ << OVERFLOW_REPORT_MIDDLE;
        return report_;
    }
    int finish() {
        if (count_ > 0) report_ << OVERFLOW_REPORT_TAIL << LINE_END << std::flush;
        return count_;
    }

private:
    std::ostream& report_;
    std::string_view name_;
    int count_ = 0;
};

}  // namespace

int writeOverflowReport(std::ostream& report, std::string_view name, const RunState& run,
                        const PointTable& table) {
    OverflowList list(report, name);
    // The header's fields that can come from a file read earlier; the codes are 1..10 and the
    // count at most 100, which always fit.
    if (fixedOverflows(run.settings.frequencyFactor, HEADER_FACTOR_FIELD)) {
        list.next() << OVERFLOW_FACTOR;
    }
    if (integerOverflows(run.hasOtherReference, HEADER_FLAG_WIDTH)) list.next() << OVERFLOW_FLAG;
    if (fixedOverflows(run.settings.otherReference, HEADER_REFERENCE_FIELD)) {
        list.next() << OVERFLOW_REFERENCE;
    }
    // Of a point's fields only the frequency can overflow: a value field's general notation
    // is at most 11 characters for 4 digits (-9999.5 carried to "-10000.    ") and at most
    // 10 for 3, within the 12 and 11 of the layout.
    const int count = run.pointCount;
    for (int i = 1; i <= count; ++i) {
        if (fixedOverflows(table.point[size_t(i)].frequency, TABLE_FREQUENCY_FIELD)) {
            list.next() << OVERFLOW_POINT << i << OVERFLOW_FREQUENCY;
        }
    }
    return list.finish();
}

void putDataFileLines(LineSink& sink, const RunState& run, const PointTable& table) {
    LineText line;
    buildHeaderLine(line, run);
    sink.put(line.view());
    sink.put(std::string_view(run.title.data(), run.title.size()));
    // Any flag other than 0 carries the reference line: the reader passes over three lines
    // for every such flag, so a file read with an odd flag is stored so that it reads back.
    if (run.hasOtherReference != 0) {
        buildOtherReferenceLine(line, run.settings.otherReference);
        sink.put(line.view());
    }
    buildTableHeading(line, run);
    sink.put(line.view());
    buildDashLine(line);
    sink.put(line.view());
    // The point lines are one run whose end closes the current line: with no points that
    // line is empty.
    for (int i = 1; i <= run.pointCount; ++i) {
        buildTableLine(line, i, table.point[size_t(i)]);
        sink.put(line.view());
    }
    if (run.pointCount == 0) sink.put("");
}

ReadStatus writeDataFile(DataFile& file, Console& console, const RunState& run,
                         const PointTable& table) {
    if (file.access != FileAccess::Store) return ReadStatus::WriteRefused;
    RecordWriter writer(file, console);
    putDataFileLines(writer, run, table);
    return writer.finish();
}

}  // namespace kelmora
