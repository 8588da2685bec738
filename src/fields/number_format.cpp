#include "fields/number_format.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>

#include "fields/decimal_digits.hpp"

namespace kelmora {
namespace {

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

// Writes the exponent form of rounded digits: "-" for a negative value, ".", `digits` digits,
// "E", the sign of the exponent and its two digits. Returns the number of characters.
int writeExponentForm(char* text, const DecimalDigits& d, int digits) {
    int length = 0;
    if (d.negative) text[length++] = '-';
    text[length++] = '.';
    for (int i = 0; i < digits; ++i) text[length++] = d.at(i);
    text[length++] = 'E';
    text[length++] = d.exponent < 0 ? '-' : '+';
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    text[length++] = char('0' + magnitude / 10);
    text[length++] = char('0' + magnitude % 10);
    return length;
}

// Writes rounded digits in the fixed form, right-aligned in `width`: "-" for a negative value,
// `integerDigits` digits, the point, `decimals` digits (0 where the kept digits run out), then
// `trailingBlanks` blanks; `width` asterisks when that is longer than the field. The length is
// known before the characters, which go straight to their place in the field.
[[gnu::always_inline]] inline void placeFixedForm(char* out, int width, const DecimalDigits& d,
                                                  int integerDigits, int decimals,
                                                  int trailingBlanks) {
    const int length = int(d.negative) + integerDigits + 1 + decimals + trailingBlanks;
    if (length > width) {
        std::memset(out, '*', size_t(width));
        return;
    }
    char* at = out;
    for (int i = length; i < width; ++i) *at++ = ' ';
    if (d.negative) *at++ = '-';
    for (int i = 0; i < integerDigits; ++i) *at++ = d.at(i);
    *at++ = '.';
    for (int p = 0; p < decimals; ++p) *at++ = d.at(d.exponent + p);
    for (int i = 0; i < trailingBlanks; ++i) *at++ = ' ';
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
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    char text[24];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    place(out, text, int(end - text), width);
}

void formatFixed(char* out, float value, int width, int decimals) {
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    assert(decimals >= 0 && decimals <= MAX_DECIMALS && "more decimals than any layout shows");
    DecimalDigits d = decimalDigits(value);
    if (d.exponent < -decimals) {
        // Below 10^(-d-1): the unsigned zero.
        char text[1 + MAX_DECIMALS];
        int length = 0;
        text[length++] = '.';
        for (int i = 0; i < decimals; ++i) text[length++] = '0';
        place(out, text, length, width);
        return;
    }
    roundDigits(d, std::min(d.exponent + decimals, MAX_KEPT_DIGITS));
    placeFixedForm(out, width, d, std::max(d.exponent, 0), decimals, 0);
}

void formatGeneral(char* out, float value, int width, int digits) {
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    assert(digits >= 1 && digits <= MAX_KEPT_DIGITS && "more digits than a real keeps");
    DecimalDigits d = decimalDigits(value);
    const bool fixedForm = d.exponent >= 0 && d.exponent <= digits;
    roundDigits(d, digits);
    if (!fixedForm) {
        char text[64];
        place(out, text, writeExponentForm(text, d, digits), width);
        return;
    }
    // The fixed form, four blanks behind it: the table's usual case.
    placeFixedForm(out, width, d, d.exponent, std::max(digits - d.exponent, 0), 4);
}

void formatExponent(char* out, float value, int width, int digits) {
    assert(width >= 1 && width <= MAX_FIELD_WIDTH && "a field no layout asks for");
    assert(digits >= 1 && digits <= MAX_KEPT_DIGITS && "more digits than a real keeps");
    char text[64];
    DecimalDigits d = decimalDigits(value);
    roundDigits(d, digits);
    place(out, text, writeExponentForm(text, d, digits), width);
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
