// A feedline measured from its near end with its far end open or shorted: its one-way delay,
// by least squares on the unwrapped phase of the reflection against frequency, and its
// one-way loss (half the return loss), fitted as DB sqrt(f / F) with F the sweep's centre,
// the skin effect's growth, so that the line's parameters can be given to the correction
// that removes it.
#pragma once

#include <cstdint>
#include <span>

#include "precise/one_port.hpp"

namespace kelmora {

// What terminates the line's far end.
enum class LineEnd : uint8_t { Open, Short };

enum class LineFitStatus : uint8_t {
    Fitted,
    TooFewFrequencies,  // fewer than two distinct frequencies
    NotFalling,         // the phase does not fall from each frequency to the next: no line's end
};

struct LineFit {
    LineFitStatus status = LineFitStatus::Fitted;
    double delaySeconds = 0.0;  // one way
    double lossDb = 0.0;        // one way, at centreHz
    double centreHz = 0.0;      // the middle of the sweep's frequencies
};

// Fits the line from its sweep, each point's reflection taken against the sweep's own
// reference. The phase of G (of -G behind a short) must fall between any two neighbouring
// points of different frequencies, by less than half a turn (the points close enough
// together for the phase to be followed).
LineFit fitLine(const SweepForm& form, std::span<const SweepPoint> points, LineEnd end);

}  // namespace kelmora
