// The quantities the file tools write, check, report and plot, each one value of a point:
// the two values of every notation 1 to 10 and the derived figures, with their column names
// and units, computed in double precision from a point in any form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/notations.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// One quantity of a point.
enum class Figure : uint8_t {
    S11Decibel,        // 20 log10 |G50|                        (code 1)
    S11Magnitude,      // |G50|                                 (code 2)
    S11Angle,          // angle of G50, degrees                 (codes 1, 2, 9)
    ZMagnitude,        // |Z|, ohms                             (code 3)
    ZAngle,            // angle of Z, degrees                   (code 3)
    YMagnitude,        // |Y|, millisiemens                     (code 4)
    YAngle,            // angle of Y, degrees                   (code 4)
    Resistance,        // R, ohms                               (code 5)
    Reactance,         // X, ohms                               (code 5)
    Conductance,       // G, millisiemens                       (code 6)
    Susceptance,       // B, millisiemens                       (code 6)
    ParallelR,         // Rp = 1/G, ohms                        (code 7)
    ParallelC,         // Cp = B/w, picofarads                  (code 7)
    SeriesR,           // Rs = R, ohms                          (code 8)
    SeriesL,           // Ls = X/w, nanohenries                 (code 8)
    Vswr50,            // (1 + |G50|)/(1 - |G50|)               (code 9)
    GammaZoMagnitude,  // |(Z - Zo)/(Z + Zo)|, Zo the other reference (code 10)
    GammaZoAngle,      // its angle, degrees                  (code 10)
    ReturnLoss,        // -20 log10 |G|, dB, against the named figures' reference
    MismatchLoss,      // -10 log10 (1 - |G|^2), dB, against the named figures' reference
    Q,                 // |X| / R
    Vswr,              // (1 + |G|)/(1 - |G|) against the named figures' reference
    SeriesC,           // Cs = -1/(w X), picofarads
    ParallelL,         // Lp = -1/(w B), nanohenries
};

// How a figure is compared with a limit (by the checks, and the charts that show them).
enum class Comparison : uint8_t {
    AtMost,   // <=
    AtLeast,  // >=
    Below,    // <
    Above,    // >
};

// "<=", ">=", "<" or ">".
std::string_view comparisonSymbol(Comparison comparison);

// The references a figure may be taken against.
struct FigureReferences {
    double other = 0.0;                     // Zo of code 10 (--zo); 0 when not given
    double named = DEFAULT_REFERENCE_OHMS;  // of rl, ml, vswr (and the report): --zo or 50
};

// The two figures of a notation (1 to 10), in the order of its headings.
std::array<Figure, 2> notationFigures(Notation notation);

// The value of `figure` at a point of a sweep of `form`, by the formulas above, with no
// clean-up and no stand-in: IEEE infinities and NaNs where the formula gives them.
double figureValue(Figure figure, const SweepForm& form, const SweepPoint& point,
                   const FigureReferences& references);

// The figures of one point, the quantities they share (its impedance, its admittance, its
// reflection against a reference) each computed once, however many figures are asked.
class PointFigures {
public:
    // Keeps references to `form` and `point`, which must outlive it.
    PointFigures(const SweepForm& form, const SweepPoint& point);
    // figureValue of `figure` at this point.
    double value(Figure figure, const FigureReferences& references);

private:
    const Complex& impedance();
    const Complex& admittance();
    const Complex& reflection(double z0);

    struct Reflected {
        double z0;
        Complex value;
    };
    const SweepForm& form_;
    const SweepPoint& point_;
    bool haveImpedance_ = false;
    bool haveAdmittance_ = false;
    Complex impedance_;
    Complex admittance_;
    std::array<Reflected, 3> reflections_;
    size_t reflectionCount_ = 0;
};

// The column name of a figure: letters, digits and '_' only, saying quantity and unit
// ("S11_dB", "Gamma_Zo75_mag", "RL_dB"; against a named reference other than 50 ohms the
// named figures say it: "RL_Zo75_dB", "VSWR_Zo75").
std::string figureColumnName(Figure figure, const FigureReferences& references);

// The unit of a figure as a chart's axis writes it ("dB", "ohm", "pF", "" for ratios).
std::string_view figureUnit(Figure figure);

// Reads a list of figures as --to, --plot and the checks give them: notation codes 1 to 10
// (each its two figures) and names (rl, ml, q, vswr, cs, lp, r, x, g, b, rp, cp, rs, ls, z,
// y), separated by commas, in the order given. Returns nothing when an item is neither.
std::optional<std::vector<Figure>> parseFigureList(std::string_view text);

// The figure of one name (as parseFigureList takes names), any case.
std::optional<Figure> figureOfName(std::string_view name);

}  // namespace kelmora
