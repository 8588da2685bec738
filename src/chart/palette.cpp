#include "chart/palette.hpp"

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
// The nearest colours of the 256-colour palette; black becomes white on a terminal.
inline constexpr std::array<std::string_view, TRACE_COLOURS> TRACE_256 = {
    "38;5;25", "38;5;166", "38;5;36", "38;5;175", "38;5;178", "38;5;74", "38;5;221", "38;5;255"};
inline constexpr std::array<std::string_view, TRACE_COLOURS> TRACE_BASIC = {"34", "31", "32", "35",
                                                                            "33", "36", "33", "37"};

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
            return {232, 236, 244};
        case InkRole::Limit:
            return {150, 40, 40};
        case InkRole::Label:
            return {110, 110, 110};
        case InkRole::Text:
            return {25, 25, 25};
        case InkRole::Match:
            return {0, 0, 0};
        case InkRole::Trace:
        case InkRole::Marker:
            return TRACE_RGB[ink.index % TRACE_COLOURS];
    }
    return {0, 0, 0};
}

std::string_view inkSgr(Ink ink, TerminalColour mode) {
    if (mode == TerminalColour::None) return "";
    const bool full = mode == TerminalColour::Palette256;
    switch (ink.role) {
        case InkRole::Grid:
            return full ? "38;5;240" : "2;37";
        case InkRole::AdmittanceGrid:
            return full ? "38;5;95" : "2;33";
        case InkRole::Frame:
            return full ? "38;5;248" : "37";
        case InkRole::Band:
            return full ? "38;5;240" : "2;37";
        case InkRole::Limit:
            return full ? "38;5;167" : "31";
        case InkRole::Label:
            return full ? "38;5;250" : "37";
        case InkRole::Text:
            return "";
        case InkRole::Match:
            return full ? "38;5;231" : "37";
        case InkRole::Trace:
        case InkRole::Marker:
            return full ? TRACE_256[ink.index % TRACE_COLOURS]
                        : TRACE_BASIC[ink.index % TRACE_COLOURS];
    }
    return "";
}

std::string_view bandBackgroundSgr(TerminalColour mode) {
    return mode == TerminalColour::Palette256 ? "48;5;236" : "";
}

int inkPriority(Ink ink) {
    switch (ink.role) {
        case InkRole::Grid:
        case InkRole::AdmittanceGrid:
            return 0;
        case InkRole::Frame:
        case InkRole::Band:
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
        case InkRole::Marker:
            return 6;
    }
    return 0;
}

}  // namespace kelmora
