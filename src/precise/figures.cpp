/*
 * Computes, names and formats the electrical figures of sweep points from one constant table, in
 * which a row carries a figure's names, unit, reference, readout rule and formula. Callers reach a
 * row by using the Figure value as an index, so table and enum must keep the same order. Per-point
 * formulas draw on a PointFigures, which converts the stored value once per quantity and remembers
 * the result; a whole-sweep formula is handed the run of points instead. The value functions
 * choose between the two by whether sweepFormula is null. Column names, labels, readouts, list
 * parsing and usage text read the same rows.
 */
#include "precise/figures.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "precise/sweep_figures.hpp"
#include "text/number_text.hpp"
#include "text/readout_text.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// These multiply a value in the base unit to give it in the column's unit, hence exponents
// opposite to the prefix: 0.02 S times 1e3 is 20 mS.
inline constexpr double MILLI = 1e3;  // siemens to millisiemens
inline constexpr double PICO = 1e12;  // farads to picofarads
inline constexpr double NANO = 1e9;   // henries to nanohenries

// 1/G for a conductance G; a conductance of zero of either sign (a lossless point) is the
// infinite parallel resistance, not minus infinity.
double parallelResistance(double conductance) {
    // The comparison holds for -0.0 too, whose reciprocal would be minus infinity. NaN compares
    // unequal and goes through the division as NaN.
    if (conductance == 0.0) return INFINITY;
    return 1.0 / conductance;
}

// -1/(w v) for a reactance or susceptance v: the series capacitance or parallel inductance it
// stands for. A part of zero of either sign (no reactance at all) is the infinite element.
double reciprocalElement(double omega, double part) {
    if (part == 0.0) return INFINITY;
    // For X = -50 ohms at 1 GHz, omega is about 6.283e9 and the result 3.18e-12 F, which the Cs
    // row scales to 3.18 pF. A positive X gives a negative capacitance, kept as it is.
    return -1.0 / (omega * part);
}

using Point = PointFigures;
using References = FigureReferences;
using enum Figure;
using enum FigureReference;

