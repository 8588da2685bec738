// The SI prefixes that let a round number be written without an exponent: "400k" for 400000,
// "2.5M", "20m" for 0.02, "u" standing for micro so that the text stays ASCII.
#pragma once

#include <array>
#include <string_view>

namespace kelmora {

// A prefix: its letter and the power of ten it stands for.
struct SiPrefix {
    std::string_view letter;
    int exponent = 0;
};

// The prefixes from tera to pico, largest first; the empty one stands for none.
inline constexpr std::array<SiPrefix, 9> SI_PREFIXES = {{
    {"T", 12},
    {"G", 9},
    {"M", 6},
    {"k", 3},
    {"", 0},
    {"m", -3},
    {"u", -6},
    {"n", -9},
    {"p", -12},
}};

// The prefix that writes `magnitude` with one to three whole digits: the largest whose power
// is not above it (pico below that, none for 0 and for values that are not finite).
SiPrefix siPrefixFor(double magnitude);

}  // namespace kelmora
