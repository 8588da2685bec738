// Removing what lies between the analyser's reference plane and the device: a delay, a
// coaxial line, a two-port fixture, in the order they are given from the analyser towards the
// device. Each is removed from the reflection coefficient against the data's reference, in
// double precision, exactly by its formula:
//   - a delay T (a lossless line at the reference): G exp(+j 4 pi f T);
//   - a line of length l, velocity factor V, real characteristic impedance Zc and one-way
//     matched loss growing as sqrt(f) (the defined-gamma, low-loss line): with
//     gamma l = alpha l + j 2 pi f l / (V c), the reflection against Zc times exp(+2 gamma l),
//     which is Zc (Zin - Zc tanh gamma l) / (Zc - Zin tanh gamma l) as an impedance. With
//     e = exp(+2 gamma l) and rho = (Zc - Zo) / (Zc + Zo), the three steps (to Zc, along the
//     line, back to Zo) are one: ((e - rho^2) G + rho (1 - e)) / (rho (e - 1) G + 1 - rho^2 e),
//     which divides by zero only where the device's reflection is infinite;
//   - a fixture whose port 1 faces the analyser: (G - S11) / (S22 (G - S11) + S12 S21), its
//     S-parameters renormalised to the data's reference and interpolated linearly in their
//     real and imaginary parts.
// A point where the removal cannot be done (a frequency outside the fixture's, a fixture that
// transmits nothing, a division by zero) is refused, never given as a value.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "precise/one_port.hpp"
#include "precise/two_port.hpp"

namespace kelmora {

// Metres a second in vacuum.
inline constexpr double SPEED_OF_LIGHT = 299792458.0;

// The velocity factor of solid polyethylene coax, which a line takes when none is given.
inline constexpr double DEFAULT_VELOCITY_FACTOR = 0.66;

// A coaxial line.
struct LineParameters {
    double lengthM = 0.0;
    double velocityFactor = DEFAULT_VELOCITY_FACTOR;
    std::optional<double> impedance;  // ohms, real; the data's reference when not given
    double lossDb = 0.0;              // one-way matched loss at lossHz; 0: lossless
    double lossHz = 0.0;              // the frequency of lossDb; 0 when lossless
};

// The one-way delay of a line, seconds: l / (V c).
double lineDelay(const LineParameters& line);

// alpha l of a line at `frequencyHz`, nepers: the loss in dB turned to nepers, times
// sqrt(f / lossHz) (the skin effect).
double lineLossNepers(const LineParameters& line, double frequencyHz);

enum class CorrectionKind : uint8_t { Delay, Line, Fixture };

// One correction.
struct Correction {
    CorrectionKind kind = CorrectionKind::Delay;
    double delaySeconds = 0.0;  // Delay: one way; below 0 adds a line instead
    LineParameters line;        // Line
    // Fixture: its S-parameters, port 1 towards the analyser unless `reverse`.
    std::shared_ptr<const TwoPortSweep> fixture;
    bool reverse = false;
};

// What became of one point.
enum class CorrectionStatus : uint8_t {
    Done,
    NoFiniteInput,   // the point has no finite reflection coefficient to correct
    OutsideFixture,  // its frequency lies outside the fixture's
    NoTransmission,  // the fixture's S12 S21 is 0 there
    NoFiniteValue,   // the removal divides by zero (or gives no finite number) there
};

struct CorrectionOutcome {
    CorrectionStatus status = CorrectionStatus::Done;
    size_t correction = 0;  // the correction that refused the point
    Complex reflection;     // the device's reflection against the reference, when Done
};

// The corrections prepared for the points of one sweep against `reference` ohms: each
// fixture renormalised to it (and turned end for end when reversed) once. It follows the
// sweep's frequencies through a fixture's, so that points asked in order are found at once.
class SweepCorrector {
public:
    SweepCorrector(std::span<const Correction> corrections, double reference);

    // The device's reflection coefficient against the reference at `frequencyHz`, from the
    // measured one, `reflection`.
    CorrectionOutcome correct(double frequencyHz, Complex reflection);

    double reference() const { return reference_; }

private:
    struct Step {
        CorrectionKind kind = CorrectionKind::Delay;
        double radiansPerHz = 0.0;  // of the round trip: 2 pi 2 l / (V c), or 2 pi 2 T
        double lossNepers = 0.0;    // 2 alpha l at lossHz; 0 when lossless
        double perLossHz = 0.0;     // 1 / lossHz
        // A line's (Zc - Zo) / (Zc + Zo): its reflection against the reference; 0 when its
        // impedance is the reference.
        double rho = 0.0;
        std::vector<TwoPortPoint> fixture;  // against the reference, port 1 to the analyser
        size_t hint = 0;                    // the fixture's point below the last frequency
    };
    double reference_;
    std::vector<Step> steps_;
};

}  // namespace kelmora