// The catalogue. Each formula in one line, as the row computes it.
inline constexpr std::array<FigureRow, 25> CATALOGUE = {{
    // 20 log10 |G50|
    {S11Decibel, "", "S11_dB", "dB", "S11", System, FigureReadout::Plain, S11Decibel, "",
     [](Point& p, const References&) { return 20.0 * std::log10(std::abs(p.reflection(50.0))); }},
    // |G50|
    {S11Magnitude, "", "S11_mag", "", "|S11|", System, FigureReadout::Magnitude, S11Magnitude, "",
     [](Point& p, const References&) { return std::abs(p.reflection(50.0)); }},
    // the angle of G50, degrees
    {S11Angle, "", "S11_deg", "deg", "S11 angle", System, FigureReadout::Angle, S11Angle, "",
     [](Point& p, const References&) { return angleDegrees(p.reflection(50.0)); }},
    // |Z|, ohms
    {ZMagnitude, "z", "Z_ohm", "ohm", "|Z|", None, FigureReadout::Plain, ZMagnitude, "|Z|",
     [](Point& p, const References&) { return std::abs(p.impedance()); }},
    // the angle of Z, degrees
    {ZAngle, "", "Z_deg", "deg", "Z angle", None, FigureReadout::Angle, ZAngle, "",
     [](Point& p, const References&) { return angleDegrees(p.impedance()); }},
    // |Y|, millisiemens
    {YMagnitude, "y", "Y_mS", "mS", "|Y|", None, FigureReadout::Plain, YMagnitude, "|Y|",
     [](Point& p, const References&) { return MILLI * std::abs(p.admittance()); }},
    // the angle of Y, degrees
    {YAngle, "", "Y_deg", "deg", "Y angle", None, FigureReadout::Angle, YAngle, "",
     [](Point& p, const References&) { return angleDegrees(p.admittance()); }},
    // R = Re Z, ohms
    {Resistance, "r", "R_ohm", "ohm", "R", None, FigureReadout::PartOf, Reactance, "resistance",
     [](Point& p, const References&) { return p.impedance().real(); }},
    // X = Im Z, ohms
    {Reactance, "x", "X_ohm", "ohm", "X", None, FigureReadout::PartOf, Resistance, "reactance",
     [](Point& p, const References&) { return p.impedance().imag(); }},
    // G = Re Y, millisiemens
    {Conductance, "g", "G_mS", "mS", "G", None, FigureReadout::PartOf, Susceptance, "conductance",
     [](Point& p, const References&) { return MILLI * p.admittance().real(); }},
    // B = Im Y, millisiemens
    {Susceptance, "b", "B_mS", "mS", "B", None, FigureReadout::PartOf, Conductance, "susceptance",
     [](Point& p, const References&) { return MILLI * p.admittance().imag(); }},
    // Rp = 1/G, ohms
    {ParallelR, "rp", "Rp_ohm", "ohm", "Rp", None, FigureReadout::Plain, ParallelR, "parallel R",
     [](Point& p, const References&) { return parallelResistance(p.admittance().real()); }},
    // Cp = B/w, picofarads
    {ParallelC, "cp", "Cp_pF", "pF", "Cp", None, FigureReadout::Plain, ParallelC, "parallel C",
     [](Point& p, const References&) { return PICO * p.admittance().imag() / p.omega(); }},
    // Rs = R, ohms
    {SeriesR, "rs", "Rs_ohm", "ohm", "Rs", None, FigureReadout::PartOf, Reactance, "series R",
     [](Point& p, const References&) { return p.impedance().real(); }},
    // Ls = X/w, nanohenries
    {SeriesL, "ls", "Ls_nH", "nH", "Ls", None, FigureReadout::Plain, SeriesL, "series L",
     [](Point& p, const References&) { return NANO * p.impedance().imag() / p.omega(); }},
    // (1 + |G50|)/(1 - |G50|)
    {Vswr50, "", "VSWR", "", "VSWR", System, FigureReadout::Vswr, Vswr50, "",
     [](Point& p, const References&) { return vswrOfMagnitude(std::abs(p.reflection(50.0))); }},
    // |(Z - Zo)/(Z + Zo)|, Zo the other reference
    {GammaZoMagnitude, "", "Gamma_Zo@_mag", "", "|Gamma|", Other, FigureReadout::Magnitude, GammaZoMagnitude, "",
     [](Point& p, const References& r) { return std::abs(p.reflection(r.other)); }},
    // its angle, degrees
    {GammaZoAngle, "", "Gamma_Zo@_deg", "deg", "Gamma angle", Other, FigureReadout::Angle, GammaZoAngle, "",
     [](Point& p, const References& r) { return angleDegrees(p.reflection(r.other)); }},
    // -20 log10 |G|, against the named reference
    {ReturnLoss, "rl", "RL@_dB", "dB", "RL", Named, FigureReadout::Plain, ReturnLoss, "return loss",
     [](Point& p, const References& r) {
         // |G| = 0.1 gives 20 dB. A perfect match takes the logarithm of zero and gives plus
         // infinity; |G| above 1 gives a negative loss.
         return -20.0 * std::log10(std::abs(p.reflection(r.named)));
     }},
    // -10 log10 (1 - |G|^2), against the named reference
    {MismatchLoss, "ml", "ML@_dB", "dB", "ML", Named, FigureReadout::Plain, MismatchLoss, "mismatch loss",
     [](Point& p, const References& r) {
         const double m = std::abs(p.reflection(r.named));
         // |G| = 0.5 leaves 0.75 of the power, a loss of 1.25 dB. At |G| = 1 the result is
         // infinite, and above 1 the logarithm of a negative number gives NaN.
         return -10.0 * std::log10(1.0 - m * m);
     }},
    // |X| / R
    {Q, "q", "Q", "", "Q", None, FigureReadout::Magnitude, Q, "|X|/R",
     [](Point& p,
        const References&) { return std::fabs(p.impedance().imag()) / p.impedance().real(); }},
    // (1 + |G|)/(1 - |G|), against the named reference
    {Vswr, "vswr", "VSWR@", "", "VSWR", Named, FigureReadout::Vswr, Vswr, "VSWR",
     [](Point& p,
        const References& r) { return vswrOfMagnitude(std::abs(p.reflection(r.named))); }},
    // Cs = -1/(w X), picofarads
    {SeriesC, "cs", "Cs_pF", "pF", "Cs", None, FigureReadout::Plain, SeriesC, "series C",
     [](Point& p,
        const References&) { return PICO * reciprocalElement(p.omega(), p.impedance().imag()); }},
    // Lp = -1/(w B), nanohenries
    {ParallelL, "lp", "Lp_nH", "nH", "Lp", None, FigureReadout::Plain, ParallelL, "parallel L",
     [](Point& p,
        const References&) { return NANO * reciprocalElement(p.omega(), p.admittance().imag()); }},
    // Whole-sweep figures.
    // -d(arg G)/dw over the aperture, nanoseconds, against the named reference
    {GroupDelay, "gd", "GD@_ns", "ns", "GD", Named, FigureReadout::Plain, GroupDelay,
     "group delay", nullptr,
     [](const SweepForm& form, std::span<const SweepPoint> points, size_t begin, size_t end,
        const References& r, std::span<double> values) {
         // Fills one value for each point of [begin, end), while the whole of `points` is passed
         // so that the aperture can reach beyond that range.
         groupDelays(form, points, begin, end, r.named, r.aperture, values);
     }},
}};

