// The markers as the chart shows them: each kind's symbol and word, the character a terminal
// writes for each symbol, and the order in which a chart numbers the markers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {

// The symbol of the worst point of a check.
inline constexpr MarkShape WORST_SHAPE = MarkShape::TriangleUp;

// The symbol of a kind of marker: a ring for the first point, a square for the last, a
// triangle down for the lowest VSWR, a diamond for a resonance (and for a step of a line's
// impedance, which never shares a chart with one), a plus for --at, a cross for the load of a
// match.
MarkShape markerShape(MarkerKind kind);

// What the legend calls a kind: "first", "last", "min VSWR", "resonance", "at", "match",
// "step".
std::string_view markerKindWord(MarkerKind kind);

// What a marker's readout entry calls it: the kind's word, a resonance's own kind ("series",
// "parallel"), "min" for the lowest VSWR.
std::string markerEntryWord(const ChartMarker& marker);

// The character a terminal writes for a symbol: o @ * v ! + x.
char markSymbol(MarkShape shape);

// The indices of the markers of `input` that lie on one of its traces, in the order the
// chart numbers them from 1: trace by trace, each trace's by frequency (stable).
std::vector<size_t> markerOrder(const ChartInput& input);

}  // namespace kelmora
