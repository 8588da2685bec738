#include "fields/answer_fields.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kelmora {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The integers up to 2^24 and the powers of ten up to 10^10 are exact in single precision.
inline constexpr long MAX_EXACT_MANTISSA = 1L << 24;
inline constexpr int MAX_EXACT_POWER = 10;
inline constexpr float EXACT_POWERS_OF_TEN[MAX_EXACT_POWER + 1] = {
    1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return 99;
}

}  // namespace

ReadStatus convertIntegerText(std::string_view text, int16_t& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t hash = text.find('#', i);
    int base = 10;
    if (hash != std::string_view::npos) {
        if (text.find('#', hash + 1) != std::string_view::npos) return ReadStatus::RadixTwice;
        base = 16;  // "#FF" without a base is hexadecimal
        if (hash > i) {
            long given = 0;
            for (size_t k = i; k < hash; ++k) {
                if (!isDigit(text[k])) return ReadStatus::IntegerCharacter;
                given = std::min(given * 10 + (text[k] - '0'), 1000L);
            }
            if (given < 2 || given > 36) return ReadStatus::RadixBase;
            base = int(given);
        }
        i = hash + 1;
    }
    long magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= base) return ReadStatus::IntegerCharacter;
        magnitude = std::min(magnitude * base + digit, 100000L);
    }
    const long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < -32768 || signedValue > 32767) return ReadStatus::IntegerRange;
    value = int16_t(signedValue);
    return ReadStatus::Accepted;
}

ReadStatus convertRealText(std::string_view text, int impliedDecimals, float& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Mantissa: significant digits gathered without leading zeros, with the power of ten
    // that the point and the digits after it give.
    char digits[72];
    int digitCount = 0;
    long scale = 0;
    bool point = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (digitCount == 0 && c == '0') {
                if (point) --scale;
                continue;
            }
            if (digitCount < 64) {
                digits[digitCount++] = c;
                if (point) --scale;
            } else if (!point) {
                ++scale;  // digits beyond 64 before the point only count as magnitude
            }
        } else if (c == '.') {
            if (point) return anyDigit ? ReadStatus::RealCharacter : ReadStatus::SecondPoint;
            point = true;
        } else {
            break;
        }
    }
    // Exponent: E or D (either case) with an optional sign, or a bare sign, then digits.
    long exponent = 0;
    if (i < text.size()) {
        const char c = text[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            ++i;
        } else if (c != '+' && c != '-') {
            return ReadStatus::RealCharacter;
        }
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        if (i >= text.size()) return ReadStatus::RealCharacter;
        for (; i < text.size(); ++i) {
            if (!isDigit(text[i])) return ReadStatus::RealCharacter;
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (!point) scale -= impliedDecimals;
    if (digitCount == 0) {
        value = negative ? -0.0f : 0.0f;
        return ReadStatus::Accepted;
    }
    const long power = scale + exponent;
    // The value is 0.D1D2...Dn x 10^(digitCount + power).
    const long magnitudeExponent = digitCount + power;
    if (magnitudeExponent > 40) return ReadStatus::RealRange;
    if (magnitudeExponent < -50) {
        value = negative ? -0.0f : 0.0f;
        return ReadStatus::Accepted;
    }
    // Most answers and fields have few digits and a small power: the digits then make an
    // integer that a float holds exactly, 10^|power| is exact in a float as well, and one
    // multiplication or division, correctly rounded, gives the correctly rounded value.
    if (digitCount <= 8 && power >= -MAX_EXACT_POWER && power <= MAX_EXACT_POWER) {
        long mantissa = 0;
        for (int k = 0; k < digitCount; ++k) mantissa = mantissa * 10 + (digits[k] - '0');
        if (mantissa <= MAX_EXACT_MANTISSA) {
            const float exact = float(mantissa);
            const float result = power >= 0 ? exact * EXACT_POWERS_OF_TEN[power]
                                            : exact / EXACT_POWERS_OF_TEN[-power];
            value = negative ? -result : result;
            return ReadStatus::Accepted;
        }
    }
    char number[96];
    int length = 0;
    if (negative) number[length++] = '-';
    std::memcpy(number + length, digits, size_t(digitCount));
    length += digitCount;
    const auto written = std::to_chars(number + length, number + sizeof number - 1, power);
    // to_chars writes only the exponent digits; put the letter in front of them.
    std::memmove(number + length + 1, number + length, size_t(written.ptr - (number + length)));
    number[length] = 'e';
    length = int(written.ptr - number) + 1;
    float result = 0.0f;
    const auto parsed = std::from_chars(number, number + length, result);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (magnitudeExponent > 0) return ReadStatus::RealRange;
        result = negative ? -0.0f : 0.0f;  // below the smallest float: underflows to zero
    } else if (parsed.ec != std::errc()) {
        return ReadStatus::RealCharacter;
    }
    value = result;
    return ReadStatus::Accepted;
}

std::string_view FieldCursor::cutNumberField(int width, char* buffer) {
    int taken = 0;
    int kept = 0;
    size_t i = 0;
    while (taken < width && i < rest_.size()) {
        const char c = rest_[i];
        if (c == ',') {
            ++i;  // the comma ends the field and is consumed
            break;
        }
        ++i;
        ++taken;
        if (c == ' ' || c == '\t') continue;
        if (kept < 63) buffer[kept++] = c;
    }
    rest_.remove_prefix(i);
    return {buffer, size_t(kept)};
}

ReadStatus FieldCursor::integer(int width, int16_t& value) {
    char buffer[64];
    const std::string_view text = cutNumberField(width, buffer);
    return convertIntegerText(text, value);
}

ReadStatus FieldCursor::real(int width, int impliedDecimals, float& value) {
    char buffer[64];
    const std::string_view text = cutNumberField(width, buffer);
    return convertRealText(text, impliedDecimals, value);
}

void FieldCursor::text(char* out, int length) {
    const size_t count = std::min(size_t(length), rest_.size());
    std::memcpy(out, rest_.data(), count);
    std::memset(out + count, ' ', size_t(length) - count);
    rest_.remove_prefix(count);
}

void FieldCursor::skip(int count) { rest_.remove_prefix(std::min(size_t(count), rest_.size())); }

}  // namespace kelmora
