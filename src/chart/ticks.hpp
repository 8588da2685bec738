// The ticks of a chart axis: round steps of 1, 2 or 5 times a power of ten, labels with as
// many decimals as the step needs and an SI prefix in place of an exponent ("400k"),
// logarithmic axes with a tick at each decade and at 2 and 5 between.
#pragma once

#include <string>
#include <vector>

namespace kelmora {

// The fewest ticks a linear axis is given; the step is the largest round one that gives
// this many, so an axis gets about 5 to 10 ticks.
inline constexpr int MIN_TICKS = 5;

// One tick: its value in the axis's own quantity (hertz for frequency) and its label; the
// labels of minor ticks (2 and 5 of a logarithmic axis's decades) give way to the others.
struct Tick {
    double value = 0.0;
    std::string label;
    bool major = true;
};

// A range of an axis, low below high.
struct AxisRange {
    double low = 0.0;
    double high = 1.0;
};

// A round step: mantissa (1, 2 or 5) times ten to the exponent.
struct RoundStep {
    int mantissa = 1;
    int exponent = 0;
    // The step's size: mantissa * 10^exponent.
    double value() const;
};

// The largest round step that puts at least MIN_TICKS ticks within [low, high] (low < high).
RoundStep roundStep(double low, double high);

// The range to draw for the values from `low` to `high`: itself when it has a width; around
// the value, a tenth of its order of magnitude either side, when it has one value; 0 to 1
// when there is no finite value.
AxisRange drawnRange(double low, double high);

// `range` widened outwards to whole multiples of its round step.
AxisRange roundedOutRange(AxisRange range);

// The ticks at the multiples of the round step within `range`, values in units of `scale`
// (a tick at k * step * scale), labelled in those units with the step's decimals; labels of
// magnitudes of ten thousand or more, or below a thousandth, with the SI prefix that writes
// the largest with one to three whole digits ("100k", "2.5M", "500u").
std::vector<Tick> linearTicks(AxisRange range, double scale);

// The ticks of a logarithmic axis from `low` to `high` (0 < low < high): one at each decade
// with 2 and 5 of each decade too (minor) over up to ten decades, every second or further
// decade over more; labels with an SI prefix of at least 10^lowestPrefix ("100k", "2M",
// "0.01" for hertz). Within a single decade, where those give fewer than three ticks, the
// linear ticks in the unit of the prefix that suits the range (labels without the letter).
std::vector<Tick> logTicks(double low, double high, int lowestPrefix = 0);

// Whether logTicks gives linear ticks for this range.
bool logTicksAreLinear(double low, double high);

}  // namespace kelmora
