// Chart files through Cairo: a drawing as a PNG of its canvas's size, an SVG or a PDF, the
// same drawing always giving the same bytes (no dates, no ids that differ from run to run).
// The bytes go to a sink, so that the caller can write them under a name of its choosing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_format.hpp"
#include "chart/drawing.hpp"

namespace kelmora {

// Takes the next bytes of a file; returns false when they cannot be kept, which stops the
// rendering.
using ByteSink = std::function<bool(std::string_view bytes)>;

// Whether this build of the program draws chart files itself (the one linked with Cairo);
// the static program hands them to its companion.
bool chartFilesBuiltIn();

// Renders `drawing` as `format` into `sink`; returns the reason when it fails.
std::optional<std::string> renderChart(const Drawing& drawing, ChartFileFormat format,
                                       const ByteSink& sink);

// Renders `drawing` as `format` into the file at `path`, made anew (truncating any file
// there: not overwriting an existing file is the caller's part); returns the reason when it
// fails.
std::optional<std::string> renderChartFile(const Drawing& drawing, ChartFileFormat format,
                                           const std::string& path);

// SVG text with the numbers of cairo's "surface" ids (which count surfaces across the
// process) renumbered from 1 in the order they first appear.
std::string steadySvgIds(std::string_view svg);

}  // namespace kelmora
