// Reads arbitrary bytes as a Touchstone file from memory, under a name that gives no ports, a
// one-port and a two-port name. Every read ends with the end of the data or one of the
// Touchstone error numbers and a line inside the file; every record gives a finite point.
// The first hundred points, stored again as a Touchstone file, read back as the same number
// of records when their frequencies increase.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "convert/notations.hpp"
#include "exchange/touchstone_points.hpp"
#include "exchange/touchstone_read.hpp"
#include "exchange/touchstone_write.hpp"
#include "fuzz_support.hpp"
#include "records/run_state.hpp"
#include "text/line_sink.hpp"
#include "text/line_source.hpp"

namespace {

using namespace kelmora;
using kelmora::fuzzing::MemorySink;
using kelmora::fuzzing::require;

bool isTouchstoneError(ReadStatus status) {
    const int number = errorNumber(status);
    return number >= 6701 && number <= 6710;
}

int lineCount(std::string_view bytes) {
    MemoryLines lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
    }
    return lines.lineNumber();
}

void readBack(const RunState& run, const PointTable& table, bool increasing) {
    MemorySink sink;
    writeTouchstoneTable(sink, run, table);
    MemoryLines lines(sink.bytes);
    TouchstoneReader reader(lines, "stored.s1p");
    TouchstoneRecord record;
    ReadStatus status = ReadStatus::Accepted;
    while ((status = reader.next(record)) == ReadStatus::Accepted) {
    }
    if (increasing) {
        require(status == ReadStatus::EndOfInput);
        require(reader.recordCount() == run.pointCount);
    }
}

void readAs(std::string_view bytes, std::string_view name) {
    MemoryLines lines(bytes);
    TouchstoneReader reader(lines, name);
    TouchstoneRecord record;
    RunState run;
    auto table = std::make_unique<PointTable>();
    bool increasing = true;
    ReadStatus status = ReadStatus::Accepted;
    while ((status = reader.next(record)) == ReadStatus::Accepted) {
        const TouchstonePoint point = touchstonePoint(reader.header(), record);
        require(std::isfinite(point.frequency) && std::isfinite(point.value1) &&
                std::isfinite(point.value2));
        if (run.pointCount == MAX_POINTS) continue;
        const TouchstoneNotation notation = touchstoneNotation(reader.header());
        require(notation.code == 1 || notation.code == 2 || notation.code == 5 ||
                notation.code == 6);
        run.inputFormat = notation.code;
        chooseUnit(run, notation.unitLetter);
        TablePoint& entry = table->point[size_t(++run.pointCount)];
        if (run.pointCount > 1 &&
            !(point.frequency > table->point[size_t(run.pointCount - 1)].frequency)) {
            increasing = false;
        }
        entry.frequency = point.frequency;
        entry.value[1] = point.value1;
        entry.value[2] = point.value2;
    }
    require(status == ReadStatus::EndOfInput || isTouchstoneError(status));
    if (status != ReadStatus::EndOfInput) {
        require(reader.failureLine() >= 0 && reader.failureLine() <= lineCount(bytes));
        return;
    }
    require(reader.recordCount() > 0);
    require(reader.header().ports == 1 || reader.header().ports == 2);
    readBack(run, *table, increasing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAs(bytes, "input");
    readAs(bytes, "input.s1p");
    readAs(bytes, "input.s2p");
    return 0;
}
