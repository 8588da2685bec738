// The catalogue of the ten impedance notations and the constants every conversion shares.
// A notation is named by `Notation`; its code is the number the user types, the data file
// stores and the headings are looked up by. Each catalogue row carries what the conversions
// and the readers need to know of a notation, so that nothing re-derives it from a code.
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

// The ten notations by name; the value is the code the user types.
enum class Notation : int16_t {
    S11Decibel = 1,              // S11 in dB and its angle
    S11Magnitude = 2,            // |S11| and its angle
    ImpedancePolar = 3,          // |Z| in ohms and its angle
    AdmittancePolar = 4,         // |Y| in mS and its angle
    ResistanceReactance = 5,     // R and X in ohms
    ConductanceSusceptance = 6,  // G and B in mS
    ParallelRC = 7,              // Rp in ohms and Cp in pF
    SeriesRL = 8,                // Rs in ohms and Ls in nH
    VswrAngle = 9,               // VSWR and the angle of S11
    OtherReference = 10,         // |r| and angle of the reflection against Zo
};

// The notation of a code as typed or stored; a code outside 1..10 keeps its number and has
// no catalogue row (the conversions pass its pair unchanged, as for R/X).
constexpr Notation notationOf(int code) { return Notation(int16_t(code)); }
constexpr int16_t codeOf(Notation notation) { return int16_t(notation); }

// How a notation writes its pair.
enum class NotationGroup : uint8_t {
    Reflection,   // a reflection magnitude (or dB, or VSWR) and its angle: 1, 2, 9, 10
    Polar,        // a magnitude of Z or Y and its angle: 3, 4
    Rectangular,  // two parts: 5 to 8
};

// One notation: the code the user types, the headings of its two values and what the
// conversions need to know of it.
struct ImpedanceFormat {
    int16_t code;                    // 1..10
    std::string_view firstHeading;   // exactly 8 characters, trailing blanks included
    std::string_view secondHeading;  // exactly 8 characters
    NotationGroup group;
    bool usesFrequency;       // the pair depends on the frequency (7, 8)
    bool usesOtherReference;  // the pair is taken against the other reference impedance (10)
    bool defaultable;         // defaultSecondOutput may choose it (1 to 8)
};

// The ten notations in code order. Code 2's second heading has a lower-case l.
inline constexpr std::array<ImpedanceFormat, FORMAT_COUNT> FORMAT_CATALOGUE = {{
    // code  headings                   group                         freq   Zo     default
    {1, "S11/dB  ", "@S11/deg", NotationGroup::Reflection, false, false, true},
    {2, "S11 abs ", "@S1l/deg", NotationGroup::Reflection, false, false, true},
    {3, "Z/Ohm   ", "@Z/deg  ", NotationGroup::Polar, false, false, true},
    {4, "Y/mS    ", "@Y/deg  ", NotationGroup::Polar, false, false, true},
    {5, "R/Ohm   ", "X/Ohm   ", NotationGroup::Rectangular, false, false, true},
    {6, "G/mS    ", "B/mS    ", NotationGroup::Rectangular, false, false, true},
    {7, "Rp/Ohm  ", "Cp/pF   ", NotationGroup::Rectangular, true, false, true},
    {8, "Rs/Ohm  ", "Ls/nH   ", NotationGroup::Rectangular, true, false, true},
    {9, "VSWR    ", "@S11/deg", NotationGroup::Reflection, false, false, false},
    {10, "r |Zo   ", "@r|Zo/dg", NotationGroup::Reflection, false, true, false},
}};

// Every heading is exactly HEADING_LENGTH characters, and the rows are in code order.
constexpr bool catalogueIsWellFormed() {
    for (size_t i = 0; i < FORMAT_CATALOGUE.size(); ++i) {
        const ImpedanceFormat& f = FORMAT_CATALOGUE[i];
        if (f.code != int16_t(i + 1)) return false;
        if (f.firstHeading.size() != HEADING_LENGTH || f.secondHeading.size() != HEADING_LENGTH) {
            return false;
        }
    }
    return true;
}
static_assert(catalogueIsWellFormed(), "a heading is not 8 characters, or a row out of order");

// Whether a code names one of the ten notations.
constexpr bool isKnownFormat(int code) { return code >= 1 && code <= FORMAT_COUNT; }

// The catalogue row of a known code.
constexpr const ImpedanceFormat& formatOf(int code) { return FORMAT_CATALOGUE[size_t(code - 1)]; }

// Whether the notation of a code is taken against the other reference impedance.
constexpr bool needsOtherReference(int code) {
    return isKnownFormat(code) && formatOf(code).usesOtherReference;
}

// Whether the pair of a code is cleaned up after the input conversion: the reflection and
// polar notations, whose R and X come out of a computation rather than as typed.
constexpr bool cleanedOnInput(int code) {
    return isKnownFormat(code) && formatOf(code).group != NotationGroup::Rectangular;
}

// The first (which 1) or second (which 2) heading of a notation; eight blanks for a code
// outside 1..10, which has no notation and so no heading.
std::string_view formatHeading(int16_t code, int which);

}  // namespace kelmora
