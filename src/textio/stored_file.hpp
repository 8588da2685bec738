// What a store writes, chosen by the ending of the name stored under: ".s1p" a Touchstone
// file, ".csv" a CSV file (any case), every other name the data file.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/run_state.hpp"
#include "textio/console.hpp"
#include "textio/data_file.hpp"

namespace kelmora {

enum class StoredKind : uint8_t { DataFile, Touchstone, Csv };

// The kind of file a (trimmed) name stores.
StoredKind storedKindOfName(std::string_view name);

// Writes the table to the connection opened for storing, as the kind of its name says, and
// makes sure it reaches the disk. Returns Accepted or the error.
ReadStatus writeStoredFile(DataFile& file, Console& console, const RunState& run,
                           const PointTable& table);

}  // namespace kelmora
