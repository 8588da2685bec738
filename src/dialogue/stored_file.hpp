// What a store writes, chosen by the ending of the name stored under (exchange/file_kinds.hpp).
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.hpp"
#include "datafile/data_file.hpp"
#include "exchange/file_kinds.hpp"
#include "records/run_state.hpp"

namespace kelmora {

// Writes the table to the connection opened for storing, as the kind of its name says, and
// makes sure it reaches the disk. Returns Accepted or the error.
ReadStatus writeStoredFile(DataFile& file, Console& console, const RunState& run,
                           const PointTable& table);

}  // namespace kelmora
