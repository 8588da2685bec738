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
    if (norm == 0.0) return std::nullopt;
    return Complex((a.real() * b.real() + a.imag() * b.imag()) / norm,
                   (a.imag() * b.real() - a.real() * b.imag()) / norm);
}

Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

double lineDelay(const LineParameters& line) {
    return line.lengthM / (line.velocityFactor * SPEED_OF_LIGHT);
}

double lineLossNepers(const LineParameters& line, double frequencyHz) {
    if (line.lossHz == 0.0) return 0.0;
    return line.lossDb * NEPERS_PER_DECIBEL * std::sqrt(frequencyHz / line.lossHz);
}

std::optional<Complex> reflectionAgainst(Complex g, double from, double to) {
    if (from == to) return g;
    const double sum = from + to;
    const double difference = from - to;
    return quotient({difference + sum * g.real(), sum * g.imag()},
                    {sum + difference * g.real(), difference * g.imag()});
}

SweepCorrector::SweepCorrector(std::span<const Correction> corrections, double reference)
    : reference_(reference) {
    for (const Correction& correction : corrections) {
        Step step;
        step.kind = correction.kind;
        switch (correction.kind) {
            case CorrectionKind::Delay:
                step.secondsRoundTrip = 2.0 * correction.delaySeconds;
                break;
            case CorrectionKind::Line: {
                const LineParameters& line = correction.line;
                step.secondsRoundTrip = 2.0 * lineDelay(line);
                if (line.lossHz != 0.0) {
                    step.lossNepers = 2.0 * lineLossNepers(line, line.lossHz);
                    step.lossHz = line.lossHz;
                }
                const double zc = line.impedance.value_or(reference);
                step.impedance = zc == reference ? 0.0 : zc;
                break;
            }
            case CorrectionKind::Fixture: {
                const TwoPortSweep& fixture = *correction.fixture;
                std::array<double, 2> references = fixture.reference;
                if (correction.reverse) std::swap(references[0], references[1]);
                step.fixture.reserve(fixture.points.size());
                for (const TwoPortPoint& point : fixture.points) {
                    const TwoPortMatrix s = correction.reverse ? reversed(point.s) : point.s;
                    step.fixture.push_back(
                        {point.frequencyHz, renormalised(s, references, {reference, reference})});
                }
                break;
            }
        }
        steps_.push_back(std::move(step));
    }
}

CorrectionOutcome SweepCorrector::correct(double frequencyHz, Complex reflection) const {
    CorrectionOutcome outcome;
    if (!finite(reflection)) {
        outcome.status = CorrectionStatus::NoFiniteInput;
        return outcome;
    }
    Complex g = reflection;
    for (size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        outcome.correction = i;
        if (step.kind == CorrectionKind::Fixture) {
            const std::vector<TwoPortPoint>& points = step.fixture;
            if (points.empty() || !(frequencyHz >= points.front().frequencyHz) ||
                !(frequencyHz <= points.back().frequencyHz)) {
                outcome.status = CorrectionStatus::OutsideFixture;
                return outcome;
            }
            const TwoPortMatrix s = twoPortAt(points, frequencyHz);
            const Complex transmission = times(s[P12], s[P21]);
            if (transmission == Complex(0.0)) {
                outcome.status = CorrectionStatus::NoTransmission;
                return outcome;
            }
            const Complex away = g - s[P11];
            const auto device = quotient(away, times(s[P22], away) + transmission);
            if (!device) {
                outcome.status = CorrectionStatus::NoFiniteValue;
                return outcome;
            }
            g = *device;
        } else {
            // Against the line's own impedance, the reflection turns back by the line's
            // round trip and grows by its loss.
            if (step.impedance != 0.0) {
                const auto against = reflectionAgainst(g, reference_, step.impedance);
                if (!against) {
                    outcome.status = CorrectionStatus::NoFiniteValue;
                    return outcome;
                }
                g = *against;
            }
            const double angle = 2.0 * std::numbers::pi * frequencyHz * step.secondsRoundTrip;
            double gain = 1.0;
            if (step.lossNepers != 0.0) {
                gain = std::exp(step.lossNepers * std::sqrt(frequencyHz / step.lossHz));
            }
            g = times(g, {gain * std::cos(angle), gain * std::sin(angle)});
            if (step.impedance != 0.0) {
                const auto back = reflectionAgainst(g, step.impedance, reference_);
                if (!back) {
                    outcome.status = CorrectionStatus::NoFiniteValue;
                    return outcome;
                }
                g = *back;
            }
        }
        if (!finite(g)) {
            outcome.status = CorrectionStatus::NoFiniteValue;
            return outcome;
        }
    }
    outcome.reflection = g;
    return outcome;
}

}  // namespace kelmora
