// The precise engine: every figure of a point in any form against its formula worked out
// here in double precision, the values without a finite result, and the names of figures.
#include "precise/figures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "precise/notation_values.hpp"

namespace kelmora {
namespace {

using Z = std::complex<double>;
constexpr double PI = std::numbers::pi;

double degrees(Z value) {
    const double d = std::atan2(value.imag(), value.real()) * 180.0 / PI;
    return d == -180.0 ? 180.0 : d;
}

// The figures of an impedance z at f hertz, with Zo (code 10) and the named reference.
double expected(Figure figure, Z z, double f, double zo, double named) {
    const Z y = 1.0 / z;
    const Z g50 = (z - 50.0) / (z + 50.0);
    const Z gzo = (z - zo) / (z + zo);
    const Z gn = (z - named) / (z + named);
    const double w = 2.0 * PI * f;
    switch (figure) {
        case Figure::S11Decibel:
            return 20.0 * std::log10(std::abs(g50));
        case Figure::S11Magnitude:
            return std::abs(g50);
        case Figure::S11Angle:
            return degrees(g50);
        case Figure::ZMagnitude:
            return std::abs(z);
        case Figure::ZAngle:
            return degrees(z);
        case Figure::YMagnitude:
            return 1000.0 * std::abs(y);
        case Figure::YAngle:
            return degrees(y);
        case Figure::Resistance:
        case Figure::SeriesR:
            return z.real();
        case Figure::Reactance:
            return z.imag();
        case Figure::Conductance:
            return 1000.0 * y.real();
        case Figure::Susceptance:
            return 1000.0 * y.imag();
        case Figure::ParallelR:
            return z.real() == 0 ? INFINITY : std::norm(z) / z.real();
        case Figure::ParallelC:
            return y.imag() / w * 1e12;
        case Figure::SeriesL:
            return z.imag() / w * 1e9;
        case Figure::Vswr50:
            return (1 + std::abs(g50)) / (1 - std::abs(g50));
        case Figure::GammaZoMagnitude:
            return std::abs(gzo);
        case Figure::GammaZoAngle:
            return degrees(gzo);
        case Figure::ReturnLoss:
            return -20.0 * std::log10(std::abs(gn));
        case Figure::MismatchLoss:
            return -10.0 * std::log10(1.0 - std::norm(gn));
        case Figure::Q:
            return std::fabs(z.imag()) / z.real();
        case Figure::Vswr:
            return (1 + std::abs(gn)) / (1 - std::abs(gn));
        case Figure::SeriesC:
            return z.imag() == 0 ? INFINITY : -1.0 / (w * z.imag()) * 1e12;
        case Figure::ParallelL:
            return y.imag() == 0 ? INFINITY : -1.0 / (w * y.imag()) * 1e9;
        case Figure::GroupDelay:
            break;  // of a sweep, not a point (sweep_figures_test.cpp)
    }
    return NAN;
}

inline constexpr Figure EVERY_FIGURE[] = {
    Figure::S11Decibel,  Figure::S11Magnitude,     Figure::S11Angle,
    Figure::ZMagnitude,  Figure::ZAngle,           Figure::YMagnitude,
    Figure::YAngle,      Figure::Resistance,       Figure::Reactance,
    Figure::Conductance, Figure::Susceptance,      Figure::ParallelR,
    Figure::ParallelC,   Figure::SeriesR,          Figure::SeriesL,
    Figure::Vswr50,      Figure::GammaZoMagnitude, Figure::GammaZoAngle,
    Figure::ReturnLoss,  Figure::MismatchLoss,     Figure::Q,
    Figure::Vswr,        Figure::SeriesC,          Figure::ParallelL,
};

// Each impedance given in every form the engine holds, every figure against its formula.
TEST(Figures, EveryFigureOfEveryFormAgainstItsFormula) {
    const Z impedances[] = {{50, 0},    {30, 40},  {12.5, -230}, {2400, -3.75}, {0.1, 25},
                            {-60, 165}, {-10, -5}, {75, 1e-3},   {1e5, -3e4}};
    const double zo = 75.0;
    const double named = 35.0;
    const double f = 7.1e6;
    for (const Z z : impedances) {
        struct Held {
            SweepForm form;
            Z value;
        };
        const Held forms[] = {
            {{ValueForm::Impedance, 50.0}, z},
            {{ValueForm::Admittance, 50.0}, 1.0 / z},
            {{ValueForm::Reflection, 50.0}, (z - 50.0) / (z + 50.0)},
            {{ValueForm::Reflection, 110.0}, (z - 110.0) / (z + 110.0)},
        };
        for (const Held& held : forms) {
            for (Figure figure : EVERY_FIGURE) {
                SCOPED_TRACE(::testing::Message()
                             << "Z " << z << ", form " << int(held.form.form) << " R "
                             << held.form.reference << ", figure " << int(figure));
                const double want = expected(figure, z, f, zo, named);
                const double got =
                    figureValue(figure, held.form, {f, held.value}, FigureReferences{zo, named});
                if (std::isnan(want)) {
                    EXPECT_TRUE(std::isnan(got)) << got;
                    continue;
                }
                if (std::isinf(want)) {
                    EXPECT_EQ(got, want);
                    continue;
                }
                // Angles near 180 may come out on either side of the cut: compare them modulo
                // a turn.
                double difference = got - want;
                if (figure == Figure::S11Angle || figure == Figure::ZAngle ||
                    figure == Figure::YAngle || figure == Figure::GammaZoAngle) {
                    difference = std::remainder(difference, 360.0);
                }
                // A reflection near the rim makes Z sensitive: compare on the scale of what
                // the value is computed from.
                const double scale = std::fabs(want) + 1e-9 * (std::abs(z) + 50.0) + 1e-12;
                EXPECT_LE(std::fabs(difference), 1e-9 * scale) << got << " against " << want;
            }
        }
    }
}

TEST(Figures, TheRowsOfTheExamples) {
    // |G| = 1.2 at 30 degrees: R = -60.85, X = 165.96, +1.58 dB.
    const SweepForm s50{ValueForm::Reflection, 50.0};
    const SweepPoint active{100e6, std::polar(1.2, 30.0 * PI / 180.0)};
    EXPECT_NEAR(figureValue(Figure::Resistance, s50, active, {}), -60.85, 0.005);
    EXPECT_NEAR(figureValue(Figure::Reactance, s50, active, {}), 165.96, 0.005);
    EXPECT_NEAR(figureValue(Figure::S11Decibel, s50, active, {}), 1.58, 0.005);
    EXPECT_NEAR(figureValue(Figure::S11Angle, s50, active, {}), 30.0, 1e-12);
    // A negative VSWR, as the formula gives it: (1 + 1.2)/(1 - 1.2) = -11.
    EXPECT_NEAR(figureValue(Figure::Vswr50, s50, active, {}), -11.0, 1e-12);
    // |S| = 1 at 0.01 degrees: j 50 cot(0.005 degrees), about j573 kilohms.
    const SweepPoint rim{1e6, std::polar(1.0, 0.01 * PI / 180.0)};
    EXPECT_NEAR(figureValue(Figure::Reactance, s50, rim, {}), 572957.8, 0.1);
    // Angles within (-180, 180]: the short circuit's reflection is at 180, not -180.
    const SweepForm z{ValueForm::Impedance, 50.0};
    EXPECT_EQ(figureValue(Figure::S11Angle, z, {1e6, {0.0, -0.0}}, {}), 180.0);
    EXPECT_EQ(figureValue(Figure::S11Angle, z, {1e6, {0.0, 0.0}}, {}), 180.0);
    EXPECT_NEAR(figureValue(Figure::ZAngle, z, {1e6, {-10.0, -5.0}}, {}), -153.43494882, 1e-8);
}

TEST(Figures, ValuesWithoutAFiniteResult) {
    const SweepForm s50{ValueForm::Reflection, 50.0};
    const SweepForm impedance{ValueForm::Impedance, 50.0};
    const SweepPoint open{1e9, {1.0, 0.0}};
    const SweepPoint match{1e9, {0.0, 0.0}};
    EXPECT_EQ(figureValue(Figure::Resistance, s50, open, {}), INFINITY);
    EXPECT_TRUE(std::isnan(figureValue(Figure::Reactance, s50, open, {})));
    EXPECT_EQ(figureValue(Figure::Conductance, s50, open, {}), 0.0);
    EXPECT_EQ(figureValue(Figure::ParallelR, s50, open, {}), INFINITY);
    EXPECT_EQ(figureValue(Figure::ParallelC, s50, open, {}), 0.0);
    EXPECT_EQ(figureValue(Figure::Vswr50, s50, open, {}), INFINITY);
    EXPECT_EQ(figureValue(Figure::S11Decibel, s50, match, {}), -INFINITY);
    EXPECT_EQ(figureValue(Figure::ReturnLoss, s50, match, {}), INFINITY);
    EXPECT_EQ(figureValue(Figure::Q, impedance, {1e6, {0.0, 10.0}}, {}), INFINITY);
    EXPECT_EQ(figureValue(Figure::SeriesL, impedance, {0.0, {10.0, 10.0}}, {}), INFINITY);
    EXPECT_TRUE(std::isnan(figureValue(Figure::SeriesL, impedance, {0.0, {10.0, 0.0}}, {})));
    // Above |G| = 1 the mismatch loss has no value.
    EXPECT_TRUE(std::isnan(figureValue(Figure::MismatchLoss, impedance, {1e6, {-10.0, 0.0}}, {})));
    // A lossless point's parallel resistance is infinite whatever the sign of its zero.
    EXPECT_EQ(figureValue(Figure::ParallelR, impedance, {1e6, {-0.0, 10.0}}, {}), INFINITY);
}

TEST(Figures, ListsOfCodesAndNames) {
    struct Case {
        const char* text;
        std::vector<Figure> figures;
    };
    const Case cases[] = {
        {"5", {Figure::Resistance, Figure::Reactance}},
        {"5,rl,q", {Figure::Resistance, Figure::Reactance, Figure::ReturnLoss, Figure::Q}},
        {"VSWR, Cs ,lp", {Figure::Vswr, Figure::SeriesC, Figure::ParallelL}},
        {"10,9",
         {Figure::GammaZoMagnitude, Figure::GammaZoAngle, Figure::Vswr50, Figure::S11Angle}},
        {"r,x,g,b,rp,cp,rs,ls,z,y,ml",
         {Figure::Resistance, Figure::Reactance, Figure::Conductance, Figure::Susceptance,
          Figure::ParallelR, Figure::ParallelC, Figure::SeriesR, Figure::SeriesL,
          Figure::ZMagnitude, Figure::YMagnitude, Figure::MismatchLoss}},
    };
    for (const Case& c : cases) {
        const auto figures = parseFigureList(c.text);
        ASSERT_TRUE(figures.has_value()) << c.text;
        EXPECT_EQ(*figures, c.figures) << c.text;
    }
    for (const char* refused : {"", "0", "11", "5,", ",5", "rl,,q", "s11", "5.0", "+5", "r x"}) {
        EXPECT_FALSE(parseFigureList(refused).has_value()) << refused;
    }
}

TEST(Figures, TitlesNameUnitAndAnyReferenceOtherThanFifty) {
    const FigureReferences usual;
    const FigureReferences seventyFive{75.0, 75.0};
    EXPECT_EQ(figureTitle(Figure::Resistance, usual), "R (ohm)");
    EXPECT_EQ(figureTitle(Figure::Vswr, usual), "VSWR");
    EXPECT_EQ(figureTitle(Figure::Vswr50, seventyFive), "VSWR");
    EXPECT_EQ(figureTitle(Figure::Vswr, seventyFive), "VSWR (Zo 75)");
    EXPECT_EQ(figureTitle(Figure::ReturnLoss, seventyFive), "RL (Zo 75) (dB)");
    EXPECT_EQ(figureTitle(Figure::GammaZoMagnitude, seventyFive), "|Gamma| (Zo 75)");
    EXPECT_EQ(figureTitle(Figure::GammaZoAngle, FigureReferences{50.5, 50.0}),
              "Gamma angle (Zo 50.5) (deg)");
    EXPECT_EQ(figureTitle(Figure::ParallelC, usual), "Cp (pF)");
}

// What a person reads of a figure: no rounding error as a value, no negative VSWR.
TEST(Figures, ReadoutsForPeople) {
    const SweepForm z{ValueForm::Impedance, 50.0};
    struct Case {
        Figure figure;
        Z impedance;
        const char* text;
    };
    const Case cases[] = {
        {Figure::Reactance, {50.0, 6.123e-15}, "0.000 ohm"},
        {Figure::Reactance, {50.0, 0.006}, "0.006000 ohm"},
        {Figure::SeriesR, {6.123e-15, -50.0}, "0.000 ohm"},
        {Figure::Susceptance, {50.0, 6.123e-15}, "0.000 mS"},
        {Figure::S11Magnitude, {50.0, 6.123e-15}, "0.000"},
        {Figure::S11Angle, {25.0, 0.0}, "180.0 deg"},
        {Figure::ZAngle, {50.0, 6.123e-15}, "0.000 deg"},
        {Figure::ZAngle, {50.0, 0.006}, "0.006875 deg"},
        {Figure::Vswr, {25.0, 0.0}, "2.000"},
        {Figure::Vswr50, {-20.0, 5.0}, "|G| > 1"},
        {Figure::Vswr, {0.0, 30.0}, "inf"},
        {Figure::Q, {50.0, 6.123e-15}, "0.000"},
        {Figure::Q, {50.0, 25.0}, "0.5000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(figureReadout(c.figure, z, {}, {7.1e6, c.impedance}, {}, 4), c.text)
            << figureRow(c.figure).column << " " << c.impedance;
    }
    EXPECT_EQ(vswrReadout(1.5, 4), "|G| > 1");
    EXPECT_EQ(vswrReadout(1.0 / 3.0, 4), "2.000");
    EXPECT_EQ(vswrReadout(NAN, 4), "nan");
}

// The catalogue is what the tools read: every row is named, columned and labelled once, and
// every name it gives is read back to its own figure.
TEST(Figures, CatalogueRowsAreWholeAndDistinct) {
    std::set<std::string> names;
    std::set<std::string> columns;
    // Against 75 ohms the named figures are told from those of the notations by their names.
    const FigureReferences references{75.0, 75.0};
    for (const FigureRow& row : figureCatalogue()) {
        EXPECT_FALSE(row.label.empty()) << row.column;
        // One formula: of a point, or of the points around it.
        EXPECT_NE(row.formula == nullptr, row.sweepFormula == nullptr) << row.column;
        const std::string column = figureColumnName(row.figure, references);
        EXPECT_EQ(column.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"),
                  std::string::npos)
            << column;
        // S11_deg is the second figure of codes 1, 2 and 9 alike: one row, one column.
        EXPECT_TRUE(columns.insert(column).second) << column;
        if (row.name.empty()) continue;
        EXPECT_FALSE(row.help.empty()) << row.name;
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
        EXPECT_EQ(figureOfName(row.name), row.figure) << row.name;
        EXPECT_EQ(
            figureUsageLines(79).find(" " + std::string(row.name) + " ("),
            figureUsageLines(79).find(" " + std::string(row.name) + " (" + std::string(row.help)))
            << row.name;
    }
    // Every notation's pair is in the catalogue, and a name is never a code.
    for (int code = 1; code <= FORMAT_COUNT; ++code) {
        for (Figure figure : notationFigures(notationOf(code))) {
            EXPECT_EQ(figureRow(figure).figure, figure);
        }
        EXPECT_FALSE(figureOfName(std::to_string(code)).has_value());
    }
    for (const std::string& line : {figureUsageLines(79)}) {
        size_t start = 0;
        while (start < line.size()) {
            const size_t end = line.find('\n', start);
            EXPECT_LE(end - start, 79u) << line.substr(start, end - start);
            start = end + 1;
        }
    }
}

// A pair typed in any notation, read by the precise engine, is the impedance it describes.
TEST(NotationValues, EveryNotationGivesTheImpedanceItDescribes) {
    const double f = 2e9;
    const double w = 2.0 * PI * f;
    const double zo = 75.0;
    const Z z(30.0, 40.0);
    const Z g50 = (z - 50.0) / (z + 50.0);
    const Z gzo = (z - zo) / (z + zo);
    const Z y = 1.0 / z;
    struct Case {
        Notation notation;
        double value1;
        double value2;
    };
    const double toDegrees = 180.0 / PI;
    const Case cases[] = {
        {Notation::S11Decibel, 20.0 * std::log10(std::abs(g50)), std::arg(g50) * toDegrees},
        {Notation::S11Magnitude, std::abs(g50), std::arg(g50) * toDegrees},
        {Notation::ImpedancePolar, std::abs(z), std::arg(z) * toDegrees},
        {Notation::AdmittancePolar, 1000.0 * std::abs(y), std::arg(y) * toDegrees},
        {Notation::ResistanceReactance, 30.0, 40.0},
        {Notation::ConductanceSusceptance, 1000.0 * y.real(), 1000.0 * y.imag()},
        {Notation::ParallelRC, 1.0 / y.real(), y.imag() / w * 1e12},
        {Notation::SeriesRL, 30.0, 40.0 / w * 1e9},
        {Notation::VswrAngle, (1 + std::abs(g50)) / (1 - std::abs(g50)), std::arg(g50) * toDegrees},
        {Notation::OtherReference, std::abs(gzo), std::arg(gzo) * toDegrees},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(codeOf(c.notation));
        const FormedValue v = valueOfNotation(c.notation, c.value1, c.value2, f, zo);
        const Z back = impedanceOf(v.form, v.value);
        EXPECT_LE(std::abs(back - z), 1e-12 * std::abs(z));
    }
    // A negative magnitude is the magnitude at the opposite angle.
    const FormedValue negative = valueOfNotation(Notation::S11Magnitude, -0.5, 0.0, f, zo);
    EXPECT_NEAR(std::abs(negative.value - Z(-0.5, 0.0)), 0.0, 1e-15);
}

}  // namespace
}  // namespace kelmora
