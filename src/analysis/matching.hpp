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

// A load whose |G| against Zo is below this needs no network.
inline constexpr double MATCHED_REFLECTION = 1e-9;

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
};

// Whether the load could be matched, and if not why.
enum class MatchStatus : uint8_t {
    Solved,                 // the solutions are given
    AlreadyMatched,         // |G| against Zo below MATCHED_REFLECTION: no network needed
    LoadNotPassive,         // R_L not positive, or a part not finite: no lossless network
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
    std::vector<MatchSolution> solutions;
};

// Every L-network matching `load` at `frequencyHz` to `zo`, up to four: a shunt element at
// the load then a series one (when G_L <= 1/Zo), then a series element at the load and a shunt
// one (when R_L <= Zo), each with its two signs. An element of reactance or susceptance 0 is
// left out (a load with R_L = Zo needs a series element only), 0 meaning a difference that is
// 0 in exact arithmetic: smaller than 1e-12 of its terms, which is their rounding. A solution
// whose elements then equal an earlier solution's (to that same fraction) is left out: a load
// on one of the circles has two solutions, one of them a single element.
MatchResult matchLoad(Complex load, double frequencyHz, double zo,
                      ESeries series = DEFAULT_E_SERIES);

// The impedance after `element` at `frequencyHz` of the impedance `z` on its load side: z + jX
// for a series element, 1/(1/z + jB) for a shunt one; with its nearest value when `nearest`.
Complex throughElement(Complex z, const MatchElement& element, double frequencyHz, bool nearest);

// The impedance the source sees through `solution` with `load` at `frequencyHz`.
Complex inputImpedance(const MatchSolution& solution, Complex load, double frequencyHz,
                       bool nearest = false);

}  // namespace kelmora
