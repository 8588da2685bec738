// The path a matching network takes on the Smith chart: from the load, each series element
// moves the point along its circle of constant resistance and each shunt element along its
// circle of constant conductance, ending at the centre when the network matches.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "precise/one_port.hpp"

namespace kelmora {

// Where an element of a matching network sits: in series with the load or across it.
enum class MatchPlacement : uint8_t { Series, Shunt };

// One element at the frequency of the match: a series reactance in ohms or a shunt
// susceptance in siemens.
struct PathElement {
    MatchPlacement placement = MatchPlacement::Series;
    double value = 0.0;
};

// The largest distance between consecutive reflection coefficients of a path, so that
// straight lines between them follow the arcs.
inline constexpr double MATCH_PATH_STEP = 0.01;

// The reflection coefficients against `zo` from the load `loadOhms` through each element in
// order (the first element is the one next to the load), sampled along each arc no more than
// MATCH_PATH_STEP apart. An infinite load is the open circuit. A series element on an open
// circuit or a shunt element on a short leaves the point where it is.
std::vector<Complex> matchPathReflections(Complex loadOhms, std::span<const PathElement> elements,
                                          double zo);

}  // namespace kelmora
