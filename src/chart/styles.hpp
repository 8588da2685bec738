// How the lines of a chart are stroked, so that the chart and its legend agree: each trace in
// its colour, its first figure solid and its second dashed; each match solution of a trace
// in that trace's colour family with a dash of its own.
#pragma once

#include <cstddef>

#include "chart/drawing.hpp"

namespace kelmora {

// The stroke of figure `figure` (0 or 1) of trace `trace`.
Stroke traceStroke(const Canvas& canvas, size_t trace, size_t figure);

// The stroke of solution `solution` (from 1) of trace `trace`'s match: dashed, dotted, long
// dashes, short dashes for solutions 1 to 4; a second figure's line narrower.
Stroke matchStroke(const Canvas& canvas, size_t trace, int solution, size_t figure = 0);

// A neutral stroke of figure `figure`, for the legend's key of the figures.
Stroke figureKeyStroke(const Canvas& canvas, size_t figure);

}  // namespace kelmora
