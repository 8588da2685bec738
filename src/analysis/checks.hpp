// Checks of a sweep as the caller writes them, FIGURE OP LIMIT @ F1:F2 ("vswr<=2@14M:14.35M",
// "rl>=10@2.4G:2.5G"), read into their parts, and the comparison they make.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "precise/figures.hpp"

namespace kelmora {

// True when `value` meets the comparison against `limit`, a value at the limit (atLimit)
// taken as equal to it; a NaN never does.
bool meetsComparison(double value, Comparison comparison, double limit);

// True when `value` meets the comparison less than `other` does: higher for <= and <, lower
// for >= and >. Neither of them NaN.
bool meetsLess(double value, double other, Comparison comparison);

// One check: a figure at every point of a band compared with a limit.
struct Check {
    std::string expression;  // the text the check was read from, blanks around it removed
    Figure figure = Figure::Vswr;
    Comparison comparison = Comparison::AtMost;
    double limit = 0.0;
    double lowHz = 0.0;  // the band's edges, lowHz <= highHz
    double highHz = 0.0;
};

// A check read from text, or the sentence saying what is wrong with the text.
struct CheckReading {
    std::optional<Check> check;
    std::string error;  // empty when the check was read
};

// Reads FIGURE OP LIMIT @ F1:F2: a figure name (any case, as figureOfName takes it), one of
// <=, >=, <, >, a decimal number (optionally signed, with point and exponent), '@', and two
// frequencies (as parseFrequency takes them) separated by ':' with F1 <= F2. Blanks around
// the parts are allowed.
CheckReading parseCheck(std::string_view text);

}  // namespace kelmora
