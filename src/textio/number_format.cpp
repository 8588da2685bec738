#include "textio/number_format.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelmora {
namespace {

inline constexpr int MAX_KEPT_DIGITS = 7;  // significant digits ever shown of a real

// The decimal digits of a single-precision value: |v| = 0.D1D2...Dn x 10^exponent.
struct DecimalDigits {
    char digit[20];  // D1..Dn as characters; "0" for zero
    int count;       // n
    int exponent;    // e
    bool negative;   // the value is below zero (never for zero itself)

    char at(int index) const { return index >= 0 && index < count ? digit[index] : '0'; }
};

// Expands the exact binary value to 16 significant digits (correctly rounded) and drops
// trailing zeros.
DecimalDigits decimalDigits(float value) {
    DecimalDigits d{};
    if (value == 0.0f) {
        d.digit[0] = '0';
        d.count = 1;
        return d;
    }
    d.negative = value < 0.0f;
    char text[40];
    const double magnitude = double(value < 0.0f ? -value : value);
    const auto end =
        std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::scientific, 15)
            .ptr;
    *end = '\0';
    // text is "D.DDDDDDDDDDDDDDDe+XX", correctly rounded from the exact binary value
    d.digit[0] = text[0];
    std::memcpy(d.digit + 1, text + 2, 15);
    d.count = 16;
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    d.exponent = std::atoi(text + 18) + 1;
    return d;
}

// Keeps `keep` digits, rounding on the next digit alone; a carry out of D1 gives "1" and
// raises the exponent. Keeping 0 digits gives "1" (exponent raised) or no digits at all.
// Returns whether the rounding carried out of the first digit.
bool roundDigits(DecimalDigits& d, int keep) {
    if (keep >= d.count) return false;
    const bool up = keep >= 0 && d.digit[keep] >= '5';
    d.count = std::max(keep, 0);
    if (!up) return false;
    for (int i = d.count - 1; i >= 0; --i) {
        if (d.digit[i] != '9') {
            ++d.digit[i];
            return false;
        }
        d.digit[i] = '0';
        d.count = i;  // trailing zeros are implied
    }
    d.digit[0] = '1';
    d.count = 1;
    ++d.exponent;
    return true;
}

// Right-aligns `text` in `width` characters, or fills them with asterisks when too long.
void place(char* out, const char* text, int length, int width) {
    if (length > width) {
        std::memset(out, '*', size_t(width));
        return;
    }
    std::memset(out, ' ', size_t(width - length));
    std::memcpy(out + (width - length), text, size_t(length));
}

}  // namespace

void formatInteger(char* out, long value, int width) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld", value);
    place(out, text, length, width);
}

void formatFixed(char* out, float value, int width, int decimals) {
    char text[64];
    int length = 0;
    DecimalDigits d = decimalDigits(value);
    if (d.exponent < -decimals) {
        // Below 10^(-d-1): the unsigned zero.
        text[length++] = '.';
        for (int i = 0; i < decimals; ++i) text[length++] = '0';
        place(out, text, length, width);
        return;
    }
    roundDigits(d, std::min(d.exponent + decimals, MAX_KEPT_DIGITS));
    if (d.negative) text[length++] = '-';
    const int integerDigits = std::max(d.exponent, 0);
    if (integerDigits + decimals + 2 > int(sizeof text)) {
        place(out, text, int(sizeof text), width);  // far too wide for any field
        return;
    }
    for (int i = 0; i < integerDigits; ++i) text[length++] = d.at(i);
    text[length++] = '.';
    for (int p = 1; p <= decimals; ++p) text[length++] = d.at(d.exponent + p - 1);
    place(out, text, length, width);
}

void formatGeneral(char* out, float value, int width, int digits) {
    char text[64];
    int length = 0;
    DecimalDigits d = decimalDigits(value);
    const bool fixedForm = d.exponent >= 0 && d.exponent <= digits;
    roundDigits(d, digits);
    if (d.negative) text[length++] = '-';
    if (fixedForm) {
        for (int i = 0; i < d.exponent; ++i) text[length++] = d.at(i);
        text[length++] = '.';
        const int decimalsShown = std::max(digits - d.exponent, 0);
        for (int p = 0; p < decimalsShown; ++p) text[length++] = d.at(d.exponent + p);
        for (int i = 0; i < 4; ++i) text[length++] = ' ';
    } else {
        text[length++] = '.';
        for (int i = 0; i < digits; ++i) text[length++] = d.at(i);
        text[length++] = 'E';
        text[length++] = d.exponent < 0 ? '-' : '+';
        const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
        text[length++] = char('0' + magnitude / 10);
        text[length++] = char('0' + magnitude % 10);
    }
    place(out, text, length, width);
}

std::string formatIntegerText(long value, int width) {
    std::string s(size_t(width), ' ');
    formatInteger(s.data(), value, width);
    return s;
}

std::string formatFixedText(float value, int width, int decimals) {
    std::string s(size_t(width), ' ');
    formatFixed(s.data(), value, width, decimals);
    return s;
}

std::string formatGeneralText(float value, int width, int digits) {
    std::string s(size_t(width), ' ');
    formatGeneral(s.data(), value, width, digits);
    return s;
}

char* LineText::reserve(int count) {
    count = std::min(count, MAX_LINE_LENGTH - length_);
    char* at = buffer_ + length_;
    length_ += count;
    return at;
}

LineText& LineText::literal(std::string_view value) {
    const int count = std::min(int(value.size()), MAX_LINE_LENGTH - length_);
    std::memcpy(reserve(count), value.data(), size_t(count));
    return *this;
}

LineText& LineText::skip(int count) {
    count = std::min(count, MAX_LINE_LENGTH - length_);
    std::memset(reserve(count), ' ', size_t(count));
    return *this;
}

LineText& LineText::text(std::string_view value, int width) {
    if (int(value.size()) >= width) return literal(value.substr(0, size_t(width)));
    skip(width - int(value.size()));
    return literal(value);
}

LineText& LineText::integer(long value, int width) {
    if (width > MAX_FIELD_WIDTH || width > MAX_LINE_LENGTH - length_) return skip(width);
    formatInteger(reserve(width), value, width);
    return *this;
}

LineText& LineText::fixed(float value, int width, int decimals) {
    if (width > MAX_FIELD_WIDTH || width > MAX_LINE_LENGTH - length_) return skip(width);
    formatFixed(reserve(width), value, width, decimals);
    return *this;
}

LineText& LineText::general(float value, int width, int digits) {
    if (width > MAX_FIELD_WIDTH || width > MAX_LINE_LENGTH - length_) return skip(width);
    formatGeneral(reserve(width), value, width, digits);
    return *this;
}

}  // namespace kelmora
