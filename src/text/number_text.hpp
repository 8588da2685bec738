// Numbers written as text in double precision: "." as the decimal point, no thousands
// separators, whatever the locale. The shortest text that reads back, significant digits (as
// printf's %g writes them, or as a readout shows them) and fixed decimals. The exchanged files
// are written through the writers into a buffer; messages, reports and readouts take strings.
#pragma once

#include <cstdint>
#include <string>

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
// "1.234567e-05"), but with the signs NumberSigns::Plain gives (below). Returns the end of
// the text.
char* writeSignificant(char* out, double value, int digits);

// The minus sign of a number written with no digit but zeros ("-0", "-0.00") and of NaN.
enum class NumberSigns : uint8_t {
    Plain,   // left out ("0", "0.00", "nan"): a zero or a NaN has no side worth reading
    Printf,  // as printf writes them ("-0", "-0.00", "-nan"), where its bytes are the point
};

// How significant digits are laid out.
enum class SignificantForm : uint8_t {
    // As printf's %g: trailing zeros dropped, an exponent below 1e-4 and from 10^digits up
    // ("0.5", "48.9", "1.2346e+05").
    General,
    // Every digit shown, trailing zeros kept, fixed from 1e-4 up to below a million with all
    // the whole digits, an exponent outside that ("0.1250", "48.21", "123456", "2.500e+07"):
    // the readout beside a chart.
    Readout,
};

// `value` with `digits` significant digits (held to 1 to 17) in `form`; "inf", "-inf" and
// "nan" for the values without digits.
std::string significantText(double value, int digits,
                            SignificantForm form = SignificantForm::General,
                            NumberSigns signs = NumberSigns::Plain);

// The decimal place of the last digit significantText writes of `value` (finite, not zero):
// -2 for 48.21 (48.2134 to four digits in either form), 0 for 123456 in Readout form with
// four digits, 1 for 1.2346e+05 (123456 in General form with five digits).
int lastShownPlace(double value, int digits, SignificantForm form);

// `value` with exactly `decimals` decimals (none below 0), as printf's %.*f writes it.
std::string fixedText(double value, int decimals, NumberSigns signs = NumberSigns::Plain);

}  // namespace kelmora
