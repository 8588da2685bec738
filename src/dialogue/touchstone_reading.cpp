// Reading a Touchstone file in the dialogue: its records become the table (at most
// MAX_POINTS of them, every k-th when the file holds more), then the output notations are
// asked and the table is shown as after any change of them.
#include <algorithm>
#include <cstdio>

#include "console/run_end.hpp"
#include "dialogue/dialogue.hpp"
#include "dialogue/touchstone_table.hpp"
#include "exchange/touchstone_read.hpp"
#include "exchange/touchstone_sweep.hpp"
#include "text/line_source.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

// Puts every step-th record, from the first, into the table in `notation` and `unit`. Every
// record is looked at: one whose numbers the table cannot hold is the fatal report naming
// its line. Returns the points taken.
int16_t takeRecords(Session& s, long step, Notation notation, char unit) {
    MemoryLines lines(s.file.content);
    TouchstoneReader reader(lines, s.file.name);
    TouchstoneRecord record;
    TablePoint point;
    int16_t count = 0;
    for (long index = 0; reader.next(record) == ReadStatus::Accepted; ++index) {
        const ReadStatus status =
            tablePointOfRecord(reader.header(), record, notation, unit, point);
        if (status != ReadStatus::Accepted) {
            fatalError(s.console, status, OPERATION_READ, s.file.name, record.line);
        }
        if (index % step != 0 || count >= MAX_POINTS) continue;
        TablePoint& entry = s.table.point[size_t(++count)];
        entry.frequency = point.frequency;
        entry.value[1] = point.value[1];
        entry.value[2] = point.value[2];
    }
    return count;
}

// The title: the file's first comment, or else its name, cut to the title's length.
void takeTitle(RunState& run, const TouchstoneHeader& header, std::string_view name) {
    const std::string_view title = touchstoneTitle(header, name);
    run.title.fill(' ');
    title.copy(run.title.data(), std::min(title.size(), run.title.size()));
    run.hasTitle = true;
}

}  // namespace

DialogueState readTouchstoneState(Session& s) {
    // The whole file is checked first; any fault is the fatal report naming its line.
    const TouchstoneCheck check = checkTouchstone(s.file.content, s.file.name);
    if (check.status != ReadStatus::EndOfInput) {
        fatalError(s.console, check.status, OPERATION_READ, s.file.name, check.failureLine);
    }
    const TouchstoneHeader& header = check.header;
    const long records = check.records;
    const long step = (records + MAX_POINTS - 1) / MAX_POINTS;
    RunState& r = s.run;
    const Notation notation = touchstoneNotation(header);
    const char unit = tableUnitOfFile(header, check.highestFrequencyHz);
    setPointCount(r, takeRecords(s, step, notation, unit));
    r.inputFormat = codeOf(notation);
    chooseUnit(r, unit);
    takeTitle(r, header, s.file.name);
    closeDataFile(s.file);

    if (header.ports == 2) showLine(s.console, TWO_PORT_LINE);
    if (step > 1) {
        char line[128];
        const int length = std::snprintf(line, sizeof line, POINTS_THINNED_FORMAT, records, step,
                                         int(r.pointCount));
        showLine(s.console, std::string_view(line, size_t(std::clamp(length, 0, 127))));
    }
    return selectOtherOutputFormats(s);
}

}  // namespace kelmora
