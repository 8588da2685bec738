// Two-port networks worked out here, independently of the engine, by their chain (ABCD)
// matrices: a line of the defined-gamma model (real Zc, gamma l = alpha l + j beta l with the
// loss growing as sqrt(f)), series and shunt elements and their cascades; the impedance a load
// shows through them, and their S-parameters against any real port references.
#pragma once

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace kelmora::testing_support {

using Zc = std::complex<double>;

inline constexpr double LIGHT_M_PER_S = 299792458.0;

// V1 = A V2 + B I2, I1 = C V2 + D I2.
struct Chain {
    Zc a{1.0}, b{0.0}, c{0.0}, d{1.0};
};

// The first network, then the second.
inline Chain cascade(const Chain& first, const Chain& second) {
    return {first.a * second.a + first.b * second.c, first.a * second.b + first.b * second.d,
            first.c * second.a + first.d * second.c, first.c * second.b + first.d * second.d};
}

// A line of `lengthM` metres, velocity factor `vf`, characteristic impedance `zc` ohms and a
// one-way matched loss of `lossDb` decibels at `lossHz` (none when lossHz is 0), at `hz`.
inline Chain lineChain(double lengthM, double vf, double zc, double lossDb, double lossHz,
                       double hz) {
    const double nepersPerDecibel = 1.0 / (20.0 * std::log10(std::numbers::e));
    const double alphaL = lossHz > 0.0 ? lossDb * nepersPerDecibel * std::sqrt(hz / lossHz) : 0.0;
    const double betaL = 2.0 * std::numbers::pi * hz * lengthM / (vf * LIGHT_M_PER_S);
    const Zc gammaL(alphaL, betaL);
    return {std::cosh(gammaL), zc * std::sinh(gammaL), std::sinh(gammaL) / zc, std::cosh(gammaL)};
}

inline Chain seriesChain(Zc impedance) { return {1.0, impedance, 0.0, 1.0}; }
inline Chain shuntChain(Zc admittance) { return {1.0, 0.0, admittance, 1.0}; }

// The impedance at port 1 with `load` at port 2.
inline Zc inputImpedance(const Chain& n, Zc load) {
    return (n.a * load + n.b) / (n.c * load + n.d);
}

// S against the real references r1 and r2 (power waves), in Touchstone's order: S11, S21,
// S12, S22.
inline std::array<Zc, 4> scatteringOf(const Chain& n, double r1, double r2) {
    const Zc delta = n.a * r2 + n.b + n.c * r1 * r2 + n.d * r1;
    const double root = std::sqrt(r1 * r2);
    return {(n.a * r2 + n.b - n.c * r1 * r2 - n.d * r1) / delta, 2.0 * root / delta,
            2.0 * (n.a * n.d - n.b * n.c) * root / delta,
            (-n.a * r2 + n.b - n.c * r1 * r2 + n.d * r1) / delta};
}

inline Zc reflectionAgainst(Zc impedance, double reference) {
    return (impedance - reference) / (impedance + reference);
}

inline Zc impedanceAgainst(Zc reflection, double reference) {
    return reference * (1.0 + reflection) / (1.0 - reflection);
}

// |a - b| relative to |b|.
inline double relativeError(Zc a, Zc b) { return std::abs(a - b) / std::abs(b); }

}  // namespace kelmora::testing_support
