// Trims and comparisons of names, words and fields that the readers and writers share.
#pragma once

#include <string_view>
#include <vector>

namespace kelmora {

// A blank of a fixed-width field: the blank itself, or the NUL of a field never written.
inline bool isFieldBlank(char c) { return c == ' ' || c == '\0'; }

// The text without the field blanks at its end.
inline std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && isFieldBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The text without the field blanks at either end.
inline std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isFieldBlank(text.front())) text.remove_prefix(1);
    return withoutTrailingBlanks(text);
}

// Whether two texts are equal when the case of ASCII letters is ignored.
inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

// Whether the text starts with `start`, the case of ASCII letters ignored.
inline bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && equalsIgnoringCase(text.substr(0, start.size()), start);
}

// The text without the blanks and tabs at either end (of an item of a list the user typed).
inline std::string_view withoutSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Whether the text ends in `ending`, the case of ASCII letters ignored.
inline bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           equalsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

// The items of a comma-separated list as the user typed it ("7M,7.1M": "7M" and "7.1M"; an
// empty text is one empty item).
inline std::vector<std::string_view> listItems(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        const size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace kelmora
