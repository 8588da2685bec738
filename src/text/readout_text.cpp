#include "text/readout_text.hpp"

#include <cmath>

namespace kelmora {
namespace {

// Whether `magnitude` (not negative) rounds to zero at the decimal place `place`: printf's
// rounding of its decimals for the places after the point, half a unit or less before it.
bool roundsToZero(double magnitude, int place) {
    if (place <= 0) {
        return fixedText(magnitude, -place).find_first_not_of("0.") == std::string::npos;
    }
    return magnitude <= 0.5 * std::pow(10.0, place);
}

}  // namespace

std::string readoutNumber(double value, int digits) {
    return significantText(value, digits, SignificantForm::Readout);
}

std::string compactText(double value) { return significantText(value, COMPACT_DIGITS); }

std::string readoutCeiling(double value, int digits) {
    if (!std::isfinite(value) || value <= 0.0) return readoutNumber(value, digits);
    // The place of the last digit: the value scaled by an exact power of ten so that its
    // digits are the whole part, rounded up there.
    const int place = int(std::floor(std::log10(value))) - digits + 1;
    const double power = std::pow(10.0, std::abs(place));
    const double whole = std::ceil(place < 0 ? value * power : value / power);
    const double rounded = place < 0 ? whole / power : whole * power;
    return significantText(rounded, digits, SignificantForm::Readout);
}

std::string countedText(size_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

double shownAgainst(double value, double scale, int digits, SignificantForm form) {
    if (!std::isfinite(scale) || scale == 0.0 || !std::isfinite(value)) return value;
    return roundsToZero(std::fabs(value), lastShownPlace(scale, digits, form)) ? 0.0 : value;
}

std::complex<double> shownParts(std::complex<double> value, int digits, SignificantForm form) {
    const double scale = std::fmax(std::fabs(value.real()), std::fabs(value.imag()));
    return {shownAgainst(value.real(), scale, digits, form),
            shownAgainst(value.imag(), scale, digits, form)};
}

}  // namespace kelmora
