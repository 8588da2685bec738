// The IEC 60063 preferred-number series and the nearest value of one to any value.
#include "analysis/e_series.hpp"

#include <array>
#include <cmath>
#include <string>

#include "text/decimal_text.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// One decade of each series, as the integers of its significant digits.
inline constexpr std::array<int, 12> E12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

inline constexpr std::array<int, 24> E24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                            33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

inline constexpr std::array<int, 48> E48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

inline constexpr std::array<int, 96> E96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// The correctly rounded double of `digits` x 10^exponent.
double valueOfDigits(int digits, int64_t exponent) {
    const std::string text = std::to_string(digits);
    ScannedDecimal decimal;
    decimal.mantissa = text;
    decimal.exponent = exponent;
    decimal.length = text.size();
    return decimalValue(decimal, 0).value;
}

// How far apart two positive values are as a ratio: the larger over the smaller.
double ratioApart(double a, double b) { return a > b ? a / b : b / a; }

// The power of ten of the leading digit of a positive finite value.
int decadeOf(double value) {
    int decade = int(std::floor(std::log10(value)));
    // log10 may round across a power of ten; the decade's bounds settle it.
    if (valueOfDigits(1, decade) > value) --decade;
    if (valueOfDigits(1, decade + 1) <= value) ++decade;
    return decade;
}

}  // namespace

std::string_view eSeriesName(ESeries series) {
    switch (series) {
        case ESeries::E12:
            return "E12";
        case ESeries::E24:
            return "E24";
        case ESeries::E48:
            return "E48";
        case ESeries::E96:
            return "E96";
    }
    return "";
}

std::optional<ESeries> eSeriesOfName(std::string_view name) {
    for (ESeries series : {ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96}) {
        const std::string_view known = eSeriesName(series);
        if (equalsIgnoringCase(name, known)) return series;
    }
    return std::nullopt;
}

std::span<const int> eSeriesDecade(ESeries series) {
    switch (series) {
        case ESeries::E12:
            return E12;
        case ESeries::E24:
            return E24;
        case ESeries::E48:
            return E48;
        case ESeries::E96:
            return E96;
    }
    return {};
}

double nearestESeriesValue(double value, ESeries series) {
    if (!(value > 0.0) || !std::isfinite(value)) return NAN;
    const std::span<const int> decade = eSeriesDecade(series);
    // The table's integers hold two or three significant digits: 10 is 1.0, 100 is 1.00.
    const int tableExponent = decade.front() >= 100 ? 2 : 1;
    const int exponent = decadeOf(value) - tableExponent;
    double nearest = NAN;
    // The decade's values, then the first value of the next decade.
    for (size_t i = 0; i <= decade.size(); ++i) {
        const double candidate = i < decade.size() ? valueOfDigits(decade[i], exponent)
                                                   : valueOfDigits(decade.front(), exponent + 1);
        if (std::isnan(nearest) || ratioApart(candidate, value) < ratioApart(nearest, value)) {
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace kelmora
