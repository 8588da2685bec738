// The lines of check results.
#include "analysis/check_output.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/text_columns.hpp"
#include "text/frequency_text.hpp"
#include "text/number_text.hpp"

namespace kelmora {
namespace {

// Significant digits of a worst value, unless more are needed to show its side of the limit.
inline constexpr int VALUE_DIGITS = 6;

// `value` with the fewest digits from VALUE_DIGITS on whose reading meets the comparison
// exactly when the value does, so that a failing value never reads as passing.
std::string valueAgainstLimit(double value, const Check& check) {
    const bool meets = meetsComparison(value, check.comparison, check.limit);
    for (int digits = VALUE_DIGITS;; ++digits) {
        const std::string text = significantText(value, digits);
        double shown = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), shown);
        if (digits == MAX_SIGNIFICANT_DIGITS || !std::isfinite(value) ||
            meetsComparison(shown, check.comparison, check.limit) == meets) {
            return text;
        }
    }
}

}  // namespace

std::string checkDetail(const Check& check, const CheckResult& result) {
    if (!result.bandInSweep) {
        const std::string band =
            "band " + formatFrequency(check.lowHz) + " to " + formatFrequency(check.highHz);
        if (std::isnan(result.sweepLowHz)) return band + " cannot be checked: the sweep is empty";
        return band + " is outside the sweep (" + formatFrequency(result.sweepLowHz) + " to " +
               formatFrequency(result.sweepHighHz) + ")";
    }
    const std::string_view unit = figureUnit(check.figure);
    if (result.worstReflectsMore) {
        return "worst |G| > 1 at " + formatFrequency(result.worstHz);
    }
    return "worst " + valueAgainstLimit(result.worstValue, check) +
           (unit.empty() ? "" : " " + std::string(unit)) + " at " + formatFrequency(result.worstHz);
}

std::string checkLine(const Check& check, const CheckResult& result, size_t expressionWidth) {
    return std::string(result.pass ? "PASS" : "FAIL") + "  " +
           padded(check.expression, expressionWidth) + "  " + checkDetail(check, result);
}

std::string checkLines(std::span<const Check> checks, std::span<const CheckResult> results) {
    size_t width = 0;
    for (const Check& check : checks) width = std::max(width, check.expression.size());
    std::string text;
    for (size_t i = 0; i < checks.size() && i < results.size(); ++i) {
        text += checkLine(checks[i], results[i], width) + "\n";
    }
    return text;
}

bool allChecksPass(std::span<const CheckResult> results) {
    return std::all_of(results.begin(), results.end(), [](const CheckResult& r) { return r.pass; });
}

}  // namespace kelmora
