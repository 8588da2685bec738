// The significant-digit writer scales the value by an exact power of ten and rounds it once;
// the library's exact conversion writes the values that this cannot decide. Both give what
// printf gives.
#include "text/number_text.hpp"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kelmora {
namespace {

char* writeWord(char* out, std::string_view word) {
    std::memcpy(out, word.data(), word.size());
    return out + word.size();
}

// The values that are no numbers, and zero; nullptr for every other value.
char* writeSpecial(char* out, double value) {
    if (std::isnan(value)) return writeWord(out, "nan");
    if (std::isinf(value)) return writeWord(out, value < 0 ? "-inf" : "inf");
    if (value == 0.0) return writeWord(out, "0");
    return nullptr;
}

// A value's significant digits (no trailing zeros) and the decimal exponent of the first:
// value = D1.D2D3... x 10^exponent.
struct Digits {
    char digit[24];
    int count = 0;
    int exponent = 0;
};

// "00" to "99": two digits at a time.
inline constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10^k for 0 <= k <= 22, all exact in double precision.
inline constexpr double EXACT_POWERS[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The magnitude scaled to `keep` integer digits for the exponent given, rounded as the exact
// binary value rounds: the product or quotient by an exact power of ten is correctly rounded,
// so it lies within half of its binary unit of the exact one, and when its fraction is not
// that close to one half, rounding it rounds the exact value. Returns false when the power
// is not exact or the fraction cannot decide.
bool roundScaled(double magnitude, int keep, int exponent, uint64_t& rounded) {
    const int scale = keep - 1 - exponent;
    if (scale < -22 || scale > 22) return false;
    const double scaled =
        scale >= 0 ? magnitude * EXACT_POWERS[scale] : magnitude / EXACT_POWERS[-scale];
    if (!(scaled < 1e17)) return false;
    const uint64_t whole = uint64_t(scaled);  // scaled is positive: the cut is the floor
    const double fraction = scaled - double(whole);
    // One binary unit of `scaled`: its exponent field less 52, as a power of two.
    const uint64_t bits = std::bit_cast<uint64_t>(scaled) & 0x7ff0000000000000ULL;
    const double unit = std::bit_cast<double>(bits) * 0x1p-52;
    if (std::fabs(fraction - 0.5) <= unit) return false;
    rounded = whole + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The magnitude's digits rounded to `keep` (at most 15). Returns false for the values
// roundScaled cannot decide.
bool roundedDigits(double magnitude, int keep, Digits& d) {
    // floor(log10) estimated from the binary exponent (a normal magnitude's exponent field
    // less its bias; subnormals are taken as the smallest normal, and then put right); one off
    // at most, put right below.
    const int binaryExponent = int(std::bit_cast<uint64_t>(magnitude) >> 52) - 1023;
    int exponent = (binaryExponent * 78913) >> 18;  // floor(binaryExponent x log10(2))
    const auto lowest = uint64_t(EXACT_POWERS[keep - 1]);
    const auto limit = uint64_t(EXACT_POWERS[keep]);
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
    int i = keep;
    for (; i >= 2; i -= 2) {
        const auto pair = size_t(rounded % 100) * 2;
        rounded /= 100;
        d.digit[i - 2] = DIGIT_PAIRS[pair];
        d.digit[i - 1] = DIGIT_PAIRS[pair + 1];
    }
    if (i == 1) d.digit[0] = char('0' + rounded);
    d.count = keep;
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    d.exponent = exponent;
    return true;
}

// Writes the digits in fixed notation, the point after the digit of exponent 0.
char* writeFixedDigits(char* out, const Digits& d) {
    if (d.exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > d.exponent; --i) *out++ = '0';
        return writeWord(out, std::string_view(d.digit, size_t(d.count)));
    }
    for (int i = 0; i <= d.exponent; ++i) *out++ = i < d.count ? d.digit[i] : '0';
    if (d.count > d.exponent + 1) {
        *out++ = '.';
        out = writeWord(out, std::string_view(d.digit + d.exponent + 1,
                                              size_t(d.count - d.exponent - 1)));
    }
    return out;
}

// Writes the digits in exponent notation: d.ddd, "e", the sign and at least two digits.
char* writeExponentDigits(char* out, const Digits& d) {
    *out++ = d.digit[0];
    if (d.count > 1) {
        *out++ = '.';
        out = writeWord(out, std::string_view(d.digit + 1, size_t(d.count - 1)));
    }
    *out++ = 'e';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

}  // namespace

char* writeShortest(char* out, double value) {
    if (char* end = writeSpecial(out, value)) return end;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-5 && magnitude < 1e16) {
        return std::to_chars(out, out + NUMBER_TEXT_CAPACITY, value, std::chars_format::fixed).ptr;
    }
    return std::to_chars(out, out + NUMBER_TEXT_CAPACITY, value).ptr;
}

char* writeSignificant(char* out, double value, int digits) {
    assert(digits >= 1 && digits <= MAX_SIGNIFICANT_DIGITS && "1 to 17 significant digits");
    if (char* end = writeSpecial(out, value)) return end;
    Digits d;
    if (digits > 15 || !roundedDigits(std::fabs(value), digits, d)) {
        return std::to_chars(out, out + NUMBER_TEXT_CAPACITY, value, std::chars_format::general,
                             digits)
            .ptr;
    }
    if (value < 0) *out++ = '-';
    // printf's %g: fixed notation when -4 <= exponent < digits, else exponent notation.
    if (d.exponent >= -4 && d.exponent < digits) return writeFixedDigits(out, d);
    return writeExponentDigits(out, d);
}

}  // namespace kelmora
