#include "textio/stored_file.hpp"

#include "textio/csv_write.hpp"
#include "textio/record_writer.hpp"
#include "textio/touchstone_write.hpp"

namespace kelmora {
namespace {

bool endsInAnyCase(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    name = name.substr(name.size() - ending.size());
    for (size_t i = 0; i < ending.size(); ++i) {
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i];
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace

StoredKind storedKindOfName(std::string_view name) {
    if (endsInAnyCase(name, ".s1p")) return StoredKind::Touchstone;
    if (endsInAnyCase(name, ".csv")) return StoredKind::Csv;
    return StoredKind::DataFile;
}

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
