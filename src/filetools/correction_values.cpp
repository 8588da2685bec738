/*
 * Turns the text after a correction option into numbers, or into a fixture's name, for the
 * caller's variables. The numbers pass through quantity, which takes the sign, scans the decimal,
 * matches the unit against the table given and scales by it; a frequency goes to parseFrequency
 * instead. A reader gives back an empty string on success and the message otherwise. The
 * Correction is written only once its whole value has been accepted, so a refused value leaves it
 * as it was.
 */
#include "filetools/correction_values.hpp"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "text/decimal_text.hpp"
#include "text/frequency_text.hpp"
#include "text/text_words.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// A unit after a number: its power of ten, or (for the units of inches and feet) its factor.
struct Unit {
    std::string_view name;
    int exponent = 0;
    // An inch or a foot is no power of ten of a metre, so these two keep exponent 0 and multiply
    // by this instead.
    double factor = 1.0;
};

inline constexpr Unit TIME_UNITS[] = {{"s", 0}, {"ms", -3}, {"us", -6}, {"ns", -9}, {"ps", -12}};
inline constexpr Unit LENGTH_UNITS[] = {
    {"m", 0}, {"cm", -2}, {"mm", -3}, {"in", 0, 0.0254}, {"ft", 0, 0.3048}};
inline constexpr Unit NO_UNITS[] = {{"", 0}};
inline constexpr Unit DECIBEL_UNITS[] = {{"dB", 0}};

// A signed decimal number followed by nothing or one of `units` (as written, or any case
// for dB): the correctly rounded double of the decimal in the unit's power of ten, times the
// unit's factor. Nothing when the text is not such a number or is beyond the doubles.
std::optional<double> quantity(std::string_view text, std::span<const Unit> units) {
    // The scanner takes unsigned decimals, so the sign comes off first and is put back at the end:
    // "-5ns" is scanned as "5", matched to ns and returned as -5e-9.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const ScannedDecimal number = scanUnsignedDecimal(text);
    if (number.length == 0) return std::nullopt;
    const std::string_view unitText = text.substr(number.length);
    const Unit* unit = nullptr;
    if (unitText.empty()) {
        static constexpr Unit BARE = {"", 0};
        unit = &BARE;
    }
    for (const Unit& u : units) {
        const bool same =
            u.name == "dB" ? equalsIgnoringCase(unitText, u.name) : unitText == u.name;
        // A unit in the text must match a whole entry. The empty name in NO_UNITS cannot match
        // here, so with that table any suffix after the number is refused.
        if (!unitText.empty() && same) unit = &u;
    }
    if (unit == nullptr) return std::nullopt;
    // The unit's power of ten goes into the decimal conversion itself, so "5.1ns" is rounded once,
    // as 5.1e-9; multiplying a double by 1e-9 afterwards would round again.
    const DecimalValue value = decimalValue(number, unit->exponent);
    if (value.overflow) return std::nullopt;
    const double magnitude = unit->factor == 1.0 ? value.value : value.value * unit->factor;
    if (!std::isfinite(magnitude)) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// Takes the "loss=DB@F" value into `line`.
std::string readLoss(std::string_view text, LineParameters& line) {
    // Without '@' the position is npos and substr takes the whole text, so a bad number is
    // reported before the missing frequency.
    const size_t at = text.find('@');
    const std::string_view decibels = text.substr(0, at);
    const auto loss = quantity(decibels, DECIBEL_UNITS);
    if (!loss) return std::string(TOOL_BAD_LOSS);
    if (at == std::string_view::npos) return std::string(TOOL_LOSS_WITHOUT_FREQUENCY);
    const std::string_view frequency = text.substr(at + 1);
    const FrequencyReading reading = parseFrequency(frequency);
    if (!reading.ok()) return frequencyErrorMessage(reading.error, frequency);
    if (!(reading.hertz > 0.0)) return std::string(TOOL_LOSS_AT_ZERO);
    line.lossDb = *loss;
    line.lossHz = reading.hertz;
    return "";
}

}  // namespace

std::string readDelayValue(std::string_view text, Correction& correction) {
    const auto seconds = quantity(text, TIME_UNITS);
    if (!seconds) return std::string(TOOL_BAD_DELAY);
    correction.kind = CorrectionKind::Delay;
    correction.delaySeconds = *seconds;
    return "";
}

std::string readLineValue(std::string_view text, Correction& correction, bool& velocityGiven) {
    const std::vector<std::string_view> items = listItems(text);
    LineParameters line;
    const auto length = quantity(items[0], LENGTH_UNITS);
    if (!length) return std::string(TOOL_BAD_LENGTH);
    if (*length < 0.0) return std::string(TOOL_NEGATIVE_LENGTH);
    line.lengthM = *length;
    velocityGiven = false;
    bool impedanceGiven = false;
    bool lossGiven = false;
    for (size_t i = 1; i < items.size(); ++i) {
        const std::string_view item = items[i];
        const size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        // The flag in each condition lets a key count once: a second vf= falls through to the last
        // branch and is refused, as an unknown key or an item without '=' is. The keys may come in
        // any order.
        if (equals != std::string_view::npos && key == "vf" && !velocityGiven) {
            velocityGiven = true;
            if (std::string bad = readVelocityFactor(value, line.velocityFactor); !bad.empty()) {
                return bad;
            }
        } else if (equals != std::string_view::npos && key == "z0" && !impedanceGiven) {
            impedanceGiven = true;
            const auto ohms = quantity(value, NO_UNITS);
            if (!ohms || !(*ohms > 0.0)) return std::string(TOOL_BAD_LINE_IMPEDANCE);
            line.impedance = *ohms;
        } else if (equals != std::string_view::npos && key == "loss" && !lossGiven) {
            lossGiven = true;
            if (std::string bad = readLoss(value, line); !bad.empty()) return bad;
        } else {
            return std::string(TOOL_BAD_LINE_ITEM);
        }
    }
    correction.kind = CorrectionKind::Line;
    correction.line = line;
    return "";
}

std::string readDeembedValue(std::string_view text, std::string& fixtureName, bool& reverse) {
    static constexpr std::string_view REVERSE = ",reverse";
    // Only the ending is taken off, so other commas stay in the name: "a,b.s2p,reverse" gives
    // "a,b.s2p" with reverse set. A bare ",reverse" leaves nothing and is refused.
    reverse = text.ends_with(REVERSE);
    if (reverse) text.remove_suffix(REVERSE.size());
    if (text.empty() || text == "-") return std::string(TOOL_BAD_DEEMBED);
    fixtureName = std::string(text);
    return "";
}

std::string readVelocityFactor(std::string_view text, double& velocityFactor) {
    const auto factor = quantity(text, NO_UNITS);
    if (!factor || !(*factor > 0.0) || *factor > 1.0) return std::string(TOOL_BAD_VELOCITY);
    velocityFactor = *factor;
    return "";
}

}  // namespace kelmora