// Each row stands at its figure's place, with one formula of its kind.
consteval bool catalogueInOrder() {
    for (size_t i = 0; i < CATALOGUE.size(); ++i) {
        // A row left out of the braces is value-initialised and so carries figure 0, which fails
        // here at any place but the first.
        if (size_t(CATALOGUE[i].figure) != i) return false;
        // Equal answers mean that both formulas are set or neither is. The callers test one
        // pointer and then call the other without a test, so exactly one must be present.
        if ((CATALOGUE[i].formula == nullptr) == (CATALOGUE[i].sweepFormula == nullptr)) {
            return false;
        }
    }
    return true;
}
// Makes a misplaced row a compile error; otherwise figureRow would silently return another
// figure's formula and names.
static_assert(catalogueInOrder());

// The two figures of each notation, by code 1 to 10, in the order of its headings.
inline constexpr std::array<std::array<Figure, 2>, FORMAT_COUNT> NOTATION_FIGURES = {{
    {S11Decibel, S11Angle},
    {S11Magnitude, S11Angle},
    {ZMagnitude, ZAngle},
    {YMagnitude, YAngle},
    {Resistance, Reactance},
    {Conductance, Susceptance},
    {ParallelR, ParallelC},
    {SeriesR, SeriesL},
    {Vswr50, S11Angle},
    {GammaZoMagnitude, GammaZoAngle},
}};

// Ohms as a name part: the shortest digits, "p" for the decimal point ("75", "50p5").
std::string ohmsInName(double ohms) {
    char text[64];
    // Fixed form without a precision writes the fewest digits that read back as the same double,
    // and never an exponent, whose '+' a column name may not hold.
    const auto end = std::to_chars(text, text + sizeof text, ohms, std::chars_format::fixed).ptr;
    std::string part(text, end);
    for (char& c : part) {
        // A column name may hold letters, digits and '_' only, so the point and the minus sign
        // become letters.
        if (c == '.') c = 'p';
        if (c == '-') c = 'm';
    }
    return part;
}

// Ohms as a label writes them: six significant digits, "75", "50.5".
std::string ohmsInLabel(double ohms) {
    char text[NUMBER_TEXT_CAPACITY];
    // writeSignificant's result serves as the length of the text, so no terminator is relied on.
    return std::string(text, writeSignificant(text, ohms, 6));
}

