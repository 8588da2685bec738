// The text the file tools write, cut into what the tests compare: its lines, a CSV row's
// fields and their numbers ("inf", "-inf" and "nan" as such).
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace kelmora::testing_support {

// The lines of `text`, each without its LF; a last line without one too.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1) {
        lines.push_back(text.substr(start, at - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The lines of `text`, which must end with its last line's LF.
inline std::vector<std::string> wholeLinesOf(const std::string& text) {
    EXPECT_TRUE(text.empty() || text.back() == '\n') << "the last line has no line end";
    return linesOf(text);
}

// The fields of a CSV row (none of them quoted).
inline std::vector<std::string> fieldsOf(const std::string& row) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = row.find(',', start);
        fields.push_back(row.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// The number a field holds, read whole.
inline double numberOf(const std::string& field) {
    if (field == "inf") return INFINITY;
    if (field == "-inf") return -INFINITY;
    if (field == "nan") return NAN;
    double value = NAN;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
    return value;
}

// The numbers of a CSV row.
inline std::vector<double> numbersOf(const std::string& row) {
    std::vector<double> numbers;
    for (const std::string& field : fieldsOf(row)) numbers.push_back(numberOf(field));
    return numbers;
}

}  // namespace kelmora::testing_support
