// What a chart is drawn from, as plain data: the traces of whole files, the reference of the
// chart, the markers, limits, checks and match paths the caller has worked out, and the
// options of the picture. Nothing here computes; the chart builders read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
    size_t resonancesLeftOut = 0;        // resonances found but not marked
};

// The kinds of marker, each with its own symbol on the chart and in the legend.
enum class MarkerKind : uint8_t {
    First,      // the sweep's first point
    Last,       // its last point
    MinVswr,    // its lowest VSWR
    Resonance,  // a passage of X through zero beyond the noise
    At,         // a frequency of --at
    Match,      // the load a matching network is designed for
    Step,       // a step of the impedance along a line (the time domain)
};
inline constexpr size_t MARKER_KIND_COUNT = 7;

// A set of marker kinds, a bit for each.
using MarkerKinds = uint8_t;
inline constexpr MarkerKinds markerKindBit(MarkerKind kind) { return MarkerKinds(1u << int(kind)); }
inline constexpr MarkerKinds ALL_MARKER_KINDS = (1u << MARKER_KIND_COUNT) - 1;

// A point the caller picked out, on one trace.
struct ChartMarker {
    MarkerKind kind = MarkerKind::At;
    size_t trace = 0;    // index into ChartInput::traces
    SweepPoint point;    // its frequency and its value in that trace's form
    std::string detail;  // what kind of resonance: "series", "parallel"; a step's impedances,
                         // "50 to 35 ohm"; "" for the others
};

// How a check came out on one trace: whether it passed and its worst point.
struct CheckVerdict {
    size_t trace = 0;
    bool pass = false;
    bool haveWorst = false;
    double worstHz = 0.0;
    double worstValue = 0.0;               // the figure's value there
    bool worstReflectsMore = false;        // a VSWR of |G| above 1
    std::optional<SweepPoint> worstPoint;  // the trace's value there, in its form
    std::string detail;  // "worst 2.31 at 7.2 MHz", or why the band could not be checked
};

// A check over a band: `figure` compared with `limit` from lowHz to highHz, and how it came
// out on each trace.
struct CheckBand {
    Figure figure = Figure::Vswr;
    Comparison comparison = Comparison::AtMost;
    double limit = 0.0;
    double lowHz = 0.0;
    double highHz = 0.0;
    std::string expression;  // as the caller wrote it: "vswr<=2@7M:7.2M"
    std::vector<CheckVerdict> verdicts;
};

// One matching solution of one trace: the reflection coefficients against the chart's
// reference, in order from the load to the centre, close enough together to be joined by
// straight lines; where the first element's arc ends; its parts as the legend gives them;
// and the sweep as the source sees it through the network.
struct MatchPath {
    size_t trace = 0;
    int solution = 1;          // from 1 on each trace
    double frequencyHz = 0.0;  // where the load is matched
    std::string parts;         // "shunt C 220 pF, series L 750 nH"
    std::vector<Complex> reflections;
    size_t corner = 0;  // the index in `reflections` where the path turns
    SweepForm matchedForm;
    std::vector<SweepPoint> matched;  // the sweep through the network
};

// A note the caller adds to the readout, about one trace or (NO_TRACE) the whole chart.
inline constexpr size_t NO_TRACE = size_t(-1);
struct ChartNote {
    size_t trace = NO_TRACE;
    std::string text;
};

// The two charts: the reflection plane, or figures against frequency.
enum class ChartKind : uint8_t { Smith, Sweep };

// The colours a terminal is sent: none, the eight basic ones (SGR 30-37), or the 256-colour
// palette (SGR 38;5;n).
enum class TerminalColour : uint8_t { None, Basic, Palette256 };

inline constexpr int DEFAULT_CHART_WIDTH = 1200;  // pixels of a chart file
inline constexpr int DEFAULT_CHART_HEIGHT = 900;

// The quantity along a sweep chart's x axis: its name and its unit, written with the SI
// prefix that suits the range (frequency in Hz, kHz, MHz, GHz). The points' frequencyHz
// holds its value in the unit.
struct AxisQuantity {
    std::string name = "Frequency";
    std::string unit = "Hz";
    int lowestPrefix = 0;  // the smallest power of ten a prefix may stand for (Hz: none below)
};

// How to draw.
struct ChartOptions {
    ChartKind kind = ChartKind::Smith;
    std::vector<Figure> figures;  // a sweep's figures: one or two
    FigureReferences references;  // the references of those figures
    bool admittanceGrid = false;  // the Smith chart's mirrored grid
    bool logFrequency = false;    // a logarithmic frequency axis for sweeps
    AxisQuantity xQuantity;       // what a sweep's x axis shows
    // The name of a sweep's values when they are not a figure of the points but held in them
    // as one (the impedance along a line, held as R: "Z"); empty for the figures' own names.
    std::string valueLabel;
    std::optional<double> yMax;         // the top of a sweep's first axis, as asked
    std::optional<double> yMin;         // its bottom
    int widthPx = DEFAULT_CHART_WIDTH;  // the size of a chart file
    int heightPx = DEFAULT_CHART_HEIGHT;
    TerminalColour terminalColour = TerminalColour::Palette256;
};

// Everything one chart shows.
struct ChartInput {
    std::vector<ChartTrace> traces;
    double zo = DEFAULT_REFERENCE_OHMS;   // ohms; the Smith chart is normalised to it
    std::vector<std::string> titleLines;  // lines the caller adds under the chart's title
    std::vector<ChartMarker> markers;
    std::vector<double> vswrLimits;
    std::vector<CheckBand> checks;
    std::vector<MatchPath> matchPaths;
    std::vector<ChartNote> notes;  // what the caller could not draw, and why
    ChartOptions options;
};

}  // namespace kelmora
