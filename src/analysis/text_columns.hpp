// Lines of the text answers laid out in columns: labels and their texts aligned.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace kelmora {

// One line of a labelled block; an empty label continues the line above it.
struct LabelledLine {
    std::string label;
    std::string text;
};

// `text` followed by blanks up to `width` characters (unchanged when it is that long already).
std::string padded(std::string text, size_t width);

// The lines, each indented by `indent` blanks and ended by '\n', the texts starting in one
// column two blanks after the longest label.
std::string alignedLines(std::span<const LabelledLine> lines, size_t indent);

}  // namespace kelmora
