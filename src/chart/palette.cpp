/*
 * Turns the ink of a primitive into what an output can show: an RGB colour, the parameters of a
 * terminal's SGR colour sequence, or a plain character, and ranks inks against each other. Fixed
 * roles have fixed colours, while traces, markers and match paths look theirs up by the ink's
 * index in tables of parallel order, so one index means the same trace colour in each table. The
 * functions hold no state and may be called in any order.
 */
#include "chart/palette.hpp"

#include <algorithm>
#include <array>

namespace kelmora {
namespace {

// Blue, vermillion, bluish green, reddish purple, orange, sky blue, yellow, black.
inline constexpr std::array<Rgb, TRACE_COLOURS> TRACE_RGB = {{{0, 114, 178},
                                                              {213, 94, 0},
                                                              {0, 158, 115},
                                                              {204, 121, 167},
                                                              {230, 159, 0},
                                                              {86, 180, 233},
                                                              {240, 228, 66},
                                                              {0, 0, 0}}};
// The nearest colours of the 256-colour palette of middle lightness, which read on a dark
// and on a light background alike; black becomes grey.
inline constexpr std::array<std::string_view, TRACE_COLOURS> TRACE_256 = {
    "38;5;32", "38;5;166", "38;5;36", "38;5;169", "38;5;172", "38;5;38", "38;5;142", "38;5;244"};
// The basic foreground codes have no orange, so the fifth and seventh entries are both 33 and
// those two traces look alike in this mode.
inline constexpr std::array<std::string_view, TRACE_COLOURS> TRACE_BASIC = {"34", "31", "32", "35",
                                                                            "33", "36", "33", "37"};
// The characters of each trace's cells in an ASCII terminal, none of them one the grid or a
// mark is written with.
inline constexpr std::array<char, TRACE_COLOURS> TRACE_ASCII = {'=', '%', '&', '$',
                                                                '~', 'H', 'N', 'Z'};

// `rgb` darkened to `share` of its lightness.
Rgb darkened(Rgb rgb, double share) {
    // The conversion to int drops the fraction: the first trace colour at 0.75 becomes {0, 85,
    // 133}, from 85.5 and 133.5. A share between 0 and 1 keeps each channel within its range.
    return {int(rgb.red * share), int(rgb.green * share), int(rgb.blue * share)};
}

}  // namespace

Rgb inkRgb(Ink ink) {
    switch (ink.role) {
        case InkRole::Grid:
            return {200, 200, 200};
        case InkRole::AdmittanceGrid:
            return {228, 196, 160};
        case InkRole::Frame:
            return {90, 90, 90};
        case InkRole::Band:
            return {226, 234, 246};
        case InkRole::FailedBand:
            return {252, 222, 196};
        case InkRole::Limit:
            return {150, 40, 40};
        case InkRole::Label:
            return {110, 110, 110};
        case InkRole::Text:
            return {25, 25, 25};
        case InkRole::Leader:
            return {140, 140, 140};
        case InkRole::Pass:
            return {0, 90, 160};
        case InkRole::Fail:
            return {200, 70, 0};
        case InkRole::Match:
            // Darker than the trace of the same index, so that a match path can be told from it
            // while keeping its hue.
            return darkened(TRACE_RGB[ink.index % TRACE_COLOURS], 0.75);
        case InkRole::Trace:
        case InkRole::Marker:
            return TRACE_RGB[ink.index % TRACE_COLOURS];
    }
    return {0, 0, 0};
}

std::string_view inkSgr(Ink ink, TerminalColour mode) {
    if (mode == TerminalColour::None) return "";
    // Any mode other than None and Palette256 gets the basic codes, where a leading 2 asks for
    // faint text.
    const bool full = mode == TerminalColour::Palette256;
    switch (ink.role) {
        case InkRole::Grid:
            return full ? "38;5;240" : "2;37";
        case InkRole::AdmittanceGrid:
            return full ? "38;5;95" : "2;33";
        case InkRole::Frame:
            return full ? "38;5;245" : "37";
        case InkRole::Band:
        case InkRole::FailedBand:
            // Passing and failing bands share this foreground; what separates them is the
            // background from bandBackgroundSgr, given in the 256-colour mode alone.
            return full ? "38;5;240" : "2;37";
        case InkRole::Limit:
            return full ? "38;5;167" : "31";
        case InkRole::Label:
            return full ? "38;5;246" : "37";
        case InkRole::Text:
            // Empty as in the mode without colour: text keeps the terminal's own foreground, which
            // suits dark and light backgrounds.
            return "";
        case InkRole::Leader:
            return full ? "38;5;244" : "2;37";
        case InkRole::Pass:
            return full ? "38;5;33" : "34";
        case InkRole::Fail:
            return full ? "38;5;202" : "31";
        case InkRole::Match:
        case InkRole::Trace:
        case InkRole::Marker:
            // The remainder keeps the lookup inside the table: index TRACE_COLOURS takes the first
            // colour again.
            return full ? TRACE_256[ink.index % TRACE_COLOURS]
                        : TRACE_BASIC[ink.index % TRACE_COLOURS];
    }
    return "";
}

std::string_view bandBackgroundSgr(Ink band, TerminalColour mode) {
    if (mode != TerminalColour::Palette256) return "";
    return band.role == InkRole::FailedBand ? "48;5;52" : "48;5;236";
}

char asciiTraceCharacter(Ink ink) {
    // A match path is written with its solution's digit, whatever its trace: variant 2 gives '2'.
    // Variants above 9 all give '9', since there is only one character to write.
    if (ink.role == InkRole::Match) return char('0' + std::clamp(int(ink.variant), 0, 9));
    return TRACE_ASCII[ink.index % TRACE_COLOURS];
}

// A larger number ranks higher: grids lowest, then frames, bands and leaders, limits, text, match
// paths, traces, and at the top markers and check results. Roles that return the same number tie,
// so a caller has to settle those itself. A new role needs a case here, or it ranks with the
// grids.
int inkPriority(Ink ink) {
    switch (ink.role) {
        case InkRole::Grid:
        case InkRole::AdmittanceGrid:
            return 0;
        case InkRole::Frame:
        case InkRole::Band:
        case InkRole::FailedBand:
        case InkRole::Leader:
            return 1;
        case InkRole::Limit:
            return 2;
        case InkRole::Label:
        case InkRole::Text:
            return 3;
        case InkRole::Match:
            return 4;
        case InkRole::Trace:
            return 5;
        case InkRole::Pass:
        case InkRole::Fail:
        case InkRole::Marker:
            return 6;
    }
    return 0;
}

}  // namespace kelmora
