// The readout of a chart, in the blocks its panel packs: the legend (each file's line with
// the numbers of its markers, the figures' line styles, the symbols of the marker kinds), the
// checks with PASS or FAIL and their worst points, the match solutions with their parts, the
// limits and the notes, then an entry for each marker under its number with its frequency and
// values. A file is named once, in the legend (or the title, for a chart of one file).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "chart/chart_input.hpp"
#include "chart/chart_layout.hpp"

namespace kelmora {

// What the readout needs besides the input: the canvas and the width of its lines, the
// markers in the order the chart numbers them, the files' names as the chart gives them,
// the notes, and a sweep's figures (none for the Smith chart).
struct ReadoutContext {
    Canvas canvas;
    double width = 0.0;
    std::vector<size_t> order;
    std::vector<std::string> names;
    std::vector<std::string> notes;
    std::vector<Figure> figures;
};

// The values of a point on the Smith chart against `zo`, each a piece of a readout line:
// its impedance and VSWR ("25.00 - j10.00 ohm", "VSWR 2.105"); |G| is where the chart puts
// it.
std::vector<std::string> smithValuePieces(const SweepForm& form, Complex value, double zo);

// The name a chart gives `figure`: the caller's valueLabel when the options hold one, else
// the figure's own label; with its unit for a title ("R (ohm)", "Z (ohm)").
std::string chartFigureLabel(const ChartInput& input, Figure figure);
std::string chartFigureTitle(const ChartInput& input, Figure figure);

// The values of `figures` at a marker of a sweep chart: "R 50.00 ohm", "VSWR |G| > 1"; for a
// step of a line, the levels either side of it ("Z 50.99 ohm to 39.28 ohm").
std::vector<std::string> sweepValuePieces(const ChartInput& input, const ChartMarker& marker,
                                          std::span<const Figure> figures);

// The title of the chart: what it shows and of which file (or how many), then the caller's
// lines.
std::vector<std::string> chartTitle(const ChartInput& input, const ReadoutContext& context);

// The readout's blocks.
std::vector<ReadoutBlock> chartReadout(const ChartInput& input, const ReadoutContext& context);

}  // namespace kelmora
