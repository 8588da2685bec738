// Cutting an answer line (or a data-file line) into fixed-width fields and converting them.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/read_status.hpp"

namespace kelmora {

inline constexpr int INTEGER_FIELD_WIDTH = 4;  // console integer answers
inline constexpr int REAL_FIELD_WIDTH = 10;    // console real answers

// Converts the characters of an integer field (blanks already removed): an optional sign
// and decimal digits, or radix notation base#digits ("#digits" is base 16). Empty is 0.
// Returns Accepted or the error number.
ReadStatus convertIntegerText(std::string_view text, int16_t& value);

// Converts the characters of a real field (blanks already removed): an optional sign,
// digits with at most one point, and an optional exponent (E or D in either case, then an
// optional sign and digits, or a bare sign and digits). Without a point the value is
// scaled by 10^-impliedDecimals. Correctly rounded to float; empty is 0.
ReadStatus convertRealText(std::string_view text, int impliedDecimals, float& value);

// A cursor over one line (its line end removed), from which fields are taken left to right.
class FieldCursor {
public:
    explicit FieldCursor(std::string_view line) : rest_(line) {}

    // Takes an integer field of up to `width` characters. Returns Accepted or the error.
    ReadStatus integer(int width, int16_t& value);
    // Takes a real field of up to `width` characters. Returns Accepted or the error.
    ReadStatus real(int width, int impliedDecimals, float& value);
    // Takes the next `length` characters (tabs and commas included) into `text`, padding
    // with blanks at the line end.
    void text(char* out, int length);
    // Passes over `count` characters.
    void skip(int count);

private:
    // The characters of the next number field, without blanks and tabs, at most 63.
    std::string_view cutNumberField(int width, char* buffer);
    std::string_view rest_;
};

}  // namespace kelmora
