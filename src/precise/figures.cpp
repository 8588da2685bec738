#include "precise/figures.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "text/text_words.hpp"

namespace kelmora {
namespace {

inline constexpr double MILLI = 1e3;  // siemens to millisiemens
inline constexpr double PICO = 1e12;  // farads to picofarads
inline constexpr double NANO = 1e9;   // henries to nanohenries

double angularFrequency(const SweepPoint& point) {
    return 2.0 * std::numbers::pi * point.frequencyHz;
}

// (1 + m)/(1 - m): infinite at m = 1, negative above it, as the formula gives it.
double standingWaveRatio(double magnitude) { return (1.0 + magnitude) / (1.0 - magnitude); }

// 1/G for a conductance G; a conductance of zero of either sign (a lossless point) is the
// infinite parallel resistance, not minus infinity.
double parallelResistance(double conductance) {
    if (conductance == 0.0) return INFINITY;
    return 1.0 / conductance;
}

// -1/(w v) for a reactance or susceptance v: the series capacitance or parallel inductance it
// stands for. A part of zero of either sign (no reactance at all) is the infinite element.
double reciprocalElement(double omega, double part) {
    if (part == 0.0) return INFINITY;
    return -1.0 / (omega * part);
}

struct NamedFigure {
    std::string_view name;
    Figure figure;
};
inline constexpr std::array<NamedFigure, 16> FIGURE_NAMES = {{
    {"rl", Figure::ReturnLoss},
    {"ml", Figure::MismatchLoss},
    {"q", Figure::Q},
    {"vswr", Figure::Vswr},
    {"cs", Figure::SeriesC},
    {"lp", Figure::ParallelL},
    {"r", Figure::Resistance},
    {"x", Figure::Reactance},
    {"g", Figure::Conductance},
    {"b", Figure::Susceptance},
    {"rp", Figure::ParallelR},
    {"cp", Figure::ParallelC},
    {"rs", Figure::SeriesR},
    {"ls", Figure::SeriesL},
    {"z", Figure::ZMagnitude},
    {"y", Figure::YMagnitude},
}};

// The two figures of each notation, by code 1 to 10, in the order of its headings.
inline constexpr std::array<std::array<Figure, 2>, FORMAT_COUNT> NOTATION_FIGURES = {{
    {Figure::S11Decibel, Figure::S11Angle},
    {Figure::S11Magnitude, Figure::S11Angle},
    {Figure::ZMagnitude, Figure::ZAngle},
    {Figure::YMagnitude, Figure::YAngle},
    {Figure::Resistance, Figure::Reactance},
    {Figure::Conductance, Figure::Susceptance},
    {Figure::ParallelR, Figure::ParallelC},
    {Figure::SeriesR, Figure::SeriesL},
    {Figure::Vswr50, Figure::S11Angle},
    {Figure::GammaZoMagnitude, Figure::GammaZoAngle},
}};

}  // namespace

std::array<Figure, 2> notationFigures(Notation notation) {
    return NOTATION_FIGURES[size_t(codeOf(notation) - 1)];
}

namespace {

// Ohms as a name part: the shortest digits, "p" for the decimal point ("75", "50p5").
std::string ohmsInName(double ohms) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, ohms, std::chars_format::fixed).ptr;
    std::string part(text, end);
    for (char& c : part) {
        if (c == '.') c = 'p';
        if (c == '-') c = 'm';
    }
    return part;
}

}  // namespace

PointFigures::PointFigures(const SweepForm& form, const SweepPoint& point)
    : form_(form), point_(point) {}

const Complex& PointFigures::impedance() {
    if (!haveImpedance_) {
        impedance_ = impedanceOf(form_, point_.value);
        haveImpedance_ = true;
    }
    return impedance_;
}

const Complex& PointFigures::admittance() {
    if (!haveAdmittance_) {
        admittance_ = admittanceOf(form_, point_.value);
        haveAdmittance_ = true;
    }
    return admittance_;
}

const Complex& PointFigures::reflection(double z0) {
    for (size_t i = 0; i < reflectionCount_; ++i) {
        if (reflections_[i].z0 == z0) return reflections_[i].value;
    }
    // Three references at most are asked of a point: 50 ohms, --zo and the named figures'.
    Reflected& slot =
        reflections_[reflectionCount_ < reflections_.size() ? reflectionCount_++
                                                            : reflections_.size() - 1];
    slot = {z0, reflectionOf(form_, point_.value, z0)};
    return slot.value;
}

