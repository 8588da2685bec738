// The preferred-number series of component values (IEC 60063: E12, E24, E48, E96) and the
// nearest value of a series to any value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kelmora {

// A series of preferred values per decade.
enum class ESeries : uint8_t { E12, E24, E48, E96 };

// The series the match rounds to when the caller names none.
inline constexpr ESeries DEFAULT_E_SERIES = ESeries::E24;

// "E12", "E24", "E48" or "E96".
std::string_view eSeriesName(ESeries series);

// The series of a name ("E24", "e24"); nothing for any other text.
std::optional<ESeries> eSeriesOfName(std::string_view name);

// The values of one decade of the series as integers of its significant digits: two digits
// for E12 and E24 (10, 12, 15, ...), three for E48 and E96 (100, 105, 110, ...).
std::span<const int> eSeriesDecade(ESeries series);

// The value of the series nearest to `value` by ratio (the smallest of candidate/value and
// value/candidate; the lower one on a tie), as the correctly rounded double of its decimal
// digits ("4.7e-9", not 4.7 * 1e-9). NaN for a value that is not positive and finite.
double nearestESeriesValue(double value, ESeries series);

}  // namespace kelmora
