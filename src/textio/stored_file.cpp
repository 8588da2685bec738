/*
 * Picks one of three writers from the ending of the file's name and returns that writer's status.
 * The data file writer takes the DataFile directly, while the Touchstone and CSV writers share one
 * RecordWriter, whose finish gives the result for both.
 */
#include "textio/stored_file.hpp"

#include "textio/csv_write.hpp"
#include "textio/record_writer.hpp"
#include "textio/text_words.hpp"
#include "textio/touchstone_write.hpp"

namespace kelmora {
StoredKind storedKindOfName(std::string_view name) {
    if (endsWithIgnoringCase(name, ".s1p")) return StoredKind::Touchstone;
    if (endsWithIgnoringCase(name, ".csv")) return StoredKind::Csv;
    return StoredKind::DataFile;
}

ReadStatus writeStoredFile(DataFile& file, Console& console, const RunState& run,
                           const PointTable& table) {
    const StoredKind kind = storedKindOfName(file.name);
    if (kind == StoredKind::DataFile) return writeDataFile(file, console, run, table);
    // Tested before the RecordWriter exists, so no record goes to a file not opened for storing.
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