double PointFigures::value(Figure figure, const FigureReferences& references) {
    const SweepPoint& point = point_;
    switch (figure) {
        case Figure::S11Decibel:
            return 20.0 * std::log10(std::abs(reflection(50.0)));
        case Figure::S11Magnitude:
            return std::abs(reflection(50.0));
        case Figure::S11Angle:
            return angleDegrees(reflection(50.0));
        case Figure::ZMagnitude:
            return std::abs(impedance());
        case Figure::ZAngle:
            return angleDegrees(impedance());
        case Figure::YMagnitude:
            return MILLI * std::abs(admittance());
        case Figure::YAngle:
            return angleDegrees(admittance());
        case Figure::Resistance:
        case Figure::SeriesR:
            return impedance().real();
        case Figure::Reactance:
            return impedance().imag();
        case Figure::Conductance:
            return MILLI * admittance().real();
        case Figure::Susceptance:
            return MILLI * admittance().imag();
        case Figure::ParallelR:
            return parallelResistance(admittance().real());
        case Figure::ParallelC:
            return PICO * admittance().imag() / angularFrequency(point);
        case Figure::SeriesL:
            return NANO * impedance().imag() / angularFrequency(point);
        case Figure::Vswr50:
            return standingWaveRatio(std::abs(reflection(50.0)));
        case Figure::GammaZoMagnitude:
            return std::abs(reflection(references.other));
        case Figure::GammaZoAngle:
            return angleDegrees(reflection(references.other));
        case Figure::ReturnLoss:
            return -20.0 * std::log10(std::abs(reflection(references.named)));
        case Figure::MismatchLoss: {
            const double m = std::abs(reflection(references.named));
            return -10.0 * std::log10(1.0 - m * m);
        }
        case Figure::Q: {
            const Complex z = impedance();
            return std::fabs(z.imag()) / z.real();
        }
        case Figure::Vswr:
            return standingWaveRatio(std::abs(reflection(references.named)));
        case Figure::SeriesC:
            return PICO * reciprocalElement(angularFrequency(point), impedance().imag());
        case Figure::ParallelL:
            return NANO * reciprocalElement(angularFrequency(point), admittance().imag());
    }
    return NAN;
}

double figureValue(Figure figure, const SweepForm& form, const SweepPoint& point,
                   const FigureReferences& references) {
    return PointFigures(form, point).value(figure, references);
}

std::string_view comparisonSymbol(Comparison comparison) {
    switch (comparison) {
        case Comparison::AtMost:
            return "<=";
        case Comparison::AtLeast:
            return ">=";
        case Comparison::Below:
            return "<";
        case Comparison::Above:
            return ">";
    }
    return "?";
}

std::string figureColumnName(Figure figure, const FigureReferences& references) {
    // The named figures say their reference when it is not the usual 50 ohms.
    const std::string named = references.named == DEFAULT_REFERENCE_OHMS
                                  ? std::string()
                                  : "_Zo" + ohmsInName(references.named);
    switch (figure) {
        case Figure::S11Decibel:
            return "S11_dB";
        case Figure::S11Magnitude:
            return "S11_mag";
        case Figure::S11Angle:
            return "S11_deg";
        case Figure::ZMagnitude:
            return "Z_ohm";
        case Figure::ZAngle:
            return "Z_deg";
        case Figure::YMagnitude:
            return "Y_mS";
        case Figure::YAngle:
            return "Y_deg";
        case Figure::Resistance:
            return "R_ohm";
        case Figure::Reactance:
            return "X_ohm";
        case Figure::Conductance:
            return "G_mS";
        case Figure::Susceptance:
            return "B_mS";
        case Figure::ParallelR:
            return "Rp_ohm";
        case Figure::ParallelC:
            return "Cp_pF";
        case Figure::SeriesR:
            return "Rs_ohm";
        case Figure::SeriesL:
            return "Ls_nH";
        case Figure::Vswr50:
            return "VSWR";
        case Figure::GammaZoMagnitude:
            return "Gamma_Zo" + ohmsInName(references.other) + "_mag";
        case Figure::GammaZoAngle:
            return "Gamma_Zo" + ohmsInName(references.other) + "_deg";
        case Figure::ReturnLoss:
            return "RL" + named + "_dB";
        case Figure::MismatchLoss:
            return "ML" + named + "_dB";
        case Figure::Q:
            return "Q";
        case Figure::Vswr:
            return "VSWR" + named;
        case Figure::SeriesC:
            return "Cs_pF";
        case Figure::ParallelL:
            return "Lp_nH";
    }
    return "";
}

std::string_view figureUnit(Figure figure) {
    switch (figure) {
        case Figure::S11Decibel:
        case Figure::ReturnLoss:
        case Figure::MismatchLoss:
            return "dB";
        case Figure::S11Angle:
        case Figure::ZAngle:
        case Figure::YAngle:
        case Figure::GammaZoAngle:
            return "deg";
        case Figure::ZMagnitude:
        case Figure::Resistance:
        case Figure::Reactance:
        case Figure::ParallelR:
        case Figure::SeriesR:
            return "ohm";
        case Figure::YMagnitude:
        case Figure::Conductance:
        case Figure::Susceptance:
            return "mS";
        case Figure::ParallelC:
        case Figure::SeriesC:
            return "pF";
        case Figure::SeriesL:
        case Figure::ParallelL:
            return "nH";
        case Figure::S11Magnitude:
        case Figure::Vswr50:
        case Figure::GammaZoMagnitude:
        case Figure::Q:
        case Figure::Vswr:
            break;
    }
    return "";
}

std::optional<Figure> figureOfName(std::string_view name) {
    for (const NamedFigure& named : FIGURE_NAMES) {
        if (equalsIgnoringCase(name, named.name)) return named.figure;
    }
    return std::nullopt;
}

std::optional<std::vector<Figure>> parseFigureList(std::string_view text) {
    std::vector<Figure> figures;
    for (;;) {
        const size_t comma = text.find(',');
        const std::string_view item = withoutSpaces(text.substr(0, comma));
        int code = 0;
        const auto result = std::from_chars(item.data(), item.data() + item.size(), code);
        if (!item.empty() && result.ec == std::errc() && result.ptr == item.data() + item.size()) {
            if (!isKnownFormat(code)) return std::nullopt;
            for (Figure f : notationFigures(notationOf(code))) figures.push_back(f);
        } else if (const std::optional<Figure> named = figureOfName(item)) {
            figures.push_back(*named);
        } else {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return figures;
}

}  // namespace kelmora