// `pattern` with its '@' replaced by `reference`.
std::string withReference(std::string_view pattern, std::string_view reference) {
    const size_t at = pattern.find('@');
    // Patterns that name no reference come back unchanged, so callers may pass any column. Where
    // there is an '@', an empty reference just removes it: "RL@_dB" becomes "RL_dB".
    if (at == std::string_view::npos) return std::string(pattern);
    return std::string(pattern.substr(0, at)) + std::string(reference) +
           std::string(pattern.substr(at + 1));
}

// Appends `item` to lines of at most `width` characters, each indented by two blanks,
// separated by ", " within a line.
void appendWrapped(std::string& text, size_t& lineLength, const std::string& item, size_t width,
                   bool last) {
    // The comma belongs to the piece, so it counts towards the width and never starts a line.
    const std::string piece = item + (last ? "" : ",");
    // A length above 2 means that the line already holds an item after its indent. Without that
    // test an item wider than `width` would leave a blank, indented line before it; as it is, such
    // an item stands alone on an overlong line. At width 80, a line of 70 takes a piece of 9 (70 +
    // 1 + 9 = 80) but not one of 10.
    if (lineLength > 2 && lineLength + 1 + piece.size() > width) {
        text += "\n";
        lineLength = 0;
    }
    // Zero marks a line not yet begun, either just broken above or the caller's first, so the
    // caller must start `lineLength` at 0 and pass the same variable for each item.
    if (lineLength == 0) {
        text += "  ";
        lineLength = 2;
    } else {
        text += " ";
        ++lineLength;
    }
    text += piece;
    lineLength += piece.size();
}

}  // namespace

// The table has static storage, so the span, and references or pointers to its rows, stay valid
// for the whole run.
std::span<const FigureRow> figureCatalogue() { return CATALOGUE; }

// There is no bounds check: the index is good because the table is checked at compile time to
// follow the order of Figure.
const FigureRow& figureRow(Figure figure) { return CATALOGUE[size_t(figure)]; }

std::array<Figure, 2> notationFigures(Notation notation) {
    // Codes start at 1 and the table at 0: code 10 reads entry 9, the Gamma pair.
    return NOTATION_FIGURES[size_t(codeOf(notation) - 1)];
}

// Nothing is computed here; each quantity is converted when a formula first asks for it.
PointFigures::PointFigures(const SweepForm& form, const SweepPoint& point)
    : form_(form), point_(point) {}

const Complex& PointFigures::impedance() {
    // A flag tells whether the value is there, since infinity and NaN are legitimate results and
    // no number could stand for "not yet computed".
    if (!haveImpedance_) {
        impedance_ = impedanceOf(form_, point_.value);
        haveImpedance_ = true;
    }
    return impedance_;
}

const Complex& PointFigures::admittance() {
    if (!haveAdmittance_) {
        // Taken from the point's stored value, not as the reciprocal of impedance(), so the result
        // does not depend on which quantity was asked for first.
        admittance_ = admittanceOf(form_, point_.value);
        haveAdmittance_ = true;
    }
    return admittance_;
}

const Complex& PointFigures::reflection(double z0) {
    // The reference is compared exactly: callers pass the same double again and again, so a repeat
    // matches bit for bit. A few slots make a linear search enough.
    for (size_t i = 0; i < reflectionCount_; ++i) {
        if (reflections_[i].z0 == z0) return reflections_[i].value;
    }
    // Three references at most are asked of a point: 50 ohms, --zo and the named figures'.
    Reflected& slot =
        reflections_[reflectionCount_ < reflections_.size() ? reflectionCount_++
                                                            : reflections_.size() - 1];
    // Once the slots are full, a further reference overwrites the last one. The value is still
    // right, but a reference returned earlier for that slot then shows the new value, so take what
    // is needed from it before asking for another z0.
    slot = {z0, reflectionOf(form_, point_.value, z0)};
    return slot.value;
}

