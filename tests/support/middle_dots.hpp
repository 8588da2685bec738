// Expected texts in tests write a middle dot where a blank matters; this turns them into
// the bytes the program writes.
#pragma once

#include <string>
#include <string_view>

namespace kelmora::testing_support {

// The text with every middle dot (U+00B7 in UTF-8) replaced by one blank.
inline std::string blanks(std::string_view shown) {
    std::string text;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown.compare(i, 2, "\xc2\xb7") == 0) {
            text += ' ';
            ++i;
        } else {
            text += shown[i];
        }
    }
    return text;
}

}  // namespace kelmora::testing_support
