/*
 * Finds the format by comparing the end of the name with each extension in a table, folding only
 * the letters A to Z.
 */
#include "chart/chart_format.hpp"

#include <array>
#include <utility>

namespace kelmora {

std::optional<ChartFileFormat> chartFormatOfName(std::string_view fileName) {
    static constexpr std::array<std::pair<std::string_view, ChartFileFormat>, 3> EXTENSIONS = {
        {{".png", ChartFileFormat::Png},
         {".svg", ChartFileFormat::Svg},
         {".pdf", ChartFileFormat::Pdf}}};
    for (const auto& [extension, format] : EXTENSIONS) {
        // A bare ".png" names no format: something must precede the extension. This also keeps the
        // subtraction below from wrapping.
        if (fileName.size() <= extension.size()) continue;
        const std::string_view tail = fileName.substr(fileName.size() - extension.size());
        bool same = true;
        for (size_t i = 0; i < tail.size() && same; ++i) {
            const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? char(tail[i] - 'A' + 'a') : tail[i];
            same = c == extension[i];
        }
        if (same) return format;
    }
    return std::nullopt;
}

}  // namespace kelmora
