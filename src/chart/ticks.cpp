#include "chart/ticks.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/number_text.hpp"
#include "text/si_prefix.hpp"

namespace kelmora {
namespace {

// Slack on the ends of a range, relative to the step, so that a tick a rounding error
// outside the range is still counted.
inline constexpr double TICK_SLACK = 1e-9;
// A range narrower than this fraction of its magnitude is taken as a single value.
inline constexpr double SINGLE_VALUE_WIDTH = 1e-12;
// Labels from this magnitude up, or below the small one, take an SI prefix.
inline constexpr double LARGE_LABEL = 1e4;
inline constexpr double SMALL_LABEL = 1e-3;
inline constexpr int MAX_LOG_TICK_DECADES = 10;  // decades ticked one by one, with 2 and 5
inline constexpr int MIN_LOG_TICKS = 3;          // fewer than this and the axis is ticked linearly
inline constexpr std::array<int, 3> MANTISSAS_DOWN = {5, 2, 1};

// Ten to the power `exponent`, exactly where a double can hold it.
double powerOfTen(int exponent) { return std::pow(10.0, exponent); }

// k times the step: k * mantissa scaled by an exact power of ten, divided when the exponent
// is negative so that the result is the nearest double to the decimal value.
double stepMultiple(long long k, RoundStep step) {
    const double whole = double(k) * step.mantissa;
    return step.exponent < 0 ? whole / powerOfTen(-step.exponent)
                             : whole * powerOfTen(step.exponent);
}

// The first and last multiples of the step within [low, high].
std::pair<long long, long long> multiplesWithin(double low, double high, double step) {
    return {(long long)std::ceil(low / step - TICK_SLACK),
            (long long)std::floor(high / step + TICK_SLACK)};
}

// The prefix that suits `magnitude`, no smaller than 10^lowestPrefix.
SiPrefix prefixFor(double magnitude, int lowestPrefix) {
    const SiPrefix prefix = siPrefixFor(magnitude);
    if (prefix.exponent >= lowestPrefix) return prefix;
    for (const SiPrefix& other : SI_PREFIXES) {
        if (other.exponent == lowestPrefix) return other;
    }
    return {"", 0};
}

// The label of a logarithmic tick `value` of exponent `exponent`: in the prefix that suits
// it, followed by its letter: "100k", "2M", "500", "0.01".
std::string logLabel(double value, int exponent, int lowestPrefix) {
    const SiPrefix prefix = prefixFor(value, lowestPrefix);
    return fixedText(value / powerOfTen(prefix.exponent), std::max(0, prefix.exponent - exponent)) +
           std::string(prefix.letter);
}

}  // namespace

double RoundStep::value() const { return stepMultiple(1, *this); }

RoundStep roundStep(double low, double high) {
    if (!(high > low) || !std::isfinite(high - low)) return {};
    const int top = int(std::floor(std::log10(high - low))) + 1;
    for (int exponent = top;; --exponent) {
        for (int mantissa : MANTISSAS_DOWN) {
            const RoundStep step{mantissa, exponent};
            const auto [first, last] = multiplesWithin(low, high, step.value());
            if (last - first + 1 >= MIN_TICKS) return step;
        }
    }
}

AxisRange drawnRange(double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high)) return {0.0, 1.0};
    if (low > high) std::swap(low, high);
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (high - low > SINGLE_VALUE_WIDTH * magnitude) return {low, high};
    const double value = 0.5 * (low + high);
    if (value == 0.0) return {-1.0, 1.0};
    const double half = 0.1 * powerOfTen(int(std::floor(std::log10(std::fabs(value)))));
    return {value - half, value + half};
}

AxisRange roundedOutRange(AxisRange range) {
    const double step = roundStep(range.low, range.high).value();
    return {std::floor(range.low / step + TICK_SLACK) * step,
            std::ceil(range.high / step - TICK_SLACK) * step};
}

std::vector<Tick> linearTicks(AxisRange range, double scale) {
    const double low = range.low / scale;
    const double high = range.high / scale;
    const RoundStep step = roundStep(low, high);
    const auto [first, last] = multiplesWithin(low, high, step.value());
    const double largest =
        std::max(std::fabs(stepMultiple(first, step)), std::fabs(stepMultiple(last, step)));
    const bool prefixed = largest >= LARGE_LABEL || (largest > 0.0 && largest < SMALL_LABEL);
    const SiPrefix prefix = prefixed ? siPrefixFor(largest) : SiPrefix{"", 0};
    // The step in the prefix's unit, so that the labels' digits are exact decimals.
    const RoundStep inPrefix{step.mantissa, step.exponent - prefix.exponent};
    std::vector<Tick> ticks;
    for (long long k = first; k <= last; ++k) {
        const double value = stepMultiple(k, step);
        // Zero is zero in any unit.
        std::string label =
            k == 0 ? fixedText(0.0, std::max(0, -inPrefix.exponent))
                   : fixedText(stepMultiple(k, inPrefix), std::max(0, -inPrefix.exponent)) +
                         std::string(prefix.letter);
        ticks.push_back({value * scale, std::move(label)});
    }
    return ticks;
}

bool logTicksAreLinear(double low, double high) {
    const double lowDecade = std::log10(low);
    const double highDecade = std::log10(high);
    int count = 0;
    for (int n = int(std::floor(lowDecade)); n <= int(std::floor(highDecade)); ++n) {
        for (int m : {1, 2, 5}) {
            const double value = m * powerOfTen(n);
            if (value >= low * (1 - TICK_SLACK) && value <= high * (1 + TICK_SLACK)) ++count;
        }
    }
    return count < MIN_LOG_TICKS;
}

std::vector<Tick> logTicks(double low, double high, int lowestPrefix) {
    if (logTicksAreLinear(low, high)) {
        return linearTicks({low, high}, powerOfTen(prefixFor(high, lowestPrefix).exponent));
    }
    const int firstDecade = int(std::floor(std::log10(low)));
    const int lastDecade = int(std::floor(std::log10(high)));
    const int decades = lastDecade - firstDecade;
    const bool minor = decades <= MAX_LOG_TICK_DECADES;
    const int stride = std::max(1, (decades + MAX_LOG_TICK_DECADES) / MAX_LOG_TICK_DECADES);
    std::vector<Tick> ticks;
    for (int n = firstDecade; n <= lastDecade; ++n) {
        for (int m : {1, 2, 5}) {
            if (m != 1 && !minor) continue;
            if (m == 1 && (n - firstDecade) % stride != 0) continue;
            const double value = n < 0 ? m / powerOfTen(-n) : m * powerOfTen(n);
            if (value < low * (1 - TICK_SLACK) || value > high * (1 + TICK_SLACK)) continue;
            ticks.push_back({value, logLabel(value, n, lowestPrefix), m == 1});
        }
    }
    return ticks;
}

}  // namespace kelmora
