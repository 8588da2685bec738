// The fixed parts of the Smith chart: the circles of constant resistance and arcs of
// constant reactance with their labels, the admittance grid mirrored through the centre,
// the rim and the VSWR circles.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "chart/drawing.hpp"

namespace kelmora {

// The normalised resistances drawn as circles (0 is the rim).
inline constexpr std::array<double, 6> GRID_RESISTANCES = {0.0, 0.2, 0.5, 1.0, 2.0, 5.0};
// The normalised reactances drawn as arcs, each above (+) and below (-) the real axis.
inline constexpr std::array<double, 5> GRID_REACTANCES = {0.2, 0.5, 1.0, 2.0, 5.0};

// Appends the grid, mirrored in the admittance colour first when `admittance`, then the
// impedance grid, the real axis, the rim, the dashed edge of a chart that extends beyond the
// rim, and the grid labels.
void addSmithGrid(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                  bool admittance);

// Appends a dashed circle of |G| = (s - 1)/(s + 1) for each VSWR s above 1 in `limits`, each
// labelled, when it lies within the chart.
void addVswrCircles(std::vector<DrawItem>& items, const SmithFrame& frame, const Canvas& canvas,
                    std::span<const double> limits);

}  // namespace kelmora
