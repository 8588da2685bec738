// Labelled lines aligned in columns.
#include "analysis/text_columns.hpp"

#include <algorithm>

namespace kelmora {
namespace {

// Blanks between the longest label and the texts.
inline constexpr size_t LABEL_GAP = 2;

}  // namespace

std::string padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string alignedLines(std::span<const LabelledLine> lines, size_t indent) {
    size_t labelWidth = 0;
    for (const LabelledLine& line : lines) labelWidth = std::max(labelWidth, line.label.size());
    std::string text;
    for (const LabelledLine& line : lines) {
        text += std::string(indent, ' ') + padded(line.label, labelWidth + LABEL_GAP) + line.text;
        // No blanks at the end of a line whose text is empty.
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += '\n';
    }
    return text;
}

}  // namespace kelmora
