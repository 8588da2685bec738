// The catalogue of the ten impedance notations and the constants every conversion shares.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelmora {

// Ohms: the reference of S11, VSWR and the reflection notations 1, 2 and 9.
inline constexpr float SYSTEM_REFERENCE = 50.0f;
// Degrees per radian.
inline constexpr float DEG_PER_RAD = 57.29578f;
// 2 pi x 1e9 rad/s as held in single precision: the angular frequency of 1 GHz.
inline constexpr float OMEGA_PER_GHZ = 6283185152.0f;
// The angular frequency used when the computed one is exactly 0.
inline constexpr float OMEGA_AT_ZERO = 0.001f;
// Stands for an infinite impedance, admittance, resistance or decibel value.
inline constexpr float INFINITE_MARK = 1e9f;
// The VSWR of a reflection magnitude of exactly 1.
inline constexpr float INFINITE_VSWR = 1e10f;

// Whether a value is one of the stand-ins for an infinite quantity rather than a value.
constexpr bool isStandIn(float v) {
    return v == INFINITE_MARK || v == -INFINITE_MARK || v == INFINITE_VSWR || v == -INFINITE_VSWR;
}

inline constexpr int HEADING_LENGTH = 8;  // every column heading is exactly 8 characters
inline constexpr int16_t FORMAT_COUNT = 10;

// One notation: the code the user types and the headings of its two values.
struct ImpedanceFormat {
    int16_t code;                    // 1..10
    std::string_view firstHeading;   // exactly 8 characters, trailing blanks included
    std::string_view secondHeading;  // exactly 8 characters
    bool usesOtherReference;         // the pair is taken against the other reference impedance
};

// The ten notations in code order. Code 2's second heading has a lower-case l.
inline constexpr std::array<ImpedanceFormat, FORMAT_COUNT> FORMAT_CATALOGUE = {{
    {1, "S11/dB  ", "@S11/deg", false},
    {2, "S11 abs ", "@S1l/deg", false},
    {3, "Z/Ohm   ", "@Z/deg  ", false},
    {4, "Y/mS    ", "@Y/deg  ", false},
    {5, "R/Ohm   ", "X/Ohm   ", false},
    {6, "G/mS    ", "B/mS    ", false},
    {7, "Rp/Ohm  ", "Cp/pF   ", false},
    {8, "Rs/Ohm  ", "Ls/nH   ", false},
    {9, "VSWR    ", "@S11/deg", false},
    {10, "r |Zo   ", "@r|Zo/dg", true},
}};

// Every heading is exactly HEADING_LENGTH characters.
constexpr bool headingsHaveTheirLength() {
    for (const ImpedanceFormat& f : FORMAT_CATALOGUE) {
        if (f.firstHeading.size() != HEADING_LENGTH || f.secondHeading.size() != HEADING_LENGTH) {
            return false;
        }
    }
    return true;
}
static_assert(headingsHaveTheirLength(), "a heading is not 8 characters");

// Whether a code names one of the ten notations.
constexpr bool isKnownFormat(int code) { return code >= 1 && code <= FORMAT_COUNT; }

// Whether the notation of a code is taken against the other reference impedance.
constexpr bool needsOtherReference(int16_t code) {
    return isKnownFormat(code) && FORMAT_CATALOGUE[code - 1].usesOtherReference;
}

// The first (which 1) or second (which 2) heading of a notation; eight blanks for a code
// outside 1..10, which has no notation and so no heading.
std::string_view formatHeading(int16_t code, int which);

}  // namespace kelmora
