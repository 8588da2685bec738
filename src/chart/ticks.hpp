// The ticks of a chart axis: round steps of 1, 2 or 5 times a power of ten, labels with as
// many decimals as the step needs, logarithmic frequency axes with a tick at each decade.
#pragma once

#include <string>
#include <vector>

namespace kelmora {

// The fewest ticks a linear axis is given; the step is the largest round one that gives
// this many, so an axis gets about 5 to 10 ticks.
inline constexpr int MIN_TICKS = 5;

// One tick: its value in the axis's own quantity (hertz for frequency) and its label.
struct Tick {
    double value = 0.0;
    std::string label;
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
// magnitudes of a million or more, or below 1e-4, share a power of ten ("1.5e9").
std::vector<Tick> linearTicks(AxisRange range, double scale);

// The ticks of a logarithmic frequency axis from lowHz to highHz (0 < lowHz < highHz): one
// at each decade, with 2 and 5 of each decade too over fewer than three decades, every
// second or further decade over more than ten; labels in hertz with an SI letter ("100k",
// "2M"). Within a single decade, where those give fewer than three ticks, the linear ticks
// in the unit that suits the range (labels without the letter).
std::vector<Tick> logFrequencyTicks(double lowHz, double highHz);

// Whether logFrequencyTicks gives linear ticks in frequencyUnitFor for this range.
bool logFrequencyTicksAreLinear(double lowHz, double highHz);

}  // namespace kelmora
