// Group delay against physics and against an unwrapped phase worked out here, the same bits
// however the sweep is cut into batches, and a whole-sweep figure between points.
#include "precise/sweep_figures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "precise/figures.hpp"

namespace kelmora {
namespace {

using Z = std::complex<double>;
constexpr double PI = std::numbers::pi;

// A sweep of `count` points from `startHz` in steps of `stepHz`, each G of `reflection(f)`.
template <typename Reflection>
std::vector<SweepPoint> sweepOf(double startHz, double stepHz, size_t count,
                                Reflection reflection) {
    std::vector<SweepPoint> points;
    for (size_t k = 0; k < count; ++k) {
        const double f = startHz + double(k) * stepHz;
        points.push_back({f, reflection(f)});
    }
    return points;
}

// The group delay in ns of a sweep of reflections by the unwrapped phase: each phase brought
// within half a turn of the one before, then the difference across the aperture.
std::vector<double> unwrappedGroupDelays(const std::vector<SweepPoint>& points, size_t aperture) {
    std::vector<double> phase;
    for (const SweepPoint& p : points) {
        double angle = std::atan2(p.value.imag(), p.value.real());
        if (!phase.empty()) {
            while (angle - phase.back() > PI) angle -= 2.0 * PI;
            while (angle - phase.back() < -PI) angle += 2.0 * PI;
        }
        phase.push_back(angle);
    }
    std::vector<double> delays;
    for (size_t k = 0; k < points.size(); ++k) {
        const size_t low = k >= aperture ? k - aperture : 0;
        const size_t high = std::min(points.size() - 1, k + aperture);
        delays.push_back(-(phase[high] - phase[low]) /
                         (2.0 * PI * (points[high].frequencyHz - points[low].frequencyHz)) * 1e9);
    }
    return delays;
}

const SweepForm REFLECTION{ValueForm::Reflection, 50.0};

// A lossless line of one-way delay T ended in an open or a short delays the reflection by 2T
// at every point, the ends included, whatever the aperture and however far the phase turns
// between neighbours (up to just under half a turn).
TEST(GroupDelay, LosslessLineEndedInOpenOrShortIsTwiceItsDelayEverywhere) {
    struct Case {
        double delaySeconds;
        double stepHz;
        double end;  // the reflection of the end: 1 open, -1 short
    };
    const Case cases[] = {{5e-9, 1e6, 1.0}, {5e-9, 1e6, -1.0}, {0.225e-6, 1e6, 1.0}};
    for (const Case& c : cases) {
        for (size_t aperture : {1u, 3u, 40u}) {
            SCOPED_TRACE(::testing::Message()
                         << "T " << c.delaySeconds << " end " << c.end << " aperture " << aperture);
            const auto line = [&](double f) {
                return c.end * std::exp(Z(0.0, -2.0 * PI * f * 2.0 * c.delaySeconds));
            };
            const std::vector<SweepPoint> points = sweepOf(3e6, c.stepHz, 101, line);
            // The same line as an impedance: j 50 tan(wT) for the short, -j 50 cot(wT) open.
            std::vector<SweepPoint> impedances;
            for (const SweepPoint& p : points) {
                impedances.push_back({p.frequencyHz, 50.0 * (1.0 + p.value) / (1.0 - p.value)});
            }
            FigureReferences references;
            references.aperture = aperture;
            for (const auto& [form, sweep] :
                 {std::pair{REFLECTION, points},
                  std::pair{SweepForm{ValueForm::Impedance, 50.0}, impedances}}) {
                const std::vector<double> delays =
                    figureValues(Figure::GroupDelay, form, sweep, references);
                for (double delay : delays) {
                    EXPECT_NEAR(delay, 2.0 * c.delaySeconds * 1e9, 1e-9 * c.delaySeconds * 1e9);
                }
            }
        }
    }
}

// A resonator's group delay varies along the sweep: each point's value is the unwrapped
// phase's difference across the aperture, one-sided at the ends, against another reference
// as the named figures are.
TEST(GroupDelay, EveryPointAgainstTheUnwrappedPhase) {
    // A series RLC of 2 ohms, 1 uH, resonant at 7 MHz, behind 3 m of 75-ohm line.
    const auto z = [](double f) {
        const double w = 2.0 * PI * f;
        const double c = 1.0 / (std::pow(2.0 * PI * 7e6, 2) * 1e-6);
        const Z load(2.0, w * 1e-6 - 1.0 / (w * c));
        const double t = std::tan(w * 3.0 / (0.66 * 299792458.0));
        return 75.0 * (load + Z(0.0, 75.0 * t)) / (75.0 + Z(0.0, t) * load);
    };
    const std::vector<SweepPoint> impedances = sweepOf(6e6, 5e3, 401, z);
    for (double named : {50.0, 75.0}) {
        std::vector<SweepPoint> reflections;
        for (const SweepPoint& p : impedances) {
            reflections.push_back({p.frequencyHz, (p.value - named) / (p.value + named)});
        }
        for (size_t aperture : {1u, 2u, 7u}) {
            SCOPED_TRACE(::testing::Message() << "Zo " << named << " aperture " << aperture);
            const std::vector<double> want = unwrappedGroupDelays(reflections, aperture);
            const std::vector<double> got =
                figureValues(Figure::GroupDelay, {ValueForm::Impedance, 50.0}, impedances,
                             FigureReferences{0.0, named, aperture});
            ASSERT_EQ(got.size(), want.size());
            for (size_t k = 0; k < want.size(); ++k) {
                EXPECT_NEAR(got[k], want[k], 1e-7 * (std::fabs(want[k]) + 1.0)) << k;
            }
        }
    }
}

// Batches of any size, with the aperture's points carried on either side, give every point's
// value to the last bit, each point once and in order.
TEST(GroupDelay, BatchesGiveTheBitsOfTheWholeSweep) {
    const auto wobbly = [](double f) {
        return std::polar(0.3 + 0.2 * std::sin(f * 1e-6), -f * 4e-8 + std::cos(f * 3e-7));
    };
    const std::vector<SweepPoint> points = sweepOf(1e6, 1e5, 257, wobbly);
    for (size_t aperture : {1u, 2u, 9u}) {
        const FigureReferences references{0.0, 50.0, aperture};
        const std::vector<double> whole =
            figureValues(Figure::GroupDelay, REFLECTION, points, references);
        for (size_t batch : {1u, 3u, 8u, 64u, 1000u}) {
            SCOPED_TRACE(::testing::Message() << "aperture " << aperture << " batch " << batch);
            std::vector<double> cut;
            std::vector<double> frequencies;
            SweepBatches batches(
                aperture, batch, [&](std::span<const SweepPoint> held, size_t begin, size_t end) {
                    std::vector<double> values(end - begin);
                    groupDelays(REFLECTION, held, begin, end, 50.0, aperture, values);
                    cut.insert(cut.end(), values.begin(), values.end());
                    for (size_t k = begin; k < end; ++k) {
                        frequencies.push_back(held[k].frequencyHz);
                    }
                });
            for (const SweepPoint& p : points) batches.add(p);
            batches.finish();
            ASSERT_EQ(cut.size(), whole.size());
            for (size_t k = 0; k < whole.size(); ++k) {
                EXPECT_EQ(frequencies[k], points[k].frequencyHz) << k;
                EXPECT_EQ(cut[k], whole[k]) << k;
            }
        }
    }
}

// A point alone has no group delay; a point without a value spoils only the windows holding
// it; between points the value is interpolated, outside the sweep there is none.
TEST(GroupDelay, PointsAloneGapsAndValuesBetweenPoints) {
    const FigureReferences references;
    EXPECT_TRUE(std::isnan(figureValue(Figure::GroupDelay, REFLECTION, {1e6, {0.5, 0.0}}, {})));
    std::vector<SweepPoint> points =
        sweepOf(1e6, 1e6, 10, [](double f) { return std::exp(Z(0.0, -2e-8 * PI * f)); });
    points[5].value = Z(NAN, 0.0);
    const std::vector<double> delays =
        figureValues(Figure::GroupDelay, REFLECTION, points, references);
    for (size_t k = 0; k < delays.size(); ++k) {
        if (k >= 4 && k <= 6) {
            EXPECT_TRUE(std::isnan(delays[k])) << k;
        } else {
            EXPECT_NEAR(delays[k], 10.0, 1e-9) << k;
        }
    }
    // A resonator's delay between two points: the straight line between their values.
    const std::vector<SweepPoint> resonator = sweepOf(1e6, 1e5, 20, [](double f) {
        const Z z(5.0, (f - 2e6) * 1e-5);
        return (z - 50.0) / (z + 50.0);
    });
    const std::vector<double> values =
        figureValues(Figure::GroupDelay, REFLECTION, resonator, references);
    const SweepPoint between{1.725e6, {}};
    EXPECT_NEAR(figureValueInSweep(Figure::GroupDelay, REFLECTION, resonator, between, references),
                0.75 * values[7] + 0.25 * values[8], 1e-12);
    EXPECT_EQ(
        figureValueInSweep(Figure::GroupDelay, REFLECTION, resonator, resonator[4], references),
        values[4]);
    EXPECT_TRUE(std::isnan(
        figureValueInSweep(Figure::GroupDelay, REFLECTION, resonator, {0.5e6, {}}, references)));
    EXPECT_TRUE(std::isnan(
        figureValueInSweep(Figure::GroupDelay, REFLECTION, resonator, {9e6, {}}, references)));
    // A per-point figure is its own formula at the point given.
    EXPECT_EQ(figureValueInSweep(Figure::Resistance, REFLECTION, resonator, {1e6, {0.0, 0.0}},
                                 references),
              50.0);
}

}  // namespace
}  // namespace kelmora
