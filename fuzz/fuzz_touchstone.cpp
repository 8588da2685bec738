// Reads arbitrary bytes as a Touchstone file from memory, under a name that gives no ports, a
// one-port and a two-port name, through the sweep source every front end reads with, in
// blocks of a few bytes as a pipe may give them. Every read ends with the end of the data or
// one of the Touchstone error numbers and a line inside the file; the points as the
// dialogue's table takes them are finite or refused with E6708; the first hundred points,
// written again as a Touchstone file, read back as the same number of records.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/touchstone_table.hpp"
#include "exchange/sweep_source.hpp"
#include "exchange/sweep_writers.hpp"
#include "exchange/touchstone_sweep.hpp"
#include "fuzz_support.hpp"
#include "text/block_lines.hpp"
#include "text/line_source.hpp"

namespace {

using namespace kelmora;
using kelmora::fuzzing::MemorySink;
using kelmora::fuzzing::require;

bool isTouchstoneError(ReadStatus status) {
    const int number = errorNumber(status);
    return number >= 6701 && number <= 6713;
}

int lineCount(std::string_view bytes) {
    MemoryLines lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
    }
    return lines.lineNumber();
}

// The points written as a Touchstone file read back as as many records.
void readBack(const SweepForm& form, const std::vector<SweepPoint>& points) {
    MemorySink sink;
    putTouchstoneHeader(sink, "read back", 9);
    for (const SweepPoint& point : points) putTouchstonePoint(sink, 9, 10, form, point);
    MemoryLines lines(sink.bytes);
    TouchstoneReader reader(lines, "stored.s1p");
    TouchstoneRecord record;
    long count = 0;
    ReadStatus status = ReadStatus::Accepted;
    while ((status = reader.next(record)) == ReadStatus::Accepted) ++count;
    // A point whose coefficient has no finite value is written as such, and refused.
    if (status == ReadStatus::TouchstoneWord) return;
    require(status == ReadStatus::EndOfInput);
    require(count == long(points.size()));
}

void readAs(std::string_view bytes, std::string_view name, size_t piece) {
    size_t at = 0;
    BlockLines lines([&](char* buffer, size_t size) {
        const size_t n = std::min({piece, size, bytes.size() - at});
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return n;
    });
    if (!startsTouchstone(lines.peek())) return;
    const auto source = openSweepSource(lines, lines.peek(), name, 1);
    ReadStatus status = source->start();
    std::vector<SweepPoint> points;
    if (status == ReadStatus::Accepted) {
        SweepPoint point;
        while ((status = source->next(point)) == ReadStatus::Accepted) {
            require(std::isfinite(point.frequencyHz) && point.frequencyHz >= -1e308);
            if (points.size() < 100 &&
                (points.empty() || point.frequencyHz > points.back().frequencyHz) &&
                point.frequencyHz > 0 && point.frequencyHz < 1e300) {
                points.push_back(point);
            }
        }
    }
    require(status == ReadStatus::EndOfInput || isTouchstoneError(status));
    if (status != ReadStatus::EndOfInput) {
        require(source->failureLine() >= 0 && source->failureLine() <= lineCount(bytes));
        return;
    }
    const SweepInfo& info = source->info();
    require(info.ports == 1 || info.ports == 2);
    // A file of no usable point (all at zero hertz, say) gives nothing to write back.
    if (!points.empty()) readBack(info.form, points);
}

// The records as the dialogue's table takes them: finite single-precision values, or the
// refusal of a number the table cannot hold.
void takeIntoTable(std::string_view bytes, std::string_view name) {
    const TouchstoneCheck check = checkTouchstone(bytes, name);
    if (check.status != ReadStatus::EndOfInput) return;
    MemoryLines lines(bytes);
    TouchstoneReader reader(lines, name);
    TouchstoneRecord record;
    const Notation notation = touchstoneNotation(check.header);
    const char unit = tableUnitOfFile(check.header, check.highestFrequencyHz);
    while (reader.next(record) == ReadStatus::Accepted) {
        TablePoint point;
        const ReadStatus status =
            tablePointOfRecord(reader.header(), record, notation, unit, point);
        require(status == ReadStatus::Accepted || status == ReadStatus::TouchstoneRange);
        if (status == ReadStatus::Accepted) {
            require(std::isfinite(point.frequency) && std::isfinite(point.value[1]) &&
                    std::isfinite(point.value[2]));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAs(bytes, "input", 7);
    readAs(bytes, "input.s1p", 1 << 16);
    readAs(bytes, "input.s2p", 3);
    takeIntoTable(bytes, "input.s2p");
    return 0;
}
