// Reads arbitrary bytes as a data file, from memory as a disk file's lines and from the
// console device. Each read either fills the run state and the table or gives an error
// number; it never writes outside the table (the table has exactly its own size on the heap,
// and the standard containers check their indexes). A table that was read is stored again in
// memory, and the stored lines read back, or fail only on a value that overflowed its field.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console_lines.hpp"
#include "convert/notations.hpp"
#include "datafile/data_file.hpp"
#include "fuzz_support.hpp"
#include "records/run_state.hpp"
#include "text/line_sink.hpp"
#include "text/line_source.hpp"

namespace {

using namespace kelmora;
using kelmora::fuzzing::MemorySink;
using kelmora::fuzzing::require;

struct Table {
    RunState run;
    std::unique_ptr<PointTable> points = std::make_unique<PointTable>();
};

// What a successful read leaves behind fits the table.
void checkTable(const RunState& run) {
    require(run.pointCount >= 0 && run.pointCount <= MAX_POINTS);
    require(isKnownFormat(run.inputFormat));
    require(isKnownFormat(run.outputFormat1));
    require(isKnownFormat(run.outputFormat2));
}

bool isDataFileError(ReadStatus status) {
    const int number = errorNumber(status);
    return (number >= 6100 && number <= 6104) || number == 6302 || number == 6303 ||
           status == ReadStatus::InputEnded || status == ReadStatus::OutsideTable;
}

// Stores the table that was read and reads the stored lines back.
void storeAndReadBack(const Table& source) {
    MemorySink sink;
    putDataFileLines(sink, source.run, *source.points);
    MemoryLines lines(sink.bytes);
    Table again;
    const ReadStatus status = readDataLines(lines, again.run, *again.points);
    if (status == ReadStatus::Accepted) {
        checkTable(again.run);
        require(again.run.inputFormat == source.run.inputFormat);
        require(again.run.outputFormat1 == source.run.outputFormat1);
        require(again.run.outputFormat2 == source.run.outputFormat2);
        require(again.run.pointCount == source.run.pointCount);
        require(again.run.hasOtherReference == source.run.hasOtherReference);
        require(again.run.title == source.run.title);
    } else {
        // Only a value too wide for its field (written as asterisks) stops the read.
        require(status == ReadStatus::RealCharacter);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        MemoryLines lines(bytes);
        Table table;
        const ReadStatus status = readDataLines(lines, table.run, *table.points);
        require(status == ReadStatus::Accepted || isDataFileError(status));
        if (status == ReadStatus::Accepted) {
            checkTable(table.run);
            // A flag other than 0 and 1 passes over three lines on reading, but the writer
            // puts the other-reference line there only for 1: such a table does not read back.
            if (table.run.hasOtherReference == 0 || table.run.hasOtherReference == 1) {
                storeAndReadBack(table);
            }
        }
    }
    {
        // The console device reads the same bytes as answer lines.
        std::istringstream in{std::string(bytes)};
        std::ostringstream out;
        std::ostringstream err;
        Console console(in, out, err);
        ConsoleLines lines(console);
        Table table;
        const ReadStatus status = readDataLines(lines, table.run, *table.points);
        require(status == ReadStatus::Accepted || isDataFileError(status));
        if (status == ReadStatus::Accepted) checkTable(table.run);
    }
    return 0;
}
