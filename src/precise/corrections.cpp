/*
 * Moves a measured reflection coefficient past delays, lines and fixtures to the plane behind
 * them. The constructor turns each correction into a step with its constants worked out once, and
 * the per-point call runs the steps in the order given, each taking the previous one's result. The
 * first step that fails ends the run with a status. Line and fixture steps assume that the
 * reflection is held against the same reference the constructor was given.
 */
#include "precise/corrections.hpp"

#include <cmath>
#include <numbers>

namespace kelmora {
namespace {

// Nepers in a decibel: ln(10) / 20.
inline constexpr double NEPERS_PER_DECIBEL = std::numbers::ln10 / 20.0;

bool finite(Complex value) { return std::isfinite(value.real()) && std::isfinite(value.imag()); }

// a / b, or nothing when b is 0. Written out: the points are many, and the library's
// division guards against infinities that are refused here anyway.
std::optional<Complex> quotient(Complex a, Complex b) {
    const double norm = b.real() * b.real() + b.imag() * b.imag();
    // The squares of a very small divisor can underflow to 0, and it then counts as 0 too.
    if (norm == 0.0) return std::nullopt;
    return Complex((a.real() * b.real() + a.imag() * b.imag()) / norm,
                   (a.imag() * b.real() - a.real() * b.imag()) / norm);
}

Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

// One-way delay in seconds; the constructor doubles it for the round trip.
double lineDelay(const LineParameters& line) {
    return line.lengthM / (line.velocityFactor * SPEED_OF_LIGHT);
}

// One-way loss, growing with the square root of frequency: 1 dB at 100 MHz is about 0.115 nepers
// there and 0.230 at 400 MHz. A lossHz of 0 means no loss and also avoids the division.
double lineLossNepers(const LineParameters& line, double frequencyHz) {
    if (line.lossHz == 0.0) return 0.0;
    return line.lossDb * NEPERS_PER_DECIBEL * std::sqrt(frequencyHz / line.lossHz);
}

SweepCorrector::SweepCorrector(std::span<const Correction> corrections, double reference)
    : reference_(reference) {
    for (const Correction& correction : corrections) {
        Step step;
        step.kind = correction.kind;
        switch (correction.kind) {
            case CorrectionKind::Delay:
                step.radiansPerHz = 2.0 * std::numbers::pi * (2.0 * correction.delaySeconds);
                break;
            case CorrectionKind::Line: {
                const LineParameters& line = correction.line;
                step.radiansPerHz = 2.0 * std::numbers::pi * (2.0 * lineDelay(line));
                if (line.lossHz != 0.0) {
                    // Taken at lossHz itself, where the root is 1, so this is the round-trip loss
                    // at that frequency; each point then needs only the factor sqrt(f *
                    // perLossHz).
                    step.lossNepers = 2.0 * lineLossNepers(line, line.lossHz);
                    step.perLossHz = 1.0 / line.lossHz;
                }
                // A line without an impedance of its own counts as matched: rho becomes 0 and the
                // shorter formula applies. A 75 ohm line against 50 gives 25 / 125 = 0.2.
                const double zc = line.impedance.value_or(reference);
                step.rho = (zc - reference) / (zc + reference);
                break;
            }
            case CorrectionKind::Fixture: {
                const TwoPortSweep& fixture = *correction.fixture;
                std::array<double, 2> references = fixture.reference;
                // Turning the fixture round exchanges its ports, so their reference impedances
                // must change places with the matrix entries.
                if (correction.reverse) std::swap(references[0], references[1]);
                step.fixture.reserve(fixture.points.size());
                for (const TwoPortPoint& point : fixture.points) {
                    const TwoPortMatrix s = correction.reverse ? reversed(point.s) : point.s;
                    // Both ports are brought to the common reference, because the removal formula
                    // combines these entries directly with the reflection.
                    step.fixture.push_back(
                        {point.frequencyHz, renormalised(s, references, {reference, reference})});
                }
                break;
            }
        }
        steps_.push_back(std::move(step));
    }
}

CorrectionOutcome SweepCorrector::correct(double frequencyHz, Complex reflection) {
    CorrectionOutcome outcome;
    if (!finite(reflection)) {
        outcome.status = CorrectionStatus::NoFiniteInput;
        return outcome;
    }
    Complex g = reflection;
    for (size_t i = 0; i < steps_.size(); ++i) {
        Step& step = steps_[i];
        // Set before the work, so that on failure it names the step that stopped the run.
        outcome.correction = i;
        std::optional<Complex> corrected;
        if (step.kind == CorrectionKind::Fixture) {
            const std::vector<TwoPortPoint>& points = step.fixture;
            // The empty test must precede front() and back(). The negated comparisons also refuse
            // a NaN frequency.
            if (points.empty() || !(frequencyHz >= points.front().frequencyHz) ||
                !(frequencyHz <= points.back().frequencyHz)) {
                outcome.status = CorrectionStatus::OutsideFixture;
                return outcome;
            }
            const TwoPortMatrix s = twoPortAt(points, frequencyHz, step.hint);
            const Complex transmission = times(s[P12], s[P21]);
            // Without transmission the formula below would give 1 / S22 for every input, which
            // says nothing about the load.
            if (transmission == Complex(0.0)) {
                outcome.status = CorrectionStatus::NoTransmission;
                return outcome;
            }
            const Complex away = g - s[P11];
            // Solves g = S11 + S12 S21 x / (1 - S22 x) for the load x. With S11 = 0.1, S22 = 0 and
            // S12 S21 = 0.81, g = 0.505 gives 0.405 / 0.81 = 0.5.
            corrected = quotient(away, times(s[P22], away) + transmission);
        } else {
            // The round trip turned back and its loss made good: e = exp(+2 gamma l).
            const double angle = step.radiansPerHz * frequencyHz;
            double gain = 1.0;
            if (step.lossNepers != 0.0) {
                gain = std::exp(step.lossNepers * std::sqrt(frequencyHz * step.perLossHz));
            }
            // A one-way delay of 1 ns at 250 MHz gives an angle of pi, so without loss 0.5 becomes
            // -0.5.
            const Complex e(gain * std::cos(angle), gain * std::sin(angle));
            if (step.rho == 0.0) {
                corrected = times(g, e);
            } else {
                const double rho = step.rho;
                const double rho2 = rho * rho;
                // Combines three moves: to the line's impedance, the turn by e, and back to the
                // reference. With e = 1 the terms in rho cancel and g comes out unchanged.
                corrected = quotient(times(e - rho2, g) + rho * (1.0 - e),
                                     times(rho * (e - 1.0), g) + (1.0 - rho2 * e));
            }
        }
        if (!corrected || !finite(*corrected)) {
            outcome.status = CorrectionStatus::NoFiniteValue;
            return outcome;
        }
        g = *corrected;
    }
    // Filled in only after every step has succeeded; with no steps the input is returned as it
    // came.
    outcome.reflection = g;
    return outcome;
}

}  // namespace kelmora
