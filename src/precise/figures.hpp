// The figures the file tools write, check, report and plot, in one catalogue: a row per
// figure with its name as typed, its column name, its unit, its chart label, the reference it
// is taken against and its formula. Parsing the figures of --to, --plot and --check, the CSV
// columns, the chart labels and the usage lines all read the catalogue, so that a new
// per-point figure is one row and its formula.
//
// Per-point figures are computed from one point alone, in double precision and with no
// clean-up: IEEE infinities and NaNs where the formula gives them. Each row's formula reads
// the quantities a point shares (its impedance, its admittance, its reflection against a
// reference), which PointFigures computes once per point however many figures are asked.
//
// Whole-sweep figures need the points around a point as well: group delay, a difference of
// phases between the points `aperture` places either side (--aperture). They are rows of the
// same catalogue, named, columned and labelled as the others, whose formula (sweepFormula)
// gives the values of a run of points from the points that run holds around them, fewer at
// the ends of a sweep (one-sided there). A tool that reads its input once hands them on in
// batches that carry the aperture's points before and after their own as context: the row
// pipeline's batches overlap by the aperture and write the rows of their own points only;
// SweepBatches (sweep_figures.hpp) does the same for the checks and the rows at asked
// frequencies. A whole-sweep formula must give the same bits for a point however the sweep
// was cut (gd's sums are exact), so that the rows do not depend on the batches. The tools
// that hold a sweep whole (the charts) take the values of all its points at once
// (figureValues). A point alone has no whole-sweep value (NaN). The time domain needs every
// point at once; it is a tool of its own, not a figure.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/notations.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// One quantity of a point: a row of FIGURE_CATALOGUE, in its order.
enum class Figure : uint8_t {
    S11Decibel,
    S11Magnitude,
    S11Angle,
    ZMagnitude,
    ZAngle,
    YMagnitude,
    YAngle,
    Resistance,
    Reactance,
    Conductance,
    Susceptance,
    ParallelR,
    ParallelC,
    SeriesR,
    SeriesL,
    Vswr50,
    GammaZoMagnitude,
    GammaZoAngle,
    ReturnLoss,
    MismatchLoss,
    Q,
    Vswr,
    SeriesC,
    ParallelL,
    GroupDelay,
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

// What a figure is taken against: the references, and the aperture of a whole-sweep figure.
struct FigureReferences {
    double other = 0.0;                     // Zo of code 10 (--zo); 0 when not given
    double named = DEFAULT_REFERENCE_OHMS;  // of rl, ml, vswr, gd (and the report): --zo or 50
    size_t aperture = 1;                    // the points on each side gd takes (--aperture)
};

// Which reference a figure is taken against.
enum class FigureReference : uint8_t {
    None,    // an impedance or admittance quantity: no reference
    System,  // 50 ohms always (the notations 1, 2 and 9)
    Other,   // the other reference of notation 10 (--zo, which it needs)
    Named,   // the analysis reference: --zo, or 50 ohms
};

// How a person reads a figure's value: what a part too small to show is read against, and
// the words that stand for a value the formula gives but no one should read.
enum class FigureReadout : uint8_t {
    Plain,      // as it is
    Magnitude,  // |G|, and Q (|X|/R, the tangent of the angle): against a scale of 1 (a
                // matched point reads 0.000)
    Angle,      // degrees: against a radian (57.3), as a part against its magnitude
    PartOf,     // a part of a complex quantity: against the larger of it and its partner
    Vswr,       // a VSWR: "|G| > 1" where |G| is above 1 (the formula's ratio is negative)
};

// The quantities of one point that the figures share, each computed once, however many
// figures are asked of it.
class PointFigures {
public:
    // Keeps references to `form` and `point`, which must outlive it.
    PointFigures(const SweepForm& form, const SweepPoint& point);
    // The value of `figure` at this point, by its catalogue row's formula (a whole-sweep
    // figure of this point alone: NaN).
    double value(Figure figure, const FigureReferences& references);