// At 0 Hz this is 0, and the rows that divide by it (Cp, Ls) give an infinity, or NaN when the
// part is zero as well.
double PointFigures::omega() const { return 2.0 * std::numbers::pi * point_.frequencyHz; }

double PointFigures::value(Figure figure, const FigureReferences& references) {
    const FigureRow& row = figureRow(figure);
    if (row.formula != nullptr) return row.formula(*this, references);
    double alone = NAN;
    // The point is presented as a sweep of length one, so the formula finds no neighbours to take
    // a difference with.
    row.sweepFormula(form_, {&point_, 1}, 0, 1, references, {&alone, 1});
    return alone;
}

bool isWholeSweep(Figure figure) { return figureRow(figure).sweepFormula != nullptr; }

size_t figureAperture(Figure figure, const FigureReferences& references) {
    return isWholeSweep(figure) ? references.aperture : 0;
}

std::vector<double> figureValues(Figure figure, const SweepForm& form,
                                 std::span<const SweepPoint> points,
                                 const FigureReferences& references) {
    std::vector<double> values(points.size());
    const FigureRow& row = figureRow(figure);
    if (row.sweepFormula != nullptr) {
        // One call covers the whole sweep, as each value needs its neighbours; the formula writes
        // straight into `values`, already sized to one entry a point.
        row.sweepFormula(form, points, 0, points.size(), references, values);
        return values;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        // A new object for each point, because the remembered quantities belong to a single point.
        PointFigures point(form, points[i]);
        values[i] = row.formula(point, references);
    }
    return values;
}

double figureValueInSweep(Figure figure, const SweepForm& form, std::span<const SweepPoint> points,
                          const SweepPoint& point, const FigureReferences& references) {
    const FigureRow& row = figureRow(figure);
    // A per-point figure needs no neighbours, so it is computed at `point` itself, which need not
    // be one of `points`.
    if (row.sweepFormula == nullptr) return figureValue(figure, form, point, references);
    const double hertz = point.frequencyHz;
    // The first point not below the frequency, and the one before it.
    const auto above =
        std::lower_bound(points.begin(), points.end(), hertz,
                         [](const SweepPoint& p, double f) { return p.frequencyHz < f; });
    // Refuses a frequency above the last point or below the first; the first point's own frequency
    // is accepted. The end test must come first, since it also covers an empty sweep, where
    // `above` may not be dereferenced. A NaN frequency lands on the first point, differs from it
    // and gives NaN.
    if (above == points.end() || (above == points.begin() && above->frequencyHz != hertz)) {
        return NAN;
    }
    const size_t high = size_t(above - points.begin());
    // On an exact match one point is enough. Otherwise `above` is not the first point, by the test
    // before, so high - 1 exists. Among points of equal frequency the search gives the first.
    const size_t low = above->frequencyHz == hertz ? high : high - 1;
    double values[2];
    // Asks for one or two values only, but passes the whole sweep, so that each is taken with its
    // full aperture.
    row.sweepFormula(form, points, low, high + 1, references, {values, high + 1 - low});
    if (low == high) return values[0];
    // The divisor is above zero, as the low point lies strictly below the frequency and the high
    // one strictly above. Between 100 and 200 MHz, 125 MHz gives 0.25, so values of 2 and 4 ns
    // give 2.5 ns.
    const double fraction =
        (hertz - points[low].frequencyHz) / (points[high].frequencyHz - points[low].frequencyHz);
    return std::lerp(values[0], values[1], fraction);
}

double figureValue(Figure figure, const SweepForm& form, const SweepPoint& point,
                   const FigureReferences& references) {
    // The temporary holds references to `form` and `point`, but it is gone by the end of the
    // statement and the result is a plain double.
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
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new one is not handled.
    return "?";
}

