// Feeds arbitrary bytes to the analysis parsers: frequencies, impedances and check
// expressions. An accepted frequency is finite and not negative, and it is written back (in
// full and rounded) to text that reads back to it; a plain decimal reads as the C++ library
// reads it; an accepted impedance is finite and reads back from its parts written out; an
// accepted check reads back the same from its expression and evaluates over a small sweep.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "analysis/check_evaluation.hpp"
#include "analysis/checks.hpp"
#include "text/frequency_text.hpp"
#include "text/impedance_text.hpp"

namespace {

using namespace kelmora;

// Stops the target where a promise of the code under test does not hold.
void require(bool condition) {
    if (!condition) __builtin_trap();
}

// True for digits with at most one point and an optional exponent: what std::from_chars reads
// alone, without a sign.
bool isPlainDecimal(std::string_view text) {
    size_t i = 0;
    bool digit = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digit = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digit = true;
    }
    if (!digit) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

// Stops at a frequency reading, or the writing of one, that breaks its promises.
void checkFrequency(std::string_view text) {
    const FrequencyReading reading = parseFrequency(text);
    require(!frequencyErrorMessage(reading.error, text).empty());
    if (isPlainDecimal(text) && text.size() < 400) {
        double expected = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (result.ec == std::errc()) require(reading.ok() && reading.hertz == expected);
    }
    if (!reading.ok()) return;
    require(std::isfinite(reading.hertz) && reading.hertz >= 0.0 && !std::signbit(reading.hertz));
    const FrequencyReading back = parseFrequency(formatFrequency(reading.hertz));
    require(back.ok() && back.hertz == reading.hertz);
    for (int digits : {1, 6, 17}) {
        const FrequencyReading rounded = parseFrequency(formatFrequency(reading.hertz, digits));
        // Rounding up a value near the largest double may carry it beyond the doubles.
        if (rounded.error == FrequencyError::NotFinite && reading.hertz > DBL_MAX / 10.0) continue;
        require(rounded.ok());
        const double tolerance = reading.hertz * std::pow(10.0, 1 - digits);
        require(std::fabs(rounded.hertz - reading.hertz) <= tolerance || std::isinf(tolerance));
    }
}

// A double as the shortest text that reads back to it.
std::string shortest(double value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

// Stops at an impedance reading that is not finite or does not read back from its parts.
void checkImpedance(std::string_view text) {
    const std::optional<Complex> z = parseImpedance(text);
    if (!z) return;
    require(std::isfinite(z->real()) && std::isfinite(z->imag()));
    const std::string written = shortest(z->real()) + (std::signbit(z->imag()) ? "-j" : "+j") +
                                shortest(std::fabs(z->imag()));
    const std::optional<Complex> back = parseImpedance(written);
    require(back.has_value() && *back == *z);
    require(std::signbit(back->real()) == std::signbit(z->real()));
    require(std::signbit(back->imag()) == std::signbit(z->imag()));
}

// Stops at a check reading that is not consistent, or whose evaluation contradicts itself.
void checkCheck(std::string_view text) {
    const CheckReading reading = parseCheck(text);
    require(reading.check.has_value() == reading.error.empty());
    if (!reading.check) return;
    const Check& check = *reading.check;
    require(std::isfinite(check.limit));
    require(std::isfinite(check.lowHz) && std::isfinite(check.highHz));
    require(0.0 <= check.lowHz && check.lowHz <= check.highHz);
    const CheckReading again = parseCheck(check.expression);
    require(again.check.has_value() && again.check->expression == check.expression);
    require(again.check->figure == check.figure && again.check->limit == check.limit);
    require(again.check->lowHz == check.lowHz && again.check->highHz == check.highHz);
    // A sweep around the band, which may or may not hold it.
    const double centre = (check.lowHz + check.highHz) / 2.0;
    const std::vector<SweepPoint> sweep = {
        {centre / 2.0, {30.0, -20.0}}, {centre, {50.0, 0.0}}, {centre * 1.5, {80.0, 30.0}}};
    const SweepForm form{ValueForm::Impedance, 50.0};
    const CheckResult result = evaluateChecks(form, sweep, {}, std::vector<Check>{check}).front();
    require(!result.pass || (result.bandInSweep && result.haveWorst &&
                             meetsComparison(result.worstValue, check.comparison, check.limit)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkFrequency(text);
    checkImpedance(text);
    checkCheck(text);
    return 0;
}
