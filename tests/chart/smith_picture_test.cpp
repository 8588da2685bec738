// The Smith chart as rendered: known impedances land where the mapping of the reflection
// plane puts them, traces in their colours over a dimmer grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/chart.hpp"
#include "chart_pictures.hpp"

namespace kelmora {
namespace {

using testing::colourNear;
using testing::impedanceSweep;
using testing::Picture;
using testing::renderedPicture;

inline constexpr int TOLERANCE = 40;  // colour parts, for antialiased edges

// The reflection coefficient of `z` ohms against 50 ohms, worked out here.
Complex gammaOf(Complex z) { return (z - 50.0) / (z + 50.0); }

// Where `gamma` should be on the picture, given the frame's centre and unit radius.
Point expectedAt(const SmithFrame& frame, Complex gamma) {
    return {frame.centre.x + frame.unitRadius * gamma.real(),
            frame.centre.y - frame.unitRadius * gamma.imag()};
}

// A Smith chart of traces whose places are known: along the r = 1 circle through the centre,
// around the short, around the open (given as admittances), and of negative resistance.
class KnownImpedances : public ::testing::Test {
protected:
    void SetUp() override {
        alongUnitCircle_ = impedanceSweep(
            401, 1e6, 2e6, [](double t) { return Complex(50.0, -100.0 + 200.0 * t); });
        nearShort_ =
            impedanceSweep(101, 1e6, 2e6, [](double t) { return Complex(0.0, -5.0 + 10.0 * t); });
        nearOpen_ = impedanceSweep(101, 1e6, 2e6, [](double t) {
            return Complex(0.0, -0.002 + 0.004 * t);  // siemens
        });
        negative_ =
            impedanceSweep(101, 1e6, 2e6, [](double t) { return Complex(-10.0, -3.0 + 6.0 * t); });
        input_.traces = {{"r1.s1p", {ValueForm::Impedance, 50.0}, alongUnitCircle_},
                         {"short.s1p", {ValueForm::Impedance, 50.0}, nearShort_},
                         {"open.s1p", {ValueForm::Admittance, 50.0}, nearOpen_},
                         {"negative.s1p", {ValueForm::Impedance, 50.0}, negative_}};
        input_.options.kind = ChartKind::Smith;
    }

