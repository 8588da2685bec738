// The chart file writers of the program built without Cairo: it draws charts in the terminal
// only, and hands a run that writes a chart file to its companion, kelmora-charts, which is
// the same program linked with Cairo.
#include "chart/cairo_render.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view WITHOUT_CAIRO =
    "chart files are drawn by kelmora-charts, which this program could not start";

}  // namespace

bool chartFilesBuiltIn() { return false; }

std::optional<std::string> renderChart(const Drawing&, ChartFileFormat, const ByteSink&) {
    return std::string(WITHOUT_CAIRO);
}

std::optional<std::string> renderChartFile(const Drawing&, ChartFileFormat, const std::string&) {
    return std::string(WITHOUT_CAIRO);
}

std::string steadySvgIds(std::string_view svg) { return std::string(svg); }

}  // namespace kelmora
