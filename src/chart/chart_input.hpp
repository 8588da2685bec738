// What a chart is drawn from, as plain data: the traces of whole files, the reference of the
// chart, the markers, limits, checks and match paths the caller has worked out, and the
// options of the picture. Nothing here computes; the chart builders read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "precise/figures.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// One file's sweep: its name for the legend, the form of its values and every point.
struct ChartTrace {
    std::string name;
    SweepForm form;
    std::span<const SweepPoint> points;  // the caller keeps the points alive while charting
};

// A point the caller picked out ("min VSWR", "series resonance", "7.1 MHz"), on one trace.
struct ChartMarker {
    std::string label;
    size_t trace = 0;  // index into ChartInput::traces
    SweepPoint point;  // its frequency and its value in that trace's form
};

// A check over a band: `figure` compared with `limit` from lowHz to highHz.
struct CheckBand {
    Figure figure = Figure::Vswr;
    Comparison comparison = Comparison::AtMost;
    double limit = 0.0;
    double lowHz = 0.0;
    double highHz = 0.0;
};

// One matching solution: the reflection coefficients against the chart's reference, in order
// from the load to the centre, close enough together to be joined by straight lines.
struct MatchPath {
    std::string label;
    std::vector<Complex> reflections;
};

// The two charts: the reflection plane, or figures against frequency.
enum class ChartKind : uint8_t { Smith, Sweep };

// The colours a terminal is sent: none, the eight basic ones (SGR 30-37), or the 256-colour
// palette (SGR 38;5;n).
enum class TerminalColour : uint8_t { None, Basic, Palette256 };

inline constexpr int DEFAULT_CHART_WIDTH = 1200;  // pixels of a chart file
inline constexpr int DEFAULT_CHART_HEIGHT = 900;

// How to draw.
struct ChartOptions {
    ChartKind kind = ChartKind::Smith;
    std::vector<Figure> figures;        // a sweep's figures: one or two (more are noted, not drawn)
    FigureReferences references;        // the references of those figures
    bool admittanceGrid = false;        // the Smith chart's mirrored grid
    bool logFrequency = false;          // a logarithmic frequency axis for sweeps
    int widthPx = DEFAULT_CHART_WIDTH;  // the size of a chart file
    int heightPx = DEFAULT_CHART_HEIGHT;
    TerminalColour terminalColour = TerminalColour::Palette256;
};

// Everything one chart shows.
struct ChartInput {
    std::vector<ChartTrace> traces;
    double zo = DEFAULT_REFERENCE_OHMS;  // ohms; the Smith chart is normalised to it
    std::vector<ChartMarker> markers;
    std::vector<double> vswrLimits;
    std::vector<CheckBand> checks;
    std::vector<MatchPath> matchPaths;
    ChartOptions options;
    // What was removed from every trace's points before they were charted ("after
    // --line=1.5m,vf=0.66"), said under the chart's title; "" when nothing was.
    std::string corrections;
};

}  // namespace kelmora
