// The kinds of chart file and how a file's name says which.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelmora {

enum class ChartFileFormat : uint8_t { Png, Svg, Pdf };

// The format a file name's extension names (".png", ".svg", ".pdf", any case); nothing for
// any other.
std::optional<ChartFileFormat> chartFormatOfName(std::string_view fileName);

}  // namespace kelmora
