// Checks read from FIGURE OP LIMIT @ F1:F2 text, and their comparisons.
#include "analysis/checks.hpp"

#include <cmath>
#include <utility>

#include "analysis/limits.hpp"
#include "text/decimal_text.hpp"
#include "text/frequency_text.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// How a check is written, for the messages.
inline constexpr std::string_view CHECK_FORM = "FIGURE OP LIMIT @ F1:F2, e.g. vswr<=2@14M:14.35M";

// `text` in single quotes.
std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// A reading that failed with `message` about the check `expression`.
CheckReading refused(std::string_view expression, const std::string& message) {
    return {std::nullopt, "check " + quoted(expression) + ": " + message};
}

// The comparison at the start of `text` and its length; nothing when there is none.
std::optional<std::pair<Comparison, size_t>> comparisonAt(std::string_view text) {
    // The caller must pass text that starts at the symbol, because nothing is skipped here. Empty
    // text and any other first character give nothing.
    if (text.empty() || (text.front() != '<' && text.front() != '>')) return std::nullopt;
    const bool less = text.front() == '<';
    // The longer symbols are tested first. For "<=2" this returns AtMost with length 2; taken as a
    // bare '<' it would leave "=2" to be read as the limit.
    if (text.size() > 1 && text[1] == '=') {
        return std::pair{less ? Comparison::AtMost : Comparison::AtLeast, size_t{2}};
    }
    return std::pair{less ? Comparison::Below : Comparison::Above, size_t{1}};
}

// The signed decimal number that is the whole of `text`; nothing for any other text or a
// number beyond the largest double.
std::optional<double> limitValue(std::string_view text) {
    double sign = 1.0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1.0 : 1.0;
        text.remove_prefix(1);
    }
    const ScannedDecimal number = scanUnsignedDecimal(text);
    // The scan must reach the end of the text, so a number with something after it, such as "2x",
    // is refused instead of being read as 2.
    if (number.length == 0 || number.length != text.size()) return std::nullopt;
    const DecimalValue value = decimalValue(number, 0);
    if (value.overflow) return std::nullopt;
    return sign * value.value;
}

// Reads FIGURE OP LIMIT into `check`; returns what is wrong, or nothing.
std::string readCondition(std::string_view condition, Check& check) {
    // The first '<' or '>' splits the condition, and everything before it counts as the figure
    // name. "vswr=>2" therefore gives the name "vswr=", which is reported as an unknown figure.
    const size_t symbol = condition.find_first_of("<>");
    if (symbol == std::string_view::npos) return "no comparison (<=, >=, < or >) before '@'";
    const std::string_view name = withoutSpaces(condition.substr(0, symbol));
    if (name.empty()) return "no figure before the comparison";
    const std::optional<Figure> figure = figureOfName(name);
    if (!figure)
        return "unknown figure " + quoted(name) + " (a figure name such as vswr, rl, r or x)";
    // The substring starts at the '<' or '>' just found, so comparisonAt has a result here and can
    // be dereferenced without a test.
    const auto comparison = comparisonAt(condition.substr(symbol));
    const std::string_view limitText = withoutSpaces(condition.substr(symbol + comparison->second));
    if (limitText.empty()) return "no limit after the comparison";
    const std::optional<double> limit = limitValue(limitText);
    if (!limit) return "the limit " + quoted(limitText) + " is not a number";
    // The check is written only once all three parts have been read, so a refused condition leaves
    // it as it was.
    check.figure = *figure;
    check.comparison = comparison->first;
    check.limit = *limit;
    return "";
}

// Reads F1:F2 into `check`; returns what is wrong, or nothing.
std::string readBand(std::string_view band, Check& check) {
    const size_t colon = band.find(':');
    // Exactly one ':' is accepted. "1M:2M:3M" is refused here, before either side is read as a
    // frequency.
    if (colon == std::string_view::npos || band.find(':', colon + 1) != std::string_view::npos) {
        return "the band " + quoted(band) + " is not two frequencies separated by one ':'";
    }
    const std::string_view lowText = withoutSpaces(band.substr(0, colon));
    const std::string_view highText = withoutSpaces(band.substr(colon + 1));
    const FrequencyReading low = parseFrequency(lowText);
    if (!low.ok()) return frequencyErrorMessage(low.error, lowText);
    const FrequencyReading high = parseFrequency(highText);
    if (!high.ok()) return frequencyErrorMessage(high.error, highText);
    // Only a reversed band is refused. Equal edges such as 14M:14M pass and make a band of a
    // single frequency. This test is what keeps lowHz <= highHz in a parsed Check.
    if (low.hertz > high.hertz) {
        return "the band runs from " + formatFrequency(low.hertz) + " down to " +
               formatFrequency(high.hertz) + "; write the lower frequency first";
    }
    check.lowHz = low.hertz;
    check.highHz = high.hertz;
    return "";
}

}  // namespace

bool meetsComparison(double value, Comparison comparison, double limit) {
    // The tolerance works in favour of <= and >= and against < and >. With a limit of 2 it is
    // 2e-9, so 2.000000001 meets <=2 but 1.9999999999999998 does not meet <2. A NaN value fails
    // all four cases because its comparisons are false.
    const bool equal = atLimit(value, limit);
    switch (comparison) {
        case Comparison::AtMost:
            return value <= limit || equal;
        case Comparison::AtLeast:
            return value >= limit || equal;
        case Comparison::Below:
            return value < limit && !equal;
        case Comparison::Above:
            return value > limit && !equal;
    }
    return false;
}

// For an upper limit the larger value is the worse one, so 1.8 meets <=2 less than 1.5 does. Equal
// values give false, and no tolerance is applied, unlike in meetsComparison.
bool meetsLess(double value, double other, Comparison comparison) {
    const bool upperLimit = comparison == Comparison::AtMost || comparison == Comparison::Below;
    return upperLimit ? value > other : value < other;
}

CheckReading parseCheck(std::string_view text) {
    const std::string_view expression = withoutSpaces(text);
    if (expression.empty()) {
        return {std::nullopt, "the check is empty (" + std::string(CHECK_FORM) + ")"};
    }
    const size_t at = expression.find('@');
    if (at == std::string_view::npos) {
        return refused(expression, "no '@' before the band (" + std::string(CHECK_FORM) + ")");
    }
    // Tested before the parts are read, so a second '@' gets its own message instead of being
    // reported as part of a bad frequency.
    if (expression.find('@', at + 1) != std::string_view::npos) {
        return refused(expression, "more than one '@'");
    }
    Check check;
    check.expression = expression;
    std::string problem = readCondition(expression.substr(0, at), check);
    // The band is read only when the condition was accepted, so the message names the leftmost
    // problem. The band is trimmed here because readBand quotes it whole in a message, while
    // readCondition trims its own parts.
    if (problem.empty()) problem = readBand(withoutSpaces(expression.substr(at + 1)), check);
    if (!problem.empty()) return refused(expression, problem);
    return {std::move(check), ""};
}

}  // namespace kelmora
