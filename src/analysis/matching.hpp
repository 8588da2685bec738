// Lossless L-networks matching a load R_L + jX_L at one frequency to a resistive source Zo:
// every solution that exists, its parts' values and their nearest preferred values, and the
// impedance the source sees through a solution at any frequency.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/e_series.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// A load whose |G| against Zo is below this needs no network: a VSWR below 1.002, closer than
// any part of a preferred series could bring it.
inline constexpr double MATCHED_REFLECTION = 1e-3;

// A load whose resistance is at most this fraction of |Z| has none that a lossless network
// could transform: what it shows is the rounding of a reactance (1e-14 ohm beside 45 ohm).
inline constexpr double NO_RESISTANCE_FRACTION = 1e-9;

// A part whose reactance at the match frequency is above this many times Zo, or below
// Zo divided by it, cannot be built as the network needs it (a 39 mH inductor at 12.55 GHz).
inline constexpr double PRACTICAL_REACTANCE_RATIO = 1000.0;

// Which values of the parts the VSWR at the match frequency, the band and the sweep through a
// solution are computed with.
enum class MatchParts : uint8_t {
    Nearest,  // the nearest values of the preferred series (what can be bought)
    Ideal,    // the exact values
};

// Where an element of the network stands.
enum class ElementPosition : uint8_t {
    Series,  // in the line
    Shunt,   // across the line
};

// What an element is.
enum class ElementKind : uint8_t { Inductor, Capacitor };

// "series" or "shunt".
std::string_view elementPositionName(ElementPosition position);

// "L" or "C".
std::string_view elementKindName(ElementKind kind);

// One part of a network.
struct MatchElement {
    ElementPosition position = ElementPosition::Series;
    ElementKind kind = ElementKind::Inductor;
    double value = 0.0;    // henries or farads, exact
    double nearest = 0.0;  // the nearest value of the chosen series
};

// One network: its elements from the load towards the source (one or two).
struct MatchSolution {
    std::vector<MatchElement> elements;
    double vswrNearest = 0.0;  // the VSWR at the match frequency with the nearest values
    double vswr = 0.0;         // the VSWR there with the parts the match is computed with
    bool practical = true;     // every part's reactance at the match frequency lies within
                               // PRACTICAL_REACTANCE_RATIO of Zo either way
};

// Whether the load could be matched, and if not why.
enum class MatchStatus : uint8_t {
    Solved,                 // the solutions are given
    AlreadyMatched,         // |G| against Zo below MATCHED_REFLECTION: no network needed
    LoadNotPassive,         // R_L negative, or a part not finite: no lossless network
    NoResistance,           // R_L at most NO_RESISTANCE_FRACTION of |Z_L|: nothing to match
    FrequencyNotPositive,   // the frequency is not positive and finite
    ReferenceNotPositive,   // Zo is not positive and finite
    FrequencyOutsideSweep,  // the frequency is outside the sweep the load is taken from
};

// A match and what it was asked for.
struct MatchResult {
    MatchStatus status = MatchStatus::Solved;
    Complex load;              // ohms
    double frequencyHz = 0.0;  // where the load is matched
    double zo = DEFAULT_REFERENCE_OHMS;
    ESeries series = DEFAULT_E_SERIES;
    MatchParts parts = MatchParts::Nearest;
    std::vector<MatchSolution> solutions;
};

// Every L-network matching `load` at `frequencyHz` to `zo`, up to four: a shunt element at
// the load then a series one (when G_L <= 1/Zo), then a series element at the load and a shunt
// one (when R_L <= Zo), each with its two signs. An element of reactance or susceptance 0 is
// left out (a load with R_L = Zo needs a series element only), 0 meaning a difference that is
// 0 in exact arithmetic: smaller than 1e-12 of its terms, which is their rounding. A solution
// whose elements then equal an earlier solution's (to that same fraction) is left out: a load
// on one of the circles has two solutions, one of them a single element.
// Each solution's VSWR is worked out with `parts`, and whether it can be built.
MatchResult matchLoad(Complex load, double frequencyHz, double zo,
                      ESeries series = DEFAULT_E_SERIES, MatchParts parts = MatchParts::Nearest);

// The reactance in ohms of `element` at `frequencyHz` (its exact value), as a magnitude.
double elementReactance(const MatchElement& element, double frequencyHz);

// The impedance after `element` at `frequencyHz` of the impedance `z` on its load side: z + jX
// for a series element, 1/(1/z + jB) for a shunt one; with its nearest value when `nearest`.
Complex throughElement(Complex z, const MatchElement& element, double frequencyHz, bool nearest);

// The impedance the source sees through `solution` with `load` at `frequencyHz`.
Complex inputImpedance(const MatchSolution& solution, Complex load, double frequencyHz,
                       bool nearest = false);

}  // namespace kelmora
