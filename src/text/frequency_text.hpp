// Frequencies as engineers write them ("7100000", "7.1e6", "7.1M", "7.1 MHz", "500k",
// "2.4GHz") read into hertz, and hertz written back the way a person reads them ("7.1 MHz",
// "500 kHz"), through one table of units that the charts' axes use too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/powers_of_ten.hpp"

namespace kelmora {

// A unit a frequency is written in, and the power of ten of hertz it stands for.
struct FrequencyUnit {
    std::string_view name;
    int exponent = 0;

    // The unit's size in hertz.
    constexpr double hertz() const { return EXACT_POWERS_OF_TEN[exponent]; }
    // The SI letter the unit puts before "Hz": "M" for MHz, "" for Hz.
    constexpr std::string_view prefix() const { return name.substr(0, name.size() - 2); }
};

// The units of frequencies, largest first.
inline constexpr std::array<FrequencyUnit, 4> FREQUENCY_UNITS = {{
    {"GHz", 9},
    {"MHz", 6},
    {"kHz", 3},
    {"Hz", 0},
}};

// The unit that suits frequencies up to `highestHz` in magnitude: the largest that is not
// above it; Hz below 1 kHz and for values that are not finite.
FrequencyUnit frequencyUnitFor(double highestHz);

// The unit of the power of ten `exponent`: 0 Hz, 3 kHz, 6 MHz, 9 GHz (the largest unit not
// above it for the others, Hz below).
FrequencyUnit frequencyUnitOfExponent(int exponent);

// The unit named `name` in any case ("MHz", "MHZ", "mhz"); nothing for any other text.
std::optional<FrequencyUnit> frequencyUnitNamed(std::string_view name);

// Why a text is not a frequency.
enum class FrequencyError : uint8_t {
    None,            // accepted
    Empty,           // no text at all
    Negative,        // a number with a leading '-'
    NotFinite,       // "inf", "nan" or a number too large for a double
    AmbiguousMilli,  // the unit "m" (or "mHz"): milli or mega cannot be told apart
    NotANumber,      // the text does not start with a number
    UnknownUnit,     // a number followed by text that is not a unit
};

// A frequency read from text: `hertz` is meaningful only when `error` is None.
struct FrequencyReading {
    FrequencyError error = FrequencyError::None;
    double hertz = 0.0;

    // True when the text was a frequency.
    bool ok() const { return error == FrequencyError::None; }
};

// Reads a frequency: digits with an optional point and exponent, then optionally one blank
// and a unit: Hz, k or K (kilo), M (mega), G or g (giga), each of the last three optionally
// followed by "Hz" in any case. The value is the correctly rounded double of the decimal
// written, the unit shifting the decimal exponent.
FrequencyReading parseFrequency(std::string_view text);

// A sentence naming what is wrong with `text`, which parseFrequency refused with `error`.
std::string frequencyErrorMessage(FrequencyError error, std::string_view text);

// Hertz in the unit that suits the value (Hz, kHz, MHz, GHz) with the fewest digits that
// read back (through parseFrequency) to exactly `hertz`: "7.1 MHz", "14.35 MHz", "50 Hz".
std::string formatFrequency(double hertz);

// Hertz rounded to `significantDigits` digits (1 to 17) in the unit that suits the rounded
// value, trailing zeros dropped: formatFrequency(7051234.5, 5) is "7.0512 MHz".
std::string formatFrequency(double hertz, int significantDigits);

// A frequency as the chart's readout writes it: in frequencyUnitFor(hertz), to nine
// significant digits without trailing zeros ("7.15 MHz", "2.40003 GHz", "500 Hz").
std::string readoutFrequency(double hertz);

// A frequency written to the digits that tell it from points `stepHz` away: in
// frequencyUnitFor(hertz), with the decimals that make one unit of the last digit no larger
// than the step, trailing zeros dropped ("29.751 MHz" for 29.7508139 MHz among points 1 kHz
// apart, "7.1 MHz" for 7.1 MHz among points 10 kHz apart). Without a step (zero, negative or
// not finite) as readoutFrequency.
std::string frequencyToStep(double hertz, double stepHz);

}  // namespace kelmora
