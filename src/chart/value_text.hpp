// Figures as the chart's legends, axes and readout name them.
#pragma once

#include <string>

#include "precise/figures.hpp"

namespace kelmora {

// The short name of a figure for a legend or an axis ("R", "|Z|", "RL"), saying the
// reference where it is not 50 ohms ("VSWR (Zo 75)").
std::string figureName(Figure figure, const FigureReferences& references);

// The name of a figure with its unit, as an axis title writes it: "R (ohm)", "VSWR".
std::string figureTitle(Figure figure, const FigureReferences& references);

}  // namespace kelmora
