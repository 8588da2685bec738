// Frequencies read from the way engineers write them and written the way people read them.
#include "text/frequency_text.hpp"

#include <algorithm>
#include <cmath>

#include "text/decimal_text.hpp"
#include "text/number_text.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// Significant digits of the readout's frequencies.
inline constexpr int READOUT_FREQUENCY_DIGITS = 9;
// A step this close below a power of ten (in decimal places) takes that power's decimals.
inline constexpr double STEP_SLACK = 1e-9;

// Decimal exponents outside [LOWEST_FIXED_EXPONENT, HIGHEST_FIXED_EXPONENT] are written with an
// exponent in hertz rather than in fixed notation, which would need a long run of zeros.
inline constexpr int LOWEST_FIXED_EXPONENT = -3;
inline constexpr int HIGHEST_FIXED_EXPONENT = 14;

// The unit written after a number: its power of ten, or why it is not a unit.
struct UnitReading {
    FrequencyError error = FrequencyError::None;
    int exponent = 0;
};

// The power of ten of the unit text `unit` (empty for bare hertz), or the error it gives. A
// unit is its name ("Hz") or its SI letter, alone or followed by "Hz" ("k", "kHz"), in any
// case; but a lower-case "m" could be milli as much as mega.
UnitReading unitExponent(std::string_view unit) {
    if (unit.empty()) return {FrequencyError::None, 0};
    const std::string_view letter = unit.substr(0, 1);
    const std::string_view after = unit.substr(1);
    const bool lettered = after.empty() || equalsIgnoringCase(after, "hz");
    if (lettered && letter == "m") return {FrequencyError::AmbiguousMilli, 0};
    for (const FrequencyUnit& known : FREQUENCY_UNITS) {
        const bool named = known.prefix().empty()
                               ? equalsIgnoringCase(unit, known.name)
                               : lettered && equalsIgnoringCase(letter, known.prefix());
        if (named) return {FrequencyError::None, known.exponent};
    }
    return {FrequencyError::UnknownUnit, 0};
}

// The unit of the text after the number: nothing, a unit, or one blank then a unit.
UnitReading unitAfterNumber(std::string_view rest) {
    if (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
        if (rest.empty() || rest.front() == ' ') return {FrequencyError::UnknownUnit, 0};
    }
    return unitExponent(rest);
}

// Positive finite digits written in the unit that suits them.
std::string withUnit(const DecimalString& decimal) {
    if (decimal.exponent < LOWEST_FIXED_EXPONENT || decimal.exponent > HIGHEST_FIXED_EXPONENT) {
        std::string text(1, decimal.digits.front());
        if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
        return text + "e" + std::to_string(decimal.exponent) + " Hz";
    }
    for (const FrequencyUnit& unit : FREQUENCY_UNITS) {
        if (decimal.exponent >= unit.exponent || unit.exponent == 0) {
            return fixedDigits(decimal, unit.exponent) + " " + std::string(unit.name);
        }
    }
    return "";
}

// The text of a frequency that has no digits to write: zero, infinities and NaN.
std::string specialFrequency(double hertz) {
    if (std::isnan(hertz)) return "nan Hz";
    if (std::isinf(hertz)) return hertz < 0 ? "-inf Hz" : "inf Hz";
    return "0 Hz";
}

}  // namespace

FrequencyUnit frequencyUnitFor(double highestHz) {
    const double magnitude = std::fabs(highestHz);
    if (!std::isfinite(magnitude)) return FREQUENCY_UNITS.back();
    for (const FrequencyUnit& unit : FREQUENCY_UNITS) {
        if (magnitude >= unit.hertz()) return unit;
    }
    return FREQUENCY_UNITS.back();
}

FrequencyUnit frequencyUnitOfExponent(int exponent) {
    for (const FrequencyUnit& unit : FREQUENCY_UNITS) {
        if (exponent >= unit.exponent) return unit;
    }
    return FREQUENCY_UNITS.back();
}