    // The impedance in ohms, the admittance in siemens, the reflection against z0 ohms.
    const Complex& impedance();
    const Complex& admittance();
    const Complex& reflection(double z0);
    // 2 pi f, radians per second.
    double omega() const;

private:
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

// One row of the catalogue.
struct FigureRow {
    Figure figure;
    // The name --to, --plot and --check take (any case); "" for a figure reached only through
    // its notation's code.
    std::string_view name;
    // The CSV column: letters, digits and '_' only. An '@' stands for the reference: for a
    // Named figure "_Zo75" against 75 ohms and nothing against 50; for the Other figures the
    // ohms of --zo ("75", "50p5").
    std::string_view column;
    std::string_view unit;   // as an axis writes it: "dB", "ohm", "pF"; "" for ratios
    std::string_view label;  // the chart's short name: "RL", "|Z|", "Cs"
    FigureReference reference;
    FigureReadout readout;  // how a person reads it
    Figure partner;         // the other part of the complex quantity of a PartOf figure
    std::string_view help;  // what the usage says of a named figure: "return loss dB"
    // The formula of a per-point figure, from the quantities of one point; nullptr for a
    // whole-sweep figure.
    double (*formula)(PointFigures& point, const FigureReferences& references);
    // The formula of a whole-sweep figure: its values at points[begin, end) into `values`,
    // each from the points within the aperture that `points` holds; nullptr for a per-point
    // figure.
    void (*sweepFormula)(const SweepForm& form, std::span<const SweepPoint> points, size_t begin,
                         size_t end, const FigureReferences& references,
                         std::span<double> values) = nullptr;
};

// Every per-point figure, in the order of Figure.
std::span<const FigureRow> figureCatalogue();

// The row of a figure.
const FigureRow& figureRow(Figure figure);

// The two figures of a notation (1 to 10), in the order of its headings.
std::array<Figure, 2> notationFigures(Notation notation);

// The value of `figure` at a point of a sweep of `form`, by its formula (a whole-sweep
// figure of the point alone: NaN).
double figureValue(Figure figure, const SweepForm& form, const SweepPoint& point,
                   const FigureReferences& references);

// The column name of a figure against `references` ("S11_dB", "Gamma_Zo75_mag", "RL_dB",
// "RL_Zo75_dB", "VSWR_Zo75").
std::string figureColumnName(Figure figure, const FigureReferences& references);

// The unit of a figure as a chart's axis writes it ("dB", "ohm", "pF", "" for ratios).
std::string_view figureUnit(Figure figure);

// The short name of a figure for a legend or an axis ("R", "|Z|", "RL"), saying the
// reference where it is not 50 ohms ("VSWR (Zo 75)") and always for notation 10's pair.
std::string figureLabel(Figure figure, const FigureReferences& references);

// The label with its unit, as an axis title writes it: "R (ohm)", "VSWR".
std::string figureTitle(Figure figure, const FigureReferences& references);

// Whether a figure is taken from the points around a point as well as the point.
bool isWholeSweep(Figure figure);

// The points on each side of a point that `figure` takes: 0 for a per-point figure.
size_t figureAperture(Figure figure, const FigureReferences& references);

// The values of `figure` at every point of a sweep held whole.
std::vector<double> figureValues(Figure figure, const SweepForm& form,
                                 std::span<const SweepPoint> points,
                                 const FigureReferences& references);

// The value of `figure` at `point` of a sweep held whole (`points`, frequencies
// non-decreasing): a per-point figure by its formula at `point`; a whole-sweep figure
// interpolated linearly in frequency between its values at the sweep's points around `point`
// (the value of the point at its own frequency; NaN outside the sweep).
double figureValueInSweep(Figure figure, const SweepForm& form, std::span<const SweepPoint> points,
                          const SweepPoint& point, const FigureReferences& references);

// The words a person reads for a VSWR of |G| = `magnitude`: "|G| > 1" above 1, "inf" at 1,
// "nan" for NaN, else the ratio with `digits` significant digits in the readout form.
std::string vswrReadout(double magnitude, int digits);

// The value of `figure` at `point` of a sweep held whole (`sweep`, as figureValueInSweep
// takes it; empty for a point alone) as a person reads it beside a chart: `digits`
// significant digits in the readout form, a part too small to show against its scale
// (FigureReadout) written as zero, a VSWR of |G| above 1 as "|G| > 1"; with its unit.
std::string figureReadout(Figure figure, const SweepForm& form, std::span<const SweepPoint> sweep,
                          const SweepPoint& point, const FigureReferences& references, int digits);

// The figure of one name (as the catalogue names them), any case.
std::optional<Figure> figureOfName(std::string_view name);

// Reads a list of figures as --to, --plot and the checks give them: notation codes 1 to 10
// (each its two figures) and the catalogue's names, separated by commas, in the order given.
// Returns nothing when an item is neither.
std::optional<std::vector<Figure>> parseFigureList(std::string_view text);

// The names of the catalogue in its order, separated by ", " ("rl, ml, q, vswr, ...").
std::string figureNameList();

// The usage's lines of the figures: each notation code with its two columns, then each name
// with what it is, wrapped within `width` characters, each line indented by two blanks.
std::string figureUsageLines(size_t width);

}  // namespace kelmora
