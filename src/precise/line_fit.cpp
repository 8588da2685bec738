/*
 * Walks the sweep once, turning each value into a reflection, following its phase from point to
 * point and gathering the sums for two least-squares fits, one for the delay and one for the loss.
 * Both fits are solved after the loop, so a refusal inside it leaves the delay and loss at zero,
 * and the status has to be read first.
 */
#include "precise/line_fit.hpp"

#include <cmath>
#include <numbers>

namespace kelmora {

LineFit fitLine(const SweepForm& form, std::span<const SweepPoint> points, LineEnd end) {
    LineFit fit;
    // The negated comparison also refuses a NaN at either end.
    if (points.size() < 2 || !(points.front().frequencyHz < points.back().frequencyHz)) {
        fit.status = LineFitStatus::TooFewFrequencies;
        return fit;
    }
    const double pi = std::numbers::pi;
    const double firstHz = points.front().frequencyHz;
    fit.centreHz = (firstHz + points.back().frequencyHz) / 2.0;
    // Sums about the first frequency, for the slope of the phase and the loss's scale.
    double sumF = 0.0;
    double sumPhase = 0.0;
    double sumFF = 0.0;
    double sumFPhase = 0.0;
    double sumLossRoot = 0.0;
    double sumRootRoot = 0.0;
    double phase = 0.0;
    double previousAngle = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        Complex g = reflectionOf(form, points[i].value, form.reference);
        if (end == LineEnd::Short) g = -g;
        const double angle = std::arg(g);
        if (!std::isfinite(angle) || !std::isfinite(std::abs(g))) {
            fit.status = LineFitStatus::NotFalling;
            return fit;
        }
        if (i > 0) {
            double step = angle - previousAngle;
            // Brings the step into (-pi, pi]: from -3.0 to 3.1 the raw step of 6.1 becomes about
            // -0.18, a small fall across the cut.
            if (step > pi) step -= 2.0 * pi;
            if (step <= -pi) step += 2.0 * pi;
            // Points sharing a frequency may step either way, and their step still counts in the
            // phase.
            if (points[i].frequencyHz > points[i - 1].frequencyHz && !(step < 0.0)) {
                fit.status = LineFitStatus::NotFalling;
                return fit;
            }
            phase += step;
        }
        previousAngle = angle;
        const double f = points[i].frequencyHz - firstHz;
        sumF += f;
        sumPhase += phase;
        sumFF += f * f;
        sumFPhase += f * phase;
        // Half the return loss, dB, against sqrt(f / F).
        const double loss = -10.0 * std::log10(std::abs(g));
        const double root = std::sqrt(points[i].frequencyHz / fit.centreHz);
        sumLossRoot += loss * root;
        sumRootRoot += root * root;
    }
    const double n = double(points.size());
    // The line has a free intercept, so a constant phase offset does not reach the delay. A fall
    // of 0.1 radian over 1 MHz gives -1e-7, about 8 ns.
    const double slope = (n * sumFPhase - sumF * sumPhase) / (n * sumFF - sumF * sumF);
    // The phase of the round trip falls by 4 pi f T.
    fit.delaySeconds = -slope / (4.0 * pi);
    // This fit has no intercept; the root is 1 at the centre, so the factor is the loss there.
    fit.lossDb = sumLossRoot / sumRootRoot;
    return fit;
}

}  // namespace kelmora
