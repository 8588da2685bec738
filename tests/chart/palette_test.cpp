// The terminal's trace colours read on a dark background and on a light one: each has a
// contrast of at least 2.3 to 1 against black and against white (the old dark blue had 3.3
// against black, the old yellow 1.4 against white).
#include "chart/palette.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelmora {
namespace {

// The colour of entry `n` (16 to 255) of the xterm 256-colour palette.
Rgb paletteColour(int n) {
    static constexpr int LEVELS[6] = {0, 95, 135, 175, 215, 255};
    if (n >= 232) {
        const int grey = 8 + 10 * (n - 232);
        return {grey, grey, grey};
    }
    n -= 16;
    return {LEVELS[n / 36], LEVELS[(n / 6) % 6], LEVELS[n % 6]};
}

// The relative luminance of `c`, as the contrast ratios of the web's guidelines take it.
double luminance(Rgb c) {
    const auto part = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * part(c.red) + 0.7152 * part(c.green) + 0.0722 * part(c.blue);
}

TEST(TerminalPalette, TraceColoursReadOnDarkAndLightBackgrounds) {
    for (uint8_t t = 0; t < TRACE_COLOURS; ++t) {
        const std::string sgr(inkSgr({InkRole::Trace, t}, TerminalColour::Palette256));
        ASSERT_EQ(sgr.rfind("38;5;", 0), 0u) << sgr;
        const double l = luminance(paletteColour(std::stoi(sgr.substr(5))));
        EXPECT_GE((l + 0.05) / 0.05, 2.3) << "on black: trace " << int(t) << " " << sgr;
        EXPECT_GE(1.05 / (l + 0.05), 2.3) << "on white: trace " << int(t) << " " << sgr;
    }
}

TEST(TerminalPalette, TracesInAsciiTakeCharactersTheGridAndMarksNeverUse) {
    const std::string grid = " .:|'-_#+/\\";
    const std::string marks = "o@*v!+x";
    std::string seen;
    for (uint8_t t = 0; t < TRACE_COLOURS; ++t) {
        const char c = asciiTraceCharacter({InkRole::Trace, t});
        EXPECT_EQ(grid.find(c), std::string::npos) << c;
        EXPECT_EQ(marks.find(c), std::string::npos) << c;
        EXPECT_EQ(seen.find(c), std::string::npos) << "two traces share " << c;
        seen += c;
    }
    EXPECT_EQ(asciiTraceCharacter({InkRole::Match, 0, 2}), '2');
}

}  // namespace
}  // namespace kelmora
