// What a file is, by its name or its first bytes: the kinds the readers and writers know.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelmora {

// What a name ending stores: ".s1p" a Touchstone file, ".csv" a CSV file (any case), every
// other name the data file.
enum class StoredKind : uint8_t { DataFile, Touchstone, Csv };

// The kind of file a (trimmed) name stores.
StoredKind storedKindOfName(std::string_view name);

}  // namespace kelmora