std::string figureColumnName(Figure figure, const FigureReferences& references) {
    const FigureRow& row = figureRow(figure);
    switch (row.reference) {
        case Other:
            // The Other patterns already hold "Zo" before the '@', so only the ohms go in; the
            // Named ones do not, and take "_Zo" with the ohms or nothing.
            return withReference(row.column, ohmsInName(references.other));
        case Named:
            // The named figures say their reference when it is not the usual 50 ohms.
            return withReference(row.column, references.named == DEFAULT_REFERENCE_OHMS
                                                 ? std::string()
                                                 : "_Zo" + ohmsInName(references.named));
        case None:
        case System:
            break;
    }
    // Rows of these two kinds have no '@' in their column, so the pattern is the name.
    return std::string(row.column);
}

std::string_view figureUnit(Figure figure) { return figureRow(figure).unit; }

std::string figureLabel(Figure figure, const FigureReferences& references) {
    const FigureRow& row = figureRow(figure);
    const std::string label(row.label);
    // The reference of these figures is always said, even at 50 ohms, unlike that of the Named
    // ones below.
    if (row.reference == Other) return label + " (Zo " + ohmsInLabel(references.other) + ")";
    if (row.reference == Named && references.named != DEFAULT_REFERENCE_OHMS) {
        return label + " (Zo " + ohmsInLabel(references.named) + ")";
    }
    return label;
}

std::string figureTitle(Figure figure, const FigureReferences& references) {
    const std::string_view unit = figureUnit(figure);
    const std::string label = figureLabel(figure, references);
    return unit.empty() ? label : label + " (" + std::string(unit) + ")";
}

std::string vswrReadout(double magnitude, int digits) {
    // Tested before the ratio is taken, which would be negative: |G| = 2 gives 3 / -1 = -3. NaN
    // fails the test and exactly 1 is not above it, so both go on to the number.
    if (magnitude > 1.0) return "|G| > 1";
    return readoutNumber(vswrOfMagnitude(magnitude), digits);
}

std::string figureReadout(Figure figure, const SweepForm& form, std::span<const SweepPoint> sweep,
                          const SweepPoint& point, const FigureReferences& references, int digits) {
    const FigureRow& row = figureRow(figure);
    PointFigures quantities(form, point);
    // An empty sweep means a point alone, for which a whole-sweep figure has no value.
    const double value = sweep.empty() ? quantities.value(figure, references)
                                       : figureValueInSweep(figure, form, sweep, point, references);
    std::string text;
    if (row.readout == FigureReadout::Vswr) {
        // The figure's reflection is the one its formula takes: 50 ohms or the named reference.
        const double z0 =
            row.reference == FigureReference::Named ? references.named : DEFAULT_REFERENCE_OHMS;
        // Starts again from |G| and not from `value`, because the words for |G| above 1 are chosen
        // by the magnitude.
        text = vswrReadout(std::abs(quantities.reflection(z0)), digits);
    } else {
        // Stays 0 for a plain figure, which has no larger quantity to be judged against.
        double scale = 0.0;
        switch (row.readout) {
            case FigureReadout::Magnitude:
                scale = 1.0;
                break;
            case FigureReadout::Angle:
                // A turn of one radian moves a point by its whole magnitude: an angle is read
                // against a radian as the parts are read against the magnitude.
                scale = 180.0 / std::numbers::pi;
                break;
            case FigureReadout::PartOf:
                // The partner is another row in the same unit, so the two compare directly: with R
                // = 50 and X = 0.00001 ohms, X is read against 50. fmax passes over a NaN when the
                // other part is a number.
                scale = std::fmax(std::fabs(value),
                                  std::fabs(quantities.value(row.partner, references)));
                break;
            case FigureReadout::Plain:
            case FigureReadout::Vswr:
                break;
        }
        text = readoutNumber(shownAgainst(value, scale, digits, SignificantForm::Readout), digits);
    }
    return row.unit.empty() ? text : text + " " + std::string(row.unit);
}

std::optional<Figure> figureOfName(std::string_view name) {
    // The rows reached only by a code have an empty name, so an empty text would otherwise match
    // the first of them.
    if (name.empty()) return std::nullopt;
    for (const FigureRow& row : CATALOGUE) {
        if (equalsIgnoringCase(name, row.name)) return row.figure;
    }
    return std::nullopt;
}

