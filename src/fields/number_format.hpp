// The number notations of the screen table and the data file: integer, fixed and general,
// each right-aligned in a field of fixed width and written as asterisks when too wide.
#pragma once

#include <string>
#include <string_view>

namespace kelmora {

inline constexpr int MAX_FIELD_WIDTH = 40;   // widest number field any layout asks for
inline constexpr int MAX_LINE_LENGTH = 160;  // longest line any layout builds
inline constexpr int MAX_KEPT_DIGITS = 7;    // significant digits ever shown of a real
inline constexpr int MAX_DECIMALS = 16;      // most decimals a fixed field may ask for

// Every writer below states what its caller must ensure (a width from 1 to MAX_FIELD_WIDTH,
// digits and decimals within their limits, a line within MAX_LINE_LENGTH) and asserts it: a
// layout mistake stops a build with assertions instead of giving a short line.

// Writes exactly `width` characters to `out`: the integer in decimal, right-aligned.
void formatInteger(char* out, long value, int width);
// Writes exactly `width` characters: fixed notation with `decimals` decimals, no zero before
// the point, at most 7 significant digits kept.
void formatFixed(char* out, float value, int width, int decimals);
// Writes exactly `width` characters: general notation with `digits` significant digits;
// the fixed form (four blanks behind) for 0.1 <= |v| < 10^digits and zero, else the
// exponent form .DDDDE+ee.
void formatGeneral(char* out, float value, int width, int digits);
// Writes exactly `width` characters: the exponent form [-].DDDDE+ee with `digits` digits,
// right-aligned; the one writer of that form, for general fields and the plot's messages.
void formatExponent(char* out, float value, int width, int digits);

// The same as strings, for tests and for code that is not on the per-point path.
std::string formatIntegerText(long value, int width);
std::string formatFixedText(float value, int width, int decimals);
std::string formatGeneralText(float value, int width, int digits);

// A number field of a layout: its width and its digits (the decimals of a fixed field, the
// significant digits of a general one). The data file reads each real field it writes back
// with `digits` implied decimals.
struct NumberField {
    int width;
    int digits;
};

// One output line being built from fixed-width fields, without touching the heap. The
// fields together must fit MAX_LINE_LENGTH (asserted).
class LineText {
public:
    LineText& literal(std::string_view text);
    LineText& skip(int count);
    LineText& repeat(char c, int count);
    // A text field: shorter texts are right-aligned, longer ones cut to `width`.
    LineText& text(std::string_view value, int width);
    LineText& integer(long value, int width);
    LineText& fixed(float value, int width, int decimals);
    LineText& general(float value, int width, int digits);
    LineText& fixed(float value, NumberField field) {
        return fixed(value, field.width, field.digits);
    }
    LineText& general(float value, NumberField field) {
        return general(value, field.width, field.digits);
    }
    std::string_view view() const { return {buffer_, size_t(length_)}; }
    void clear() { length_ = 0; }

private:
    char* reserve(int count);
    char buffer_[MAX_LINE_LENGTH] = {};
    int length_ = 0;
};

}  // namespace kelmora
