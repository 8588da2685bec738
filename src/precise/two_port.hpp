// Two-port S-parameters in double precision, as a fixture between the analyser and a device
// gives them: a matrix at each frequency against the two ports' real references, turned into
// S from Z or Y, renormalised to other references, swapped end for end, and interpolated
// between neighbouring frequencies.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "precise/one_port.hpp"

namespace kelmora {

// The four parameters of a two-port in Touchstone's order: N11, N21, N12, N22.
using TwoPortMatrix = std::array<Complex, 4>;

// The matrix's positions in that order.
inline constexpr size_t P11 = 0;
inline constexpr size_t P21 = 1;
inline constexpr size_t P12 = 2;
inline constexpr size_t P22 = 3;

// The S-parameters of a two-port at one frequency.
struct TwoPortPoint {
    double frequencyHz = 0.0;
    TwoPortMatrix s = {};
};

// The S-parameters of a two-port across a sweep (frequencies non-decreasing) against the
// references of its ports, in ohms.
struct TwoPortSweep {
    std::array<double, 2> reference = {DEFAULT_REFERENCE_OHMS, DEFAULT_REFERENCE_OHMS};
    std::vector<TwoPortPoint> points;
};

// S of the impedance matrix `z` (ohms) against port references `reference`, as power waves:
// S = F (Z - R)(Z + R)^-1 F^-1 with R = diag(reference), F = diag(1 / sqrt(reference)).
TwoPortMatrix scatteringOfImpedances(const TwoPortMatrix& z,
                                     const std::array<double, 2>& reference);

// S of the admittance matrix `y` (siemens): F (I - R Y)(I + R Y)^-1 F^-1.
TwoPortMatrix scatteringOfAdmittances(const TwoPortMatrix& y,
                                      const std::array<double, 2>& reference);

// S against the references `from` renormalised to the references `to` (real, above 0): with
// rho = (to - from) / (to + from) at each port and p = (k + 1/k) / 2, k = sqrt(from / to),
// S' = p (S - rho)(I - rho S)^-1 p^-1. The same matrix when the references are the same.
TwoPortMatrix renormalised(const TwoPortMatrix& s, const std::array<double, 2>& from,
                           const std::array<double, 2>& to);

// The two-port turned end for end: port 1 becomes port 2 (S11 and S22, S21 and S12 swapped).
TwoPortMatrix reversed(const TwoPortMatrix& s);

// The matrix at `frequencyHz` between `below` and `above` (below's frequency <= frequencyHz <
// above's): each part of each parameter linear in frequency, `below` itself at its frequency.
TwoPortMatrix interpolateTwoPort(const TwoPortPoint& below, const TwoPortPoint& above,
                                 double frequencyHz);

// The matrix of a sweep at `frequencyHz`, which lies within its first and last frequency
// (inclusive): the point at that frequency (the first of several at one frequency), else
// interpolated between its neighbours.
TwoPortMatrix twoPortAt(std::span<const TwoPortPoint> points, double frequencyHz);

// The same, `hint` the index of the point below the last frequency asked: the frequencies of
// a sweep asked in order are found at once.
TwoPortMatrix twoPortAt(std::span<const TwoPortPoint> points, double frequencyHz, size_t& hint);

}  // namespace kelmora