    std::vector<SweepPoint> alongUnitCircle_, nearShort_, nearOpen_, negative_;
    ChartInput input_;
};

TEST_F(KnownImpedances, LandWhereTheMappingPutsThem) {
    const Drawing drawing = buildPictureChart(input_);
    const Picture picture = renderedPicture(drawing);
    ASSERT_EQ(picture.width, DEFAULT_CHART_WIDTH);
    ASSERT_EQ(picture.height, DEFAULT_CHART_HEIGHT);
    const SmithFrame& frame = drawing.smith;
    // The negative resistance reaches |G| = 60/40 at X = 0: the chart extends to it.
    EXPECT_NEAR(frame.extent, std::abs(gammaOf(Complex(-10.0, 0.0))), 1e-9);

    // The rim (r = 0) at the unit radius, top and bottom, in the frame's colour.
    const Rgb rim = inkRgb({InkRole::Frame, 0});
    EXPECT_TRUE(
        colourNear(picture, frame.centre.x, frame.centre.y - frame.unitRadius, 1, rim, TOLERANCE));
    EXPECT_TRUE(
        colourNear(picture, frame.centre.x, frame.centre.y + frame.unitRadius, 1, rim, TOLERANCE));

    const Rgb first = inkRgb({InkRole::Trace, 0});
    // 50 ohms is the centre.
    EXPECT_TRUE(colourNear(picture, frame.centre.x, frame.centre.y, 1, first, TOLERANCE));
    // The whole sweep lies on the r = 1 circle, point by point.
    for (double x : {-100.0, -60.0, -25.0, -10.0, 10.0, 25.0, 60.0, 100.0}) {
        const Point at = expectedAt(frame, gammaOf(Complex(50.0, x)));
        EXPECT_TRUE(colourNear(picture, at.x, at.y, 1, first, TOLERANCE)) << "X = " << x;
    }
    // The short at the left end of the rim, the open at the right end.
    EXPECT_TRUE(colourNear(picture, frame.centre.x - frame.unitRadius, frame.centre.y, 1,
                           inkRgb({InkRole::Trace, 1}), TOLERANCE));
    EXPECT_TRUE(colourNear(picture, frame.centre.x + frame.unitRadius, frame.centre.y, 1,
                           inkRgb({InkRole::Trace, 2}), TOLERANCE));
    // -10 ohms lies outside the rim, on the real axis at G = -60/40.
    const Point negative = expectedAt(frame, gammaOf(Complex(-10.0, 0.0)));
    EXPECT_LT(negative.x, frame.centre.x - 1.4 * frame.unitRadius);
    EXPECT_TRUE(
        colourNear(picture, negative.x, negative.y, 1, inkRgb({InkRole::Trace, 3}), TOLERANCE));
}

TEST_F(KnownImpedances, GridIsDimmerThanTheTraces) {
    input_.traces.resize(1);
    const Drawing drawing = buildPictureChart(input_);
    const Picture picture = renderedPicture(drawing);
    // A point of the r = 2 circle where no reactance arc and no trace passes.
    const Point onCircle = expectedAt(drawing.smith, gammaOf(Complex(100.0, 35.0)));
    const Rgb grid = inkRgb({InkRole::Grid, 0});
    EXPECT_TRUE(colourNear(picture, onCircle.x, onCircle.y, 1, grid, 20));
    // Lighter than any trace colour: a grid line reads dimmer on the white ground.
    const auto lightness = [](Rgb c) { return c.red + c.green + c.blue; };
    for (uint8_t t = 0; t < TRACE_COLOURS; ++t) {
        EXPECT_GT(lightness(grid), lightness(inkRgb({InkRole::Trace, t}))) << int(t);
    }
    // Nothing of the admittance grid unless asked for: the g = 1 circle passes the mirror
    // image of a point of the r = 1 circle.
    const Complex mirrored = -gammaOf(Complex(50.0, 30.0));
    const Point onConductance = expectedAt(drawing.smith, mirrored);
    const Rgb admittance = inkRgb({InkRole::AdmittanceGrid, 0});
    EXPECT_FALSE(colourNear(picture, onConductance.x, onConductance.y, 1, admittance, 12));
    input_.options.admittanceGrid = true;
    const Drawing withAdmittance = buildPictureChart(input_);
    const Picture shown = renderedPicture(withAdmittance);
    const Point there = expectedAt(withAdmittance.smith, mirrored);
    EXPECT_TRUE(colourNear(shown, there.x, there.y, 1, admittance, 20));
}

TEST_F(KnownImpedances, MarkersAndVswrCirclesAreDrawnWhereTheyBelong) {
    input_.traces.resize(1);
    const SweepPoint marked{1.5e6, Complex(20.0, 30.0)};  // off the trace, above the axis
    input_.markers.push_back({MarkerKind::Resonance, 0, marked, "series"});
    input_.vswrLimits = {3.0};
    const Drawing drawing = buildPictureChart(input_);
    const Picture picture = renderedPicture(drawing);
    const Point mark = expectedAt(drawing.smith, gammaOf(marked.value));
    EXPECT_TRUE(colourNear(picture, mark.x, mark.y, 1, inkRgb({InkRole::Marker, 0}), TOLERANCE));
    // The VSWR 3 circle has |G| = 0.5; straight down from the centre nothing else is there.
    const double radius = 0.5 * drawing.smith.unitRadius;
    const Rgb limit = inkRgb({InkRole::Limit, 0});
    int limitPixels = 0;
    for (int k = 0; k < 24; ++k) {
        const double angle = 1.2 + 0.03 * k;  // below the real axis, right of the r = 1 circle
        limitPixels +=
            colourNear(picture, drawing.smith.centre.x + radius * std::cos(angle),
                       drawing.smith.centre.y + radius * std::sin(angle), 1, limit, TOLERANCE);
    }
    EXPECT_GT(limitPixels, 8);  // dashed: more than a third of the way is drawn
}

}  // namespace
}  // namespace kelmora