std::optional<std::vector<Figure>> parseFigureList(std::string_view text) {
    std::vector<Figure> figures;
    for (;;) {
        const size_t comma = text.find(',');
        // With no comma left, the count is npos and substr takes the rest of the text.
        const std::string_view item = withoutSpaces(text.substr(0, comma));
        int code = 0;
        const auto result = std::from_chars(item.data(), item.data() + item.size(), code);
        // The number must use up the whole item, so "3x" is not read as code 3 but tried as a
        // name. A number too large for an int goes the same way and is refused there.
        if (!item.empty() && result.ec == std::errc() && result.ptr == item.data() + item.size()) {
            // A whole number that is no notation code ends the parse at once; it is not tried as a
            // name.
            if (!isKnownFormat(code)) return std::nullopt;
            // "3,rl" gives |Z|, its angle and the return loss. Repeats are kept: "1,2" lists the
            // S11 angle twice.
            for (Figure f : notationFigures(notationOf(code))) figures.push_back(f);
        } else if (const std::optional<Figure> named = figureOfName(item)) {
            figures.push_back(*named);
        } else {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        // What follows the comma is always read as an item, so a trailing comma leaves an empty
        // one, which is neither code nor name and refuses the whole list.
        text.remove_prefix(comma + 1);
    }
    return figures;
}

std::string figureNameList() {
    std::string list;
    for (const FigureRow& row : CATALOGUE) {
        // A row without a name cannot be typed, so it is left out here.
        if (row.name.empty()) continue;
        if (!list.empty()) list += ", ";
        list += row.name;
    }
    return list;
}

std::string figureUsageLines(size_t width) {
    std::string text;
    size_t lineLength = 0;
    // The codes, each with its two columns.
    for (int code = 1; code <= FORMAT_COUNT; ++code) {
        // The blank before a single digit lines it up with code 10.
        std::string item = (code < 10 ? " " : "") + std::to_string(code) + " ";
        const auto pair = notationFigures(notationOf(code));
        for (size_t k = 0; k < pair.size(); ++k) {
            const FigureRow& row = figureRow(pair[k]);
            // The placeholder stands where the ohms would: "Gamma_Zo<Zo>_mag".
            item += (k > 0 ? "," : "") + withReference(row.column, "<Zo>");
        }
        if (figureRow(pair[0]).reference == Other) item += " (against --zo)";
        // The 2 is the gap put before each item. An empty line is never broken, so an item too
        // wide for `width` still gets a line of its own.
        if (lineLength > 0 && lineLength + 2 + item.size() > width) {
            text += "\n";
            lineLength = 0;
        }
        text += lineLength == 0 ? "  " : "  ";
        lineLength += 2;
        text += item;
        lineLength += item.size();
    }
    text += "\n";
    // The names, each with what it is and its unit.
    lineLength = 0;
    // Gathered first so that the loop knows which name is last and leaves off its comma, wherever
    // unnamed rows stand in the catalogue.
    std::vector<const FigureRow*> named;
    for (const FigureRow& row : CATALOGUE) {
        if (!row.name.empty()) named.push_back(&row);
    }
    std::string againstZo;
    for (size_t i = 0; i < named.size(); ++i) {
        const FigureRow& row = *named[i];
        std::string item = std::string(row.name) + " (" + std::string(row.help);
        if (!row.unit.empty()) item += ", " + std::string(row.unit);
        item += ")";
        appendWrapped(text, lineLength, item, width, i + 1 == named.size());
        // Collected from the rows themselves, so a new Named figure joins the closing line about
        // --zo without a change here.
        if (row.reference == Named) {
            againstZo += (againstZo.empty() ? "" : ", ") + std::string(row.name);
        }
    }
    text += "\n";
    if (!againstZo.empty()) text += "  " + againstZo + " against --zo (default 50 ohm)\n";
    return text;
}

}  // namespace kelmora
