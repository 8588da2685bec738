// A table stored as CSV or Touchstone is written by the exchange writers the file tools use,
// each point's values computed by the precise engine from its typed pair (the table itself is
// not changed): the CSV holds the frequency in the table's unit, the input pair (in_) and the
// two output notations, the Touchstone file S11 against 50 ohms.
#include "dialogue/stored_file.hpp"

#include "datafile/record_writer.hpp"
#include "exchange/sweep_writers.hpp"
#include "records/table_sweep.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

inline constexpr int STORED_DIGITS = 10;  // significant digits of the stored values

int frequencyExponent(const RunState& run) { return run.unitLetter == 'G' ? 9 : 6; }

void writeCsvTable(LineSink& sink, const RunState& run, const PointTable& table) {
    CsvLayout layout;
    layout.frequencyExponent = frequencyExponent(run);
    layout.digits = STORED_DIGITS;
    FigureReferences references;
    references.other = decimalOf(run.settings.otherReference);
    const auto figuresOf = [](int16_t code) {
        const auto pair = notationFigures(notationOf(code));
        return std::vector<Figure>{pair[0], pair[1]};
    };
    addSweepColumns(layout.columns, figuresOf(run.inputFormat), references, "in_");
    addSweepColumns(layout.columns, figuresOf(run.outputFormat1), references);
    addSweepColumns(layout.columns, figuresOf(run.outputFormat2), references);
    putCsvHeader(sink, layout);
    for (int i = 1; i <= run.pointCount; ++i) {
        SweepForm form;
        const SweepPoint point = tableSweepPoint(run, table, i, form);
        putCsvRow(sink, layout, "", form, point);
    }
}

void writeTouchstoneTable(LineSink& sink, const RunState& run, const PointTable& table) {
    putTouchstoneHeader(sink,
                        withoutTrailingBlanks(std::string_view(run.title.data(), run.title.size())),
                        frequencyExponent(run));
    for (int i = 1; i <= run.pointCount; ++i) {
        SweepForm form;
        const SweepPoint point = tableSweepPoint(run, table, i, form);
        putTouchstonePoint(sink, frequencyExponent(run), STORED_DIGITS, form, point);
    }
}

}  // namespace

ReadStatus writeStoredFile(DataFile& file, Console& console, const RunState& run,
                           const PointTable& table) {
    const StoredKind kind = storedKindOfName(file.name);
    if (kind == StoredKind::DataFile) return writeDataFile(file, console, run, table);
    if (file.access != FileAccess::Store) return ReadStatus::WriteRefused;
    RecordWriter writer(file, console, true);
    if (kind == StoredKind::Touchstone) {
        writeTouchstoneTable(writer, run, table);
    } else {
        writeCsvTable(writer, run, table);
    }
    return writer.finish();
}

}  // namespace kelmora
