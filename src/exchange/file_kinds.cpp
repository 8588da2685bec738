/*
 * Picks the stored kind from the name's ending alone, ignoring case; any unmatched name means
 * DataFile.
 */
#include "exchange/file_kinds.hpp"

#include "text/text_words.hpp"

namespace kelmora {

StoredKind storedKindOfName(std::string_view name) {
    if (endsWithIgnoringCase(name, ".s1p")) return StoredKind::Touchstone;
    if (endsWithIgnoringCase(name, ".csv")) return StoredKind::Csv;
    return StoredKind::DataFile;
}

}  // namespace kelmora
