// Numbers as the file tools and the exchanged files write them, in double precision: "." as
// the decimal point, no thousands separators, whatever the locale; "inf", "-inf" and "nan"
// for the values that are no numbers, and 0 for minus zero.
#pragma once

#include <string_view>

namespace kelmora {

// Room for any number these writers give.
inline constexpr int NUMBER_TEXT_CAPACITY = 40;

// The most significant digits a value may be written with.
inline constexpr int MAX_SIGNIFICANT_DIGITS = 17;

// Writes the shortest text that reads back as the same double, in fixed notation from 1e-5
// up to below 1e16 ("100.000002", "7100000") and in exponent notation beyond ("1e-07").
// Returns the end of the text; `out` holds at least NUMBER_TEXT_CAPACITY characters.
char* writeShortest(char* out, double value);

// Writes `value` with `digits` (1 to 17) significant digits as printf's "%.*g" writes it in
// the C locale: the notation %g chooses, trailing zeros removed ("0.5", "-60.85",
// "1.234567e-05"). Returns the end of the text.
char* writeSignificant(char* out, double value, int digits);

}  // namespace kelmora
