// Frequencies as engineers write them ("7100000", "7.1e6", "7.1M", "7.1 MHz", "500k",
// "2.4GHz") read into hertz, and hertz written back the way a person reads them in messages
// ("7.1 MHz", "500 kHz").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelmora {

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

}  // namespace kelmora
