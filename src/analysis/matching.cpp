// Lossless L-networks matching a load to a resistive source.
#include "analysis/matching.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/vswr.hpp"

namespace kelmora {
namespace {

// A difference smaller than this fraction of its larger term is rounding left over from a
// difference that is 0 in exact arithmetic (a few units in the last place; the terms carry
// the rounding of a complex division and a square root).
inline constexpr double NEGLIGIBLE_FRACTION = 1e-12;

// a - b, or exactly 0 when that is smaller than the rounding of its terms: so that a load on
// the circle R = Zo or G = 1/Zo gets a network of one element, not one with a second element
// of a reactance or susceptance made of rounding (a shunt inductor of 1e10 H).
double differenceOf(double a, double b) {
    const double difference = a - b;
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(difference) <= NEGLIGIBLE_FRACTION * scale ? 0.0 : difference;
}

// Angular frequency in radians per second.
double angular(double frequencyHz) { return 2.0 * std::numbers::pi * frequencyHz; }

// The series element of reactance `x` ohms at angular frequency `w`.
MatchElement seriesElement(double x, double w) {
    if (x > 0.0) return {ElementPosition::Series, ElementKind::Inductor, x / w, 0.0};
    return {ElementPosition::Series, ElementKind::Capacitor, -1.0 / (w * x), 0.0};
}

// The shunt element of susceptance `b` siemens at angular frequency `w`.
MatchElement shuntElement(double b, double w) {
    if (b > 0.0) return {ElementPosition::Shunt, ElementKind::Capacitor, b / w, 0.0};
    return {ElementPosition::Shunt, ElementKind::Inductor, -1.0 / (w * b), 0.0};
}

// Two networks that have the same elements, their values the same but for rounding.
bool sameElements(const MatchSolution& a, const MatchSolution& b) {
    if (a.elements.size() != b.elements.size()) return false;
    for (size_t i = 0; i < a.elements.size(); ++i) {
        const MatchElement& x = a.elements[i];
        const MatchElement& y = b.elements[i];
        if (x.position != y.position || x.kind != y.kind) return false;
        if (differenceOf(x.value, y.value) != 0.0) return false;
    }
    return true;
}

// A network of a shunt susceptance then a series reactance (or the other way round when
// `seriesFirst`), leaving out an element that is exactly 0.
MatchSolution network(double shuntB, double seriesX, bool seriesFirst, double w) {
    MatchSolution solution;
    if (seriesFirst && seriesX != 0.0) solution.elements.push_back(seriesElement(seriesX, w));
    if (shuntB != 0.0) solution.elements.push_back(shuntElement(shuntB, w));
    if (!seriesFirst && seriesX != 0.0) solution.elements.push_back(seriesElement(seriesX, w));
    return solution;
}

// The networks with a shunt element at the load: the susceptance brings the load's
// admittance onto the circle where Re(1/Y) = Zo, the series reactance cancels what is left.
// With Z_L = r + jx and d = r^2 + x^2, Y_L = (r - jx)/d; the total susceptance b after the
// shunt has (b d)^2 = (r/Zo)(r (r - Zo) + x^2), which is x^2 exactly when r = Zo. They exist
// when that is not negative (G_L <= 1/Zo).
std::vector<MatchSolution> shuntFirstNetworks(Complex load, double zo, double w) {
    const double r = load.real();
    const double x = load.imag();
    const double d = r * r + x * x;
    const double room = (r / zo) * differenceOf(x * x, -(r * (r - zo)));
    if (room < 0.0) return {};
    std::vector<MatchSolution> networks;
    for (double sign : {1.0, -1.0}) {
        const double bd = sign * std::sqrt(room);  // b d
        // The shunt adds b - Im Y_L = (b d + x)/d; 1/(g + jb) = Zo - j b Zo/g leaves the
        // reactance the series element cancels: b Zo / g = b d Zo / r.
        networks.push_back(network(differenceOf(bd, -x) / d, bd * (zo / r), false, w));
    }
    return networks;
}

// The networks with a series element at the load: the reactance brings the load onto the
// circle where Re(1/Z) = 1/Zo, the shunt susceptance cancels what is left. The total
// reactance x after the series element has x^2 = r (Zo - r); they exist when R_L <= Zo.
std::vector<MatchSolution> seriesFirstNetworks(Complex load, double zo, double w) {
    const double r = load.real();
    const double room = r * (zo - r);
    if (room < 0.0) return {};
    std::vector<MatchSolution> networks;
    for (double sign : {1.0, -1.0}) {
        const double x = sign * std::sqrt(room);
        // 1/(r + jx) = 1/Zo - j x/(r Zo): the shunt element cancels its susceptance.
        networks.push_back(network(x / (r * zo), differenceOf(x, load.imag()), true, w));
    }
    return networks;
}

// Impedances in ohms, as a load and what a network shows are.
inline constexpr SweepForm IMPEDANCE_FORM{ValueForm::Impedance, DEFAULT_REFERENCE_OHMS};

// Why `load` at `frequencyHz` against `zo` cannot be given solutions, or Solved.
MatchStatus statusOf(Complex load, double frequencyHz, double zo) {
    if (!(frequencyHz > 0.0) || !std::isfinite(frequencyHz)) {
        return MatchStatus::FrequencyNotPositive;
    }
    if (!(zo > 0.0) || !std::isfinite(zo)) return MatchStatus::ReferenceNotPositive;
    if (!std::isfinite(load.real()) || !std::isfinite(load.imag()) || load.real() < 0.0) {
        return MatchStatus::LoadNotPassive;
    }
    if (!(load.real() > NO_RESISTANCE_FRACTION * std::abs(load))) return MatchStatus::NoResistance;
    if (std::abs(reflectionOf(IMPEDANCE_FORM, load, zo)) < MATCHED_REFLECTION) {
        return MatchStatus::AlreadyMatched;
    }
    return MatchStatus::Solved;
}

}  // namespace

std::string_view elementPositionName(ElementPosition position) {
    return position == ElementPosition::Series ? "series" : "shunt";
}

std::string_view elementKindName(ElementKind kind) {
    return kind == ElementKind::Inductor ? "L" : "C";
}

Complex throughElement(Complex z, const MatchElement& element, double frequencyHz, bool nearest) {
    const double w = angular(frequencyHz);
    const double value = nearest ? element.nearest : element.value;
    const bool inductor = element.kind == ElementKind::Inductor;
    if (element.position == ElementPosition::Series) {
        return z + Complex(0.0, inductor ? w * value : -1.0 / (w * value));
    }
    return 1.0 / (1.0 / z + Complex(0.0, inductor ? -1.0 / (w * value) : w * value));
}

Complex inputImpedance(const MatchSolution& solution, Complex load, double frequencyHz,
                       bool nearest) {
    Complex z = load;
    for (const MatchElement& element : solution.elements) {
        z = throughElement(z, element, frequencyHz, nearest);
    }
    return z;
}

double elementReactance(const MatchElement& element, double frequencyHz) {
    const double w = angular(frequencyHz);
    return element.kind == ElementKind::Inductor ? w * element.value : 1.0 / (w * element.value);
}

MatchResult matchLoad(Complex load, double frequencyHz, double zo, ESeries series,
                      MatchParts parts) {
    MatchResult result{statusOf(load, frequencyHz, zo), load, frequencyHz, zo, series, parts, {}};
    if (result.status != MatchStatus::Solved) return result;
    const double w = angular(frequencyHz);
    std::vector<MatchSolution> candidates = shuntFirstNetworks(load, zo, w);
    for (MatchSolution& s : seriesFirstNetworks(load, zo, w)) candidates.push_back(std::move(s));
    for (MatchSolution& candidate : candidates) {
        bool repeated = false;
        for (const MatchSolution& kept : result.solutions) {
            repeated = repeated || sameElements(kept, candidate);
        }
        if (repeated || candidate.elements.empty()) continue;
        for (MatchElement& element : candidate.elements) {
            element.nearest = nearestESeriesValue(element.value, series);
        }
        const auto vswrWith = [&](bool nearest) {
            const Complex seen = inputImpedance(candidate, load, frequencyHz, nearest);
            return vswrOfMagnitude(std::abs(reflectionOf(IMPEDANCE_FORM, seen, zo)));
        };
        candidate.vswrNearest = vswrWith(true);
        candidate.vswr = parts == MatchParts::Nearest ? candidate.vswrNearest : vswrWith(false);
        for (const MatchElement& element : candidate.elements) {
            const double x = elementReactance(element, frequencyHz);
            if (!(x <= PRACTICAL_REACTANCE_RATIO * zo && x >= zo / PRACTICAL_REACTANCE_RATIO)) {
                candidate.practical = false;
            }
        }
        result.solutions.push_back(std::move(candidate));
    }
    return result;
}

}  // namespace kelmora
