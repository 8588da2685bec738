/*
 * Does the matrix algebra that brings two-port data to S-parameters against chosen references, and
 * looks up a sweep at a given frequency. The conversions share one pattern: build a numerator and
 * a denominator matrix, multiply the first by the inverse of the second, then rescale the
 * transmission terms for unequal ports. The lookup returns stored points unchanged where the
 * frequency matches and interpolates elsewhere, keeping a hint between calls to avoid a full
 * search.
 */
#include "precise/two_port.hpp"

#include <algorithm>
#include <cmath>

namespace kelmora {
namespace {

// 2 by 2 matrices in Touchstone's order (N11, N21, N12, N22), so that [row + 2 column].
TwoPortMatrix product(const TwoPortMatrix& a, const TwoPortMatrix& b) {
    // The entries are listed column by column, to match the storage order.
    return {a[P11] * b[P11] + a[P12] * b[P21], a[P21] * b[P11] + a[P22] * b[P21],
            a[P11] * b[P12] + a[P12] * b[P22], a[P21] * b[P12] + a[P22] * b[P22]};
}

TwoPortMatrix inverse(const TwoPortMatrix& m) {
    // There is no test for a singular matrix; its zero determinant shows up as non-finite entries
    // in the result.
    const Complex determinant = m[P11] * m[P22] - m[P12] * m[P21];
    return {m[P22] / determinant, -m[P21] / determinant, -m[P12] / determinant,
            m[P11] / determinant};
}

// D M D^-1 for the diagonal D = diag(d1, d2).
TwoPortMatrix similar(const TwoPortMatrix& m, double d1, double d2) {
    // Only the ratio of d1 and d2 matters, and the diagonal terms stay as they are.
    return {m[P11], m[P21] * (d2 / d1), m[P12] * (d1 / d2), m[P22]};
}

}  // namespace

TwoPortMatrix scatteringOfImpedances(const TwoPortMatrix& z,
                                     const std::array<double, 2>& reference) {
    const TwoPortMatrix below = {z[P11] - reference[0], z[P21], z[P12], z[P22] - reference[1]};
    const TwoPortMatrix above = {z[P11] + reference[0], z[P21], z[P12], z[P22] + reference[1]};
    // With references of 50 and 200 ohms, d2 / d1 is 0.5, so the 21 term is halved and the 12 term
    // doubled; equal references change nothing.
    return similar(product(below, inverse(above)), 1.0 / std::sqrt(reference[0]),
                   1.0 / std::sqrt(reference[1]));
}

TwoPortMatrix scatteringOfAdmittances(const TwoPortMatrix& y,
                                      const std::array<double, 2>& reference) {
    // R Y scales the rows of Y by the references.
    const TwoPortMatrix ry = {reference[0] * y[P11], reference[1] * y[P21], reference[0] * y[P12],
                              reference[1] * y[P22]};
    // Y is never inverted, so a network with a singular Y still converts: Y = 0 gives the
    // identity, full reflection at both ports.
    const TwoPortMatrix below = {1.0 - ry[P11], -ry[P21], -ry[P12], 1.0 - ry[P22]};
    const TwoPortMatrix above = {1.0 + ry[P11], ry[P21], ry[P12], 1.0 + ry[P22]};
    return similar(product(below, inverse(above)), 1.0 / std::sqrt(reference[0]),
                   1.0 / std::sqrt(reference[1]));
}

TwoPortMatrix renormalised(const TwoPortMatrix& s, const std::array<double, 2>& from,
                           const std::array<double, 2>& to) {
    // Exact equality skips the arithmetic, so the matrix comes back without rounding.
    if (from == to) return s;
    double rho[2];
    double p[2];
    for (size_t i = 0; i < 2; ++i) {
        // From 50 to 75 ohms rho is 0.2, and a matched port then shows -0.2, as the one-port
        // conversion gives.
        rho[i] = (to[i] - from[i]) / (to[i] + from[i]);
        const double k = std::sqrt(from[i] / to[i]);
        p[i] = (k + 1.0 / k) / 2.0;
    }
    // rho S scales the rows of S.
    const TwoPortMatrix below = {s[P11] - rho[0], s[P21], s[P12], s[P22] - rho[1]};
    const TwoPortMatrix above = {1.0 - rho[0] * s[P11], -rho[1] * s[P21], -rho[0] * s[P12],
                                 1.0 - rho[1] * s[P22]};
    return similar(product(below, inverse(above)), p[0], p[1]);
}

// The matrix does not carry its references, so a caller with unequal ports has to swap those too.
TwoPortMatrix reversed(const TwoPortMatrix& s) { return {s[P22], s[P12], s[P21], s[P11]}; }

TwoPortMatrix interpolateTwoPort(const TwoPortPoint& below, const TwoPortPoint& above,
                                 double frequencyHz) {
    // Returning here also avoids 0 / 0 when both points share one frequency.
    if (frequencyHz == below.frequencyHz) return below.s;
    // The parts are interpolated, not magnitude and angle: halfway between 1 and j lies 0.5 +
    // 0.5j, of magnitude about 0.71.
    const double t = (frequencyHz - below.frequencyHz) / (above.frequencyHz - below.frequencyHz);
    TwoPortMatrix s;
    // Each part: a + (b - a) t.
    for (size_t i = 0; i < 4; ++i) s[i] = below.s[i] + (above.s[i] - below.s[i]) * t;
    return s;
}

TwoPortMatrix twoPortAt(std::span<const TwoPortPoint> points, double frequencyHz) {
    size_t hint = 0;
    return twoPortAt(points, frequencyHz, hint);
}

TwoPortMatrix twoPortAt(std::span<const TwoPortPoint> points, double frequencyHz, size_t& hint) {
    // Between the points of the hint, or of the next ones.
    for (size_t k = hint; k < hint + 2 && k + 1 < points.size(); ++k) {
        // The lower bound is strict, so a pair at one frequency never matches, and the upper point
        // is the first at its frequency, the same one the binary search would find.
        if (points[k].frequencyHz < frequencyHz && frequencyHz <= points[k + 1].frequencyHz) {
            hint = k;
            // Interpolation returns a stored matrix only at its lower point, so a match at the
            // upper one is handled here.
            if (frequencyHz == points[k + 1].frequencyHz) return points[k + 1].s;
            return interpolateTwoPort(points[k], points[k + 1], frequencyHz);
        }
    }
    // Reached when the hint is no help, as after a jump or a step backwards; the result does not
    // depend on the hint.
    const auto at = std::lower_bound(
        points.begin(), points.end(), frequencyHz,
        [](const TwoPortPoint& point, double hz) { return point.frequencyHz < hz; });
    // Kept one below the point found, so that the next call starts at the interval just used.
    hint = at == points.begin() ? 0 : size_t(at - points.begin()) - 1;
    // A frequency beyond the last point gets the last matrix, and one before the first gets the
    // first. The span must hold at least one point.
    if (at == points.end()) return points.back().s;
    if (at->frequencyHz == frequencyHz || at == points.begin()) return at->s;
    return interpolateTwoPort(*(at - 1), *at, frequencyHz);
}

}  // namespace kelmora
