// The significant-digit writer scales the value by an exact power of ten and rounds it once;
// the library's exact conversion writes the values that this cannot decide. Both give what
// printf gives. The other layouts are the library's exact conversions, which are printf's.
#include "text/number_text.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "text/digit_words.hpp"
#include "text/powers_of_ten.hpp"

namespace kelmora {
namespace {

char* writeWord(char* out, std::string_view word) {
    std::memcpy(out, word.data(), word.size());
    return out + word.size();
}

// The values that are no numbers, and zero; nullptr for every other value. One test on the
// exponent field passes the others: all ones for NaN and infinity, all zeros for zero (and
// the subnormals, which go on).
inline char* writeSpecial(char* out, double value) {
    const uint64_t field = std::bit_cast<uint64_t>(value) & 0x7ff0000000000000ULL;
    if (field != 0 && field != 0x7ff0000000000000ULL) [[likely]] {
        return nullptr;
    }
    if (std::isnan(value)) return writeWord(out, "nan");
    if (std::isinf(value)) return writeWord(out, value < 0 ? "-inf" : "inf");
    if (value == 0.0) return writeWord(out, "0");
    return nullptr;
}

// A value's significant digits and the decimal exponent of the first:
// value = D1.D2D3... x 10^exponent. The digits are sixteen characters held in a 128-bit word,
// the first in its lowest byte (the first in memory), the significant ones first and zeros
// after them, so that the writers below store them whole and move them with shifts: no loop
// and no branch on the number of digits.
struct Digits {
    unsigned __int128 text = 0;
    int count = 0;  // significant digits, trailing zeros left out: 1 to 15
    int exponent = 0;
};

// Stores the sixteen characters of `text` at `out`.
inline void storeSixteen(char* out, unsigned __int128 text) { std::memcpy(out, &text, 16); }

// The magnitude scaled to `keep` integer digits for the exponent given, rounded as the exact
// binary value rounds: the product or quotient by an exact power of ten is correctly rounded,
// so it lies within half of its binary unit of the exact one, and when its fraction is not
// that close to one half, rounding it rounds the exact value. Returns false when the power
// is not exact or the fraction cannot decide.
bool roundScaled(double magnitude, int keep, int exponent, uint64_t& rounded) {
    const int scale = keep - 1 - exponent;
    if (scale < -MAX_EXACT_POWER_OF_TEN || scale > MAX_EXACT_POWER_OF_TEN) return false;
    const double scaled = scale >= 0 ? magnitude * EXACT_POWERS_OF_TEN[scale]
                                     : magnitude / EXACT_POWERS_OF_TEN[-scale];
    if (!(scaled < 1e17)) return false;
    // scaled is positive and below 2^63: the cut is the floor, in one signed conversion.
    const auto whole = int64_t(scaled);
    const double fraction = scaled - double(whole);
    // One binary unit of `scaled`: its exponent field less 52, as a power of two.
    const uint64_t bits = std::bit_cast<uint64_t>(scaled) & 0x7ff0000000000000ULL;
    const double unit = std::bit_cast<double>(bits) * 0x1p-52;
    if (std::fabs(fraction - 0.5) <= unit) return false;
    rounded = uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The magnitude's digits rounded to `keep` (at most 15). Returns false for the values
// roundScaled cannot decide.
bool roundedDigitWords(double magnitude, int keep, Digits& d) {
    // floor(log10) estimated from the binary exponent (a normal magnitude's exponent field
    // less its bias; subnormals are taken as the smallest normal, and then put right): the
    // estimate is the exponent or one below it, which one comparison with a power of ten
    // settles but for values within a rounding of it, put right below.
    const int binaryExponent = int(std::bit_cast<uint64_t>(magnitude) >> 52) - 1023;
    int exponent = (binaryExponent * 78913) >> 18;  // floor(binaryExponent x log10(2))
    if (exponent >= -23 && exponent < 22) {
        exponent += magnitude >= POWERS_OF_TEN[exponent + 1 + 22] ? 1 : 0;
    }
    const uint64_t lowest = WHOLE_POWERS_OF_TEN[keep - 1];
    const uint64_t limit = WHOLE_POWERS_OF_TEN[keep];
    uint64_t rounded = 0;
    for (int attempt = 0;; ++attempt) {
        if (!roundScaled(magnitude, keep, exponent, rounded)) return false;
        if (rounded >= lowest && rounded <= limit) break;
        if (attempt == 1) return false;
        exponent += rounded < lowest ? -1 : 1;
    }
    if (rounded == limit) {  // 9.99 carried to 10.0: one more in the exponent
        rounded = lowest;
        ++exponent;
    }
    // The digits moved to the front of sixteen (rounded x 10^(16 - keep) < 10^16), written a
    // word at a time; the trailing zeros counted as the zero bytes at the word's top end.
    const uint64_t front = rounded * WHOLE_POWERS_OF_TEN[16 - keep];
    const uint64_t first = eightDigits(uint32_t(front / 100000000));
    const uint64_t last = eightDigits(uint32_t(front % 100000000));
    d.text = first | (static_cast<unsigned __int128>(last) << 64);
    constexpr uint64_t ZEROS = 0x3030303030303030ULL;
    const uint64_t lastDigits = last ^ ZEROS;
    // The first digit is never 0, so the first word has a digit other than 0 in its lowest
    // byte: counted from its top when the last word is all zeros.
    d.count = lastDigits != 0 ? 16 - std::countl_zero(lastDigits) / 8
                              : 8 - std::countl_zero(first ^ ZEROS) / 8;
    d.exponent = exponent;
    return true;
}

// Writes the digits in fixed notation, the point after the digit of exponent 0 (which is
// below 15): the sixteen digits stored whole, then those after the point stored again one
// place on, behind the point. Writes up to 34 characters, returns the end of the number.
char* writeFixedDigits(char* out, const Digits& d) {
    if (d.exponent < 0) {  // 0.000ddd: at most four zeros
        std::memcpy(out, "0.000000", 8);
        char* digits = out + 1 - d.exponent;
        storeSixteen(digits, d.text);
        return digits + d.count;
    }
    const int whole = d.exponent + 1;
    storeSixteen(out, d.text);
    if (d.count <= whole) return out + whole;
    out[whole] = '.';
    storeSixteen(out + whole + 1, d.text >> (8 * whole));
    return out + d.count + 1;
}

// Writes the digits in exponent notation: d.ddd, "e", the sign and at least two digits.
char* writeExponentDigits(char* out, const Digits& d) {
    *out = char(d.text);
    if (d.count > 1) {
        out[1] = '.';
        storeSixteen(out + 2, d.text >> 8);
        out += d.count + 1;
    } else {
        ++out;
    }
    *out++ = 'e';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

// The Readout form writes values from 10^SMALLEST_FIXED_POWER up to below
// 10^LARGEST_FIXED_POWER in fixed notation.
inline constexpr int SMALLEST_FIXED_POWER = -4;
inline constexpr int LARGEST_FIXED_POWER = 6;

// Room for a fixed text of any double with up to `decimals` decimals: a sign, 309 whole
// digits, the point.
size_t fixedCapacity(int decimals) { return size_t(decimals) + 311; }

// `text`, written for `value`, without the minus sign that NumberSigns::Plain leaves out: that
// of NaN and that of a text with no digit but zeros.
std::string withSigns(std::string text, double value, NumberSigns signs) {
    if (signs == NumberSigns::Plain && !text.empty() && text.front() == '-' &&
        (std::isnan(value) || text.find_first_not_of("-0.") == std::string::npos)) {
        text.erase(0, 1);
    }
    return text;
}

// `value` (finite) in exponent notation with `digits` significant digits, as printf's %.*e
// writes it, and the exponent of its first digit.
struct ExponentText {
    char text[NUMBER_TEXT_CAPACITY];
    size_t length = 0;
    int power = 0;
};

ExponentText exponentText(double value, int digits) {
    ExponentText written;
    char* const first = written.text;
    const char* end = std::to_chars(first, first + NUMBER_TEXT_CAPACITY, value,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    written.length = size_t(end - first);
    const char* mark = std::find(static_cast<const char*>(first), end, 'e');
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, written.power);
    return written;
}

// Whether the Readout form writes a value whose rounded first digit has exponent `power` in
// fixed notation.
bool readoutFixed(int power) {
    return power >= SMALLEST_FIXED_POWER && power < LARGEST_FIXED_POWER;
}

}  // namespace

char* writeShortest(char* out, double value) {
    if (char* end = writeSpecial(out, value)) return end;
    const double magnitude = std::fabs(value);
    // A whole number below 2^53, where doubles are one apart at most, is its own shortest
    // text: the frequencies of a sweep in hertz.
    if (magnitude < 0x1p53 && magnitude == std::floor(magnitude)) {
        if (value < 0) *out++ = '-';
        return std::to_chars(out, out + NUMBER_TEXT_CAPACITY, uint64_t(magnitude)).ptr;
    }
    if (magnitude >= 1e-5 && magnitude < 1e16) {
        return std::to_chars(out, out + NUMBER_TEXT_CAPACITY, value, std::chars_format::fixed).ptr;
    }
    return std::to_chars(out, out + NUMBER_TEXT_CAPACITY, value).ptr;
}

char* writeSignificant(char* out, double value, int digits) {
    assert(digits >= 1 && digits <= MAX_SIGNIFICANT_DIGITS && "1 to 17 significant digits");
    if (char* end = writeSpecial(out, value)) return end;
    Digits d;
    if (digits > 15 || !roundedDigitWords(std::fabs(value), digits, d)) {
        return std::to_chars(out, out + NUMBER_TEXT_CAPACITY, value, std::chars_format::general,
                             digits)
            .ptr;
    }
    *out = '-';
    out += value < 0 ? 1 : 0;
    // printf's %g: fixed notation when -4 <= exponent < digits, else exponent notation.
    if (d.exponent >= -4 && d.exponent < digits) return writeFixedDigits(out, d);
    return writeExponentDigits(out, d);
}

std::string significantText(double value, int digits, SignificantForm form, NumberSigns signs) {
    digits = std::clamp(digits, 1, MAX_SIGNIFICANT_DIGITS);
    char text[NUMBER_TEXT_CAPACITY];
    if (form == SignificantForm::General) {
        if (signs == NumberSigns::Plain) {
            return std::string(text, writeSignificant(text, value, digits));
        }
        const auto end = std::to_chars(text, text + NUMBER_TEXT_CAPACITY, value,
                                       std::chars_format::general, digits);
        return std::string(text, end.ptr);
    }
    if (!std::isfinite(value)) {
        const auto end = std::to_chars(text, text + NUMBER_TEXT_CAPACITY, value);
        return withSigns(std::string(text, end.ptr), value, signs);
    }
    if (value == 0.0) return fixedText(value, digits - 1, signs);
    // The exponent of the value as rounded (9.9996 to four digits is 10.00).
    const ExponentText written = exponentText(value, digits);
    if (!readoutFixed(written.power)) return std::string(written.text, written.length);
    return fixedText(value, std::max(0, digits - 1 - written.power), signs);
}

int lastShownPlace(double value, int digits, SignificantForm form) {
    digits = std::clamp(digits, 1, MAX_SIGNIFICANT_DIGITS);
    const int power = exponentText(value, digits).power;
    const int place = power - (digits - 1);
    // The Readout form's fixed notation shows every whole digit.
    if (form == SignificantForm::Readout && readoutFixed(power)) return std::min(place, 0);
    return place;
}

std::string fixedText(double value, int decimals, NumberSigns signs) {
    decimals = std::max(decimals, 0);
    char text[NUMBER_TEXT_CAPACITY];
    const auto end =
        std::to_chars(text, text + NUMBER_TEXT_CAPACITY, value, std::chars_format::fixed, decimals);
    if (end.ec == std::errc()) return withSigns(std::string(text, end.ptr), value, signs);
    // A large value or many decimals.
    std::string longText(fixedCapacity(decimals), '\0');
    char* first = longText.data();
    const auto longEnd =
        std::to_chars(first, first + longText.size(), value, std::chars_format::fixed, decimals);
    longText.resize(size_t(longEnd.ptr - first));
    return withSigns(std::move(longText), value, signs);
}

}  // namespace kelmora
