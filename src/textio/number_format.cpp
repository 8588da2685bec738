#include "textio/number_format.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "textio/decimal_digits.hpp"

namespace kelmora {
namespace {

inline constexpr uint32_t POWERS_OF_TEN[KEPT_DIGITS + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Keeps `keep` (0 to 7) of the 8 digits, rounding on the next digit alone; the later digits
// become zeros. A carry out of D1 gives 10000000 and raises the exponent; keeping 0 digits
// gives that or no digits at all (0).
void roundLeading(LeadingDigits& d, int keep) {
    const uint32_t first = d.leading / POWERS_OF_TEN[KEPT_DIGITS - 1 - keep];  // keep + 1 digits
    d.leading = (first / 10 + (first % 10 >= 5 ? 1 : 0)) * POWERS_OF_TEN[KEPT_DIGITS - keep];
    if (d.leading == POWERS_OF_TEN[KEPT_DIGITS]) {
        d.leading = POWERS_OF_TEN[KEPT_DIGITS - 1];
        ++d.exponent;
    }
}

// Writes the exponent form of rounded digits: "-" for a negative value, ".", the first
// `digits` of the 8 `digit` characters, "E", the sign of the exponent and its two digits.
// Returns the number of characters.
int writeExponentForm(char* text, const char* digit, int exponent, bool negative, int digits) {
    int length = 0;
    if (negative) text[length++] = '-';
    text[length++] = '.';
    for (int i = 0; i < digits; ++i) text[length++] = digit[i];
    text[length++] = 'E';
    text[length++] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text[length++] = char('0' + magnitude / 10);
    text[length++] = char('0' + magnitude % 10);
    return length;
}

// Writes rounded digits in the fixed form, right-aligned in `width`: "-" for a negative value,
// `integerDigits` digits, the point, `decimals` digits from digit[exponent] on; `width`
// asterisks when that is longer than the field. `digit` must hold every place the field
// shows (zeros beyond the kept digits). The length is known before the characters, which go
// straight to their place in the field.
void placeFixedForm(char* out, int width, const char* digit, bool negative, int integerDigits,
                    int exponent, int decimals) {
    const int length = int(negative) + integerDigits + 1 + decimals;
    if (length > width) {
        std::memset(out, '*', size_t(width));
        return;
    }
    char* at = out;
    for (int i = length; i < width; ++i) *at++ = ' ';
    if (negative) *at++ = '-';
    for (int i = 0; i < integerDigits; ++i) *at++ = digit[i];
    *at++ = '.';
    for (int p = 0; p < decimals; ++p) *at++ = digit[exponent + p];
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

// A value that is not finite has no digits to show (conversions keep their results finite):
// its field is asterisks, as for a number too wide.
bool unshowable(float value, char* out, int width) {
    if (std::isfinite(value)) return false;
    std::memset(out, '*', size_t(width));
    return true;
}

}  // namespace

void formatInteger(char* out, long value, int width) {
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    char text[24];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    place(out, text, int(end - text), width);
}

void formatFixed(char* out, float value, int width, int decimals) {
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    assert(decimals >= 0 && decimals <= MAX_DECIMALS && "more decimals than any layout shows");
    if (unshowable(value, out, width)) return;
    LeadingDigits d = leadingDigits(value);
    if (d.exponent < -decimals) {
        // Below 10^(-d-1): the unsigned zero.
        char text[1 + MAX_DECIMALS];
        int length = 0;
        text[length++] = '.';
        for (int i = 0; i < decimals; ++i) text[length++] = '0';
        place(out, text, length, width);
        return;
    }
    roundLeading(d, std::min(d.exponent + decimals, MAX_KEPT_DIGITS));
    // The places a field can show, from MAX_DECIMALS before D1 to MAX_FIELD_WIDTH after it:
    // zeros around the 8 digits.
    char places[MAX_DECIMALS + MAX_FIELD_WIDTH];
    std::memset(places, '0', sizeof places);
    char* digit = places + MAX_DECIMALS;
    detail::writeEightDigits(digit, d.leading);
    placeFixedForm(out, width, digit, d.negative, std::max(d.exponent, 0), d.exponent, decimals);
}

void formatGeneral(char* out, float value, int width, int digits) {
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    assert(digits >= 1 && digits <= MAX_KEPT_DIGITS && "more digits than a real keeps");
    if (unshowable(value, out, width)) return;
    LeadingDigits d = leadingDigits(value);
    const bool fixedForm = d.exponent >= 0 && d.exponent <= digits;
    roundLeading(d, digits);
    // The 8 digits, then room for the 8-character copy from the exponent's place below.
    char digit[2 * KEPT_DIGITS];
    detail::writeEightDigits(digit, d.leading);
    if (!fixedForm) {
        char text[64];
        place(out, text, writeExponentForm(text, digit, d.exponent, d.negative, digits), width);
        return;
    }
    // The fixed form, four blanks behind it: the table's usual case. Its places lie within
    // the 8 digits (the exponent is at most digits + 1 after rounding), so the text is made
    // of whole 8-character copies, each cut short by what follows it.
    const int decimals = std::max(digits - d.exponent, 0);
    char text[1 + KEPT_DIGITS + 1 + KEPT_DIGITS + 4];
    char* at = text;
    *at = '-';
    at += d.negative ? 1 : 0;
    std::memcpy(at, digit, KEPT_DIGITS);  // the integer digits
    at += d.exponent;
    *at++ = '.';
    std::memcpy(at, digit + d.exponent, KEPT_DIGITS);  // the decimals
    at += decimals;
    std::memcpy(at, "    ", 4);
    at += 4;
    place(out, text, int(at - text), width);
}

void formatExponent(char* out, float value, int width, int digits) {
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    assert(digits >= 1 && digits <= MAX_KEPT_DIGITS && "more digits than a real keeps");
    if (unshowable(value, out, width)) return;
    LeadingDigits d = leadingDigits(value);
    roundLeading(d, digits);
    char digit[KEPT_DIGITS];
    detail::writeEightDigits(digit, d.leading);
    char text[64];
    place(out, text, writeExponentForm(text, digit, d.exponent, d.negative, digits), width);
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
    assert(count >= 0 && length_ + count <= MAX_LINE_LENGTH && "a layout longer than any line");
    char* at = buffer_ + length_;
    length_ += count;
    return at;
}

LineText& LineText::literal(std::string_view value) {
    std::memcpy(reserve(int(value.size())), value.data(), value.size());
    return *this;
}

LineText& LineText::skip(int count) { return repeat(' ', count); }

LineText& LineText::repeat(char c, int count) {
    std::memset(reserve(count), c, size_t(count));
    return *this;
}

LineText& LineText::text(std::string_view value, int width) {
    if (int(value.size()) >= width) return literal(value.substr(0, size_t(width)));
    skip(width - int(value.size()));
    return literal(value);
}

LineText& LineText::integer(long value, int width) {
    formatInteger(reserve(width), value, width);
    return *this;
}

LineText& LineText::fixed(float value, int width, int decimals) {
    formatFixed(reserve(width), value, width, decimals);
    return *this;
}

LineText& LineText::general(float value, int width, int digits) {
    formatGeneral(reserve(width), value, width, digits);
    return *this;
}

}  // namespace kelmora