std::optional<FrequencyUnit> frequencyUnitNamed(std::string_view name) {
    for (const FrequencyUnit& unit : FREQUENCY_UNITS) {
        if (equalsIgnoringCase(name, unit.name)) return unit;
    }
    return std::nullopt;
}

FrequencyReading parseFrequency(std::string_view text) {
    if (text.empty()) return {FrequencyError::Empty, 0.0};
    if (text.front() == '-') {
        const bool number = scanUnsignedDecimal(text.substr(1)).length > 0;
        return {number ? FrequencyError::Negative : FrequencyError::NotANumber, 0.0};
    }
    if (startsWithIgnoringCase(text, "inf") || startsWithIgnoringCase(text, "nan")) {
        return {FrequencyError::NotFinite, 0.0};
    }
    const ScannedDecimal number = scanUnsignedDecimal(text);
    if (number.length == 0) return {FrequencyError::NotANumber, 0.0};
    const UnitReading unit = unitAfterNumber(text.substr(number.length));
    if (unit.error != FrequencyError::None) return {unit.error, 0.0};
    const DecimalValue value = decimalValue(number, unit.exponent);
    if (value.overflow) return {FrequencyError::NotFinite, 0.0};
    return {FrequencyError::None, value.value};
}

std::string frequencyErrorMessage(FrequencyError error, std::string_view text) {
    const std::string quoted = "'" + std::string(text) + "'";
    switch (error) {
        case FrequencyError::None:
            return quoted + " is a frequency";
        case FrequencyError::Empty:
            return "the frequency is empty";
        case FrequencyError::Negative:
            return "frequency " + quoted + " is negative";
        case FrequencyError::NotFinite:
            return "frequency " + quoted + " is not a finite number";
        case FrequencyError::AmbiguousMilli:
            return "frequency " + quoted +
                   ": 'm' could be milli or mega; write M (or MHz) for megahertz";
        case FrequencyError::NotANumber:
            return quoted + " is not a frequency (a number is expected, e.g. 7.1M)";
        case FrequencyError::UnknownUnit:
            return "frequency " + quoted + " has an unknown unit (Hz, k, M or G are known)";
    }
    return quoted + " is not a frequency";
}

std::string formatFrequency(double hertz) {
    if (!std::isfinite(hertz) || hertz == 0.0) return specialFrequency(hertz);
    if (hertz < 0) return "-" + formatFrequency(-hertz);
    return withUnit(shortestDigits(hertz));
}

std::string formatFrequency(double hertz, int significantDigits) {
    if (!std::isfinite(hertz) || hertz == 0.0) return specialFrequency(hertz);
    if (hertz < 0) return "-" + formatFrequency(-hertz, significantDigits);
    return withUnit(roundedDigits(hertz, significantDigits));
}

std::string readoutFrequency(double hertz) {
    if (!std::isfinite(hertz)) return specialFrequency(hertz);
    const FrequencyUnit unit = frequencyUnitFor(hertz);
    return significantText(hertz / unit.hertz(), READOUT_FREQUENCY_DIGITS) + " " +
           std::string(unit.name);
}

std::string frequencyToStep(double hertz, double stepHz) {
    if (!std::isfinite(hertz) || !std::isfinite(stepHz) || !(stepHz > 0.0)) {
        return readoutFrequency(hertz);
    }
    const FrequencyUnit unit = frequencyUnitFor(hertz);
    // The fewest decimals whose last place is no larger than the step (a rounding error of
    // the step's division does not ask for another digit).
    const double step = stepHz / unit.hertz();
    const int decimals =
        std::clamp(int(std::ceil(-std::log10(step) - STEP_SLACK)), 0, READOUT_FREQUENCY_DIGITS);
    std::string text = fixedText(hertz / unit.hertz(), decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text + " " + std::string(unit.name);
}

}  // namespace kelmora
