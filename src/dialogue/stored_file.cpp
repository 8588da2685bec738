#include "dialogue/stored_file.hpp"

#include "datafile/record_writer.hpp"
#include "exchange/csv_write.hpp"
#include "exchange/touchstone_write.hpp"

namespace kelmora {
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
