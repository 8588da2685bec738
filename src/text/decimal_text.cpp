// Decimal numbers digit by digit: scanning, reading with a shifted exponent, and writing.
#include "text/decimal_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "text/number_text.hpp"

namespace kelmora {
namespace {

// Large enough for any double in scientific or general notation with up to 17 digits.
inline constexpr size_t NUMBER_BUFFER = 64;

// True for the ASCII digits.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent of the leading non-zero digit of a mantissa ("0.05" gives -2, "71" gives 1);
// 0 for a mantissa of zeros only.
int64_t leadingDigitExponent(std::string_view mantissa) {
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        return i < point ? int64_t(point - i - 1) : -int64_t(i - point);
    }
    return 0;
}

// The digits and exponent of the scientific text `text` ("7.1e+06" is {"71", 6}), trailing
// zeros of the digits dropped.
DecimalString digitsOfScientific(std::string_view text) {
    DecimalString decimal;
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (isDigit(c)) decimal.digits.push_back(c);
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
    return decimal;
}

}  // namespace

ScannedDecimal scanUnsignedDecimal(std::string_view text) {
    size_t i = 0;
    bool digit = false;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        digit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            digit = true;
        }
    }
    if (!digit) return {};
    ScannedDecimal decimal;
    decimal.mantissa = text.substr(0, i);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        const bool negative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            int64_t exponent = 0;
            for (; j < text.size() && isDigit(text[j]); ++j) {
                exponent = std::min(exponent * 10 + (text[j] - '0'), DECIMAL_EXPONENT_LIMIT);
            }
            decimal.exponent = negative ? -exponent : exponent;
            i = j;
        }
    }
    decimal.length = i;
    return decimal;
}

DecimalValue decimalValue(const ScannedDecimal& decimal, int64_t shift) {
    const int64_t exponent = decimal.exponent + shift;
    const std::string text = std::string(decimal.mantissa) + "e" + std::to_string(exponent);
    DecimalValue result;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result.value,
                                        std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Beyond the doubles: the side follows from where the leading digit stands.
        result.overflow = leadingDigitExponent(decimal.mantissa) + exponent > 0;
        result.value = result.overflow ? HUGE_VAL : 0.0;
    }
    return result;
}

DecimalString shortestDigits(double value) {
    char text[NUMBER_BUFFER];
    const auto end =
        std::to_chars(text, text + NUMBER_BUFFER, value, std::chars_format::scientific);
    return digitsOfScientific(std::string_view(text, size_t(end.ptr - text)));
}

DecimalString roundedDigits(double value, int significant) {
    char text[NUMBER_BUFFER];
    const int precision = std::clamp(significant, 1, MAX_SIGNIFICANT_DIGITS) - 1;
    const auto end =
        std::to_chars(text, text + NUMBER_BUFFER, value, std::chars_format::scientific, precision);
    return digitsOfScientific(std::string_view(text, size_t(end.ptr - text)));
}

std::string fixedDigits(const DecimalString& decimal, int unitExponent) {
    // The number of digits that stand before the point.
    const int whole = decimal.exponent - unitExponent + 1;
    const int count = int(decimal.digits.size());
    if (whole <= 0) return "0." + std::string(size_t(-whole), '0') + decimal.digits;
    if (whole >= count) return decimal.digits + std::string(size_t(whole - count), '0');
    return decimal.digits.substr(0, size_t(whole)) + "." + decimal.digits.substr(size_t(whole));
}

}  // namespace kelmora
