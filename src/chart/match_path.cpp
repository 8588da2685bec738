#include "chart/match_path.hpp"

#include <cmath>

namespace kelmora {
namespace {

inline constexpr int MAX_HALVINGS = 24;  // a bound on the subdivision of one arc

// The reflection coefficient after adding the normalised amount t * `step` to the
// normalised quantity `start` (an impedance for a series element, an admittance for a shunt
// one): (q - 1)/(q + 1) for an impedance, (1 - q)/(1 + q) for an admittance.
Complex movedReflection(MatchPlacement placement, Complex start, Complex step, double t) {
    const Complex q = start + t * step;
    return placement == MatchPlacement::Series ? (q - 1.0) / (q + 1.0) : (1.0 - q) / (1.0 + q);
}

// Appends the samples of the arc after `t0` up to and including `t1`, halving each interval
// until its ends are at most MATCH_PATH_STEP apart.
void appendArc(std::vector<Complex>& path, MatchPlacement placement, Complex start, Complex step,
               double t0, Complex g0, double t1, int depth) {
    const Complex g1 = movedReflection(placement, start, step, t1);
    if (depth < MAX_HALVINGS && std::abs(g1 - g0) > MATCH_PATH_STEP) {
        const double middle = 0.5 * (t0 + t1);
        appendArc(path, placement, start, step, t0, g0, middle, depth + 1);
        appendArc(path, placement, start, step, middle, path.back(), t1, depth + 1);
        return;
    }
    path.push_back(g1);
}

}  // namespace

std::vector<Complex> matchPathReflections(Complex loadOhms, std::span<const PathElement> elements,
                                          double zo) {
    // An infinite load is the open circuit, G = 1, where the formula would give no value.
    const bool open = std::isinf(loadOhms.real()) || std::isinf(loadOhms.imag());
    std::vector<Complex> path{
        open ? Complex(1.0, 0.0) : reflectionOf(SweepForm{ValueForm::Impedance, zo}, loadOhms, zo)};
    for (const PathElement& element : elements) {
        const Complex g = path.back();
        const bool series = element.placement == MatchPlacement::Series;
        // The normalised impedance (series) or admittance (shunt) the element adds to.
        const Complex denominator = series ? 1.0 - g : 1.0 + g;
        if (denominator == 0.0) continue;  // open circuit in series, short circuit in shunt
        const Complex start = series ? (1.0 + g) / denominator : (1.0 - g) / denominator;
        const Complex step(0.0, series ? element.value / zo : element.value * zo);
        appendArc(path, element.placement, start, step, 0.0, g, 1.0, 0);
    }
    return path;
}

}  // namespace kelmora
