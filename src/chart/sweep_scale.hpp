// The span of a sweep chart's value axis, chosen for what matters to the person reading it:
//  - a VSWR axis starts at 1 and ends at a round value no higher than 10 (above it only for
//    a limit that lies higher), so that a dip and a limit of 2 stand out however high the
//    VSWR runs elsewhere;
//  - a figure that passes through poles (Q, Rp, Cp, R and X near a parallel resonance, ...)
//    is scaled to the bulk of its values, not to its largest: the span of the middle 96 % of
//    the values, widened by that span each way, when the values reach beyond it;
//  - any other figure is scaled to all its values;
// the limits drawn on the axis always inside it, then the span padded and rounded out to
// round ticks, and the top or bottom the caller asks for taken as it is. Points beyond the
// span are drawn at its edge, and the chart says how many.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "chart/ticks.hpp"
#include "precise/figures.hpp"

namespace kelmora {

// The highest top a VSWR axis is given for its values.
inline constexpr double VSWR_AXIS_TOP = 10.0;

// Whether `figure` is a VSWR.
bool isVswrFigure(Figure figure);

// Whether `figure` may pass through poles in ordinary data, and is scaled to the bulk of its
// values.
bool scalesToBulk(Figure figure);

// What an axis is scaled for: its figures' finite values (reordered in place), the values of
// markers on it, the limits drawn on it, and the bounds asked for.
struct AxisData {
    std::span<double> values;
    std::span<const double> marks;
    std::span<const double> limits;
    bool vswr = false;
    bool bulk = false;
    std::optional<double> low;   // the bottom asked for
    std::optional<double> high;  // the top asked for
};

// The span of the axis.
AxisRange scaleAxis(const AxisData& data);

}  // namespace kelmora
