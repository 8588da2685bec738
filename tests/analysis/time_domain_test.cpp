// The time domain against physics worked out here: sweeps of transmission lines from the exact
// line formula, their impedance along the cable, steps and delays; the transform against a
// direct inverse DFT in long double of the same windowed, padded spectrum; the grids it
// refuses.
#include "analysis/time_domain.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

#include "analysis/time_domain_steps.hpp"

namespace kelmora {
namespace {

using Z = std::complex<double>;
constexpr double PI = std::numbers::pi;
constexpr double C = 299792458.0;
constexpr double VF = 0.66;

// The input impedance of `metres` of lossless line of impedance `zc` and velocity factor VF
// ended in `load`, at f hertz.
Z lineInput(Z load, double zc, double metres, double f) {
    const double t = std::tan(2.0 * PI * f * metres / (VF * C));
    return zc * (load + Z(0.0, zc * t)) / (zc + Z(0.0, t) * load);
}

// A low-pass sweep, f_k = k step for k = 1..n, of the impedance `z(f)`, as reflections
// against 50 ohms.
std::vector<SweepPoint> lowPassSweep(double stepHz, size_t n, const std::function<Z(double)>& z) {
    std::vector<SweepPoint> points;
    for (size_t k = 1; k <= n; ++k) {
        const double f = double(k) * stepHz;
        const Z zf = z(f);
        points.push_back({f, (zf - 50.0) / (zf + 50.0)});
    }
    return points;
}

const SweepForm S50{ValueForm::Reflection, 50.0};

TimeDomainResponse transform(const std::vector<SweepPoint>& points,
                             const TimeDomainSettings& settings = {}) {
    const SweepGrid grid = sweepGrid(points, settings.mode, settings.pad);
    EXPECT_EQ(grid.problem, GridProblem::None);
    return timeDomainResponse(timeDomainSpectrum(S50, points, grid, settings));
}

// The row nearest a one-way distance.
size_t rowAt(const TimeDomainResponse& r, double metres) {
    return size_t(std::lround(2.0 * metres / (VF * C) / r.record.sampleSeconds()));
}

double impedanceAt(const TimeDomainResponse& r, double metres) {
    return impedanceOfReflection(r.step()[rowAt(r, metres)], 50.0);
}

// The cable of the field: 2 m of 50-ohm line, then 1 m of 75-ohm line, then a 100-ohm load,
// swept to 1 GHz in 1 MHz steps (fine enough for the line through the two lowest points to
// give the value at 0 Hz). The impedance in the middle of each section, the two steps where
// they are with the levels on either side, and the far end.
TEST(TimeDomain, CableOfTwoSectionsAndALoad) {
    const auto cable = [](double f) {
        return lineInput(lineInput(100.0, 75.0, 1.0, f), 50.0, 2.0, f);
    };
    const TimeDomainResponse r = transform(lowPassSweep(1e6, 1000, cable));
    const double cell = distanceOfTime(r.record.resolutionSeconds(), VF);
    EXPECT_NEAR(cell, 0.099, 0.001);
    EXPECT_NEAR(impedanceAt(r, 1.0), 50.0, 1.0);
    EXPECT_NEAR(impedanceAt(r, 2.5), 75.0, 1.5);
    EXPECT_NEAR(impedanceAt(r, 3.5), 100.0, 2.0);
    EXPECT_NEAR(impedanceAt(r, 40.0), 100.0, 2.0);

    const ImpedanceSteps found = impedanceSteps(r);
    ASSERT_EQ(found.steps.size(), 2u);
    // Largest first: 75 to about 100.8 ohms (the load seen through the step before it), then
    // 50 to 75.
    const ImpedanceStep& load = found.steps[0];
    const ImpedanceStep& joint = found.steps[1];
    EXPECT_NEAR(distanceOfTime(load.seconds, VF), 3.0, cell);
    EXPECT_NEAR(distanceOfTime(joint.seconds, VF), 2.0, cell);
    EXPECT_NEAR(impedanceOfReflection(joint.rhoBefore, 50.0), 50.0, 1.0);
    EXPECT_NEAR(impedanceOfReflection(joint.rhoAfter, 50.0), 75.0, 1.5);
    EXPECT_NEAR(impedanceOfReflection(load.rhoBefore, 50.0), 75.0, 1.5);
    EXPECT_NEAR(impedanceOfReflection(load.rhoAfter, 50.0), 100.0, 2.0);
    // The line ends in the load: 100 ohms at 0 Hz, from the two lowest points.
    EXPECT_NEAR(impedanceOfReflection(found.farEndRho, 50.0), 100.0, 2.0);
    EXPECT_FALSE(r.record.dcGiven);
}

// An open and a short at the same distance give steps of opposite sign there, and nothing
// before it.
TEST(TimeDomain, OpenAndShortStepOppositeWays) {
    for (const double end : {1.0, -1.0}) {
        SCOPED_TRACE(end);
        const auto line = [end](double f) {
            // An open is the limit of a large load; the short a load of none.
            return lineInput(end > 0 ? Z(1e15, 0.0) : Z(0.0, 0.0), 50.0, 1.5, f);
        };
        const TimeDomainResponse r = transform(lowPassSweep(5e6, 600, line));
        const double cell = distanceOfTime(r.record.resolutionSeconds(), VF);
        EXPECT_NEAR(r.step()[rowAt(r, 0.75)], 0.0, 0.01);
        EXPECT_GT(end * r.step()[rowAt(r, 1.5 + 3 * cell)], 0.95);
        EXPECT_GT(end * r.impulse()[rowAt(r, 1.5)], 0.9);
        const ImpedanceSteps found = impedanceSteps(r);
        ASSERT_EQ(found.steps.size(), 1u);
        EXPECT_NEAR(distanceOfTime(found.steps[0].seconds, VF), 1.5, cell);
        EXPECT_GT(end * found.steps[0].rhoAfter, 0.95);
        EXPECT_EQ(found.farEndRho, end);  // the line extended to 0 Hz, kept within [-1, 1]
    }
}

// A matched line is 50 ohms all along; a load at the reference plane shows its whole step at
// 0 m (the running sum from the middle of the record counts the window's spread before 0).
TEST(TimeDomain, MatchedLineIsFlatAndAStepAtThePortIsWhole) {
    const TimeDomainResponse matched =
        transform(lowPassSweep(5e6, 300, [](double f) { return lineInput(50.0, 50.0, 4.0, f); }));
    for (const double rho : matched.step())
        EXPECT_NEAR(impedanceOfReflection(rho, 50.0), 50.0, 1e-9);
    const TimeDomainResponse atPort =
        transform(lowPassSweep(5e6, 300, [](double) { return Z(150.0, 0.0); }));
    const double cellRows = atPort.record.resolutionSeconds() / atPort.record.sampleSeconds();
    for (size_t m = size_t(2.0 * cellRows); m < atPort.record.rows(); ++m) {
        EXPECT_NEAR(atPort.step()[m], 0.5, 1e-3) << m;
    }
    EXPECT_NEAR(atPort.impulse()[0], 0.5, 1e-12);  // a constant G peaks at G
}

// A line of one-way delay T ended in a short: the impulse peaks at 2T, in low-pass and in
// band-pass alike.
TEST(TimeDomain, DelayedReflectionPeaksAtTwiceTheDelay) {
    const double delay = 12.34e-9;
    const auto shorted = [delay](double f) {
        return -std::exp(Z(0.0, -2.0 * PI * f * 2.0 * delay));
    };
    std::vector<SweepPoint> low;
    std::vector<SweepPoint> band;
    for (size_t k = 1; k <= 400; ++k) low.push_back({k * 5e6, shorted(k * 5e6)});
    for (size_t k = 0; k < 400; ++k) band.push_back({1e9 + k * 2.5e6, shorted(1e9 + k * 2.5e6)});
    for (const auto& [points, mode] :
         {std::pair{low, TimeDomainMode::LowPass}, std::pair{band, TimeDomainMode::BandPass}}) {
        TimeDomainSettings settings;
        settings.mode = mode;
        const TimeDomainResponse r = transform(points, settings);
        const std::span<const double> impulse = r.impulse();
        size_t peak = 0;
        for (size_t m = 0; m < impulse.size(); ++m) {
            if (std::fabs(impulse[m]) > std::fabs(impulse[peak])) peak = m;
        }
        const double dt = r.record.sampleSeconds();
        EXPECT_NEAR(double(peak) * dt, 2.0 * delay, 0.5 * dt);
        EXPECT_GT(std::fabs(impulse[peak]), 0.95);
        if (mode == TimeDomainMode::LowPass) {
            EXPECT_LT(impulse[peak], 0.0);
        }
    }
}

long double weightOf(const SpectralWindow& window, long double x) {
    switch (window.kind) {
        case WindowKind::Rectangular:
            return 1.0L;
        case WindowKind::Hann:
            return 0.5L + 0.5L * std::cos(std::numbers::pi_v<long double> * x);
        case WindowKind::Hamming:
            return 0.54L + 0.46L * std::cos(std::numbers::pi_v<long double> * x);
        case WindowKind::Kaiser:
            break;
    }
    return std::cyl_bessel_il(0.0L, window.beta * std::sqrt(1.0L - x * x)) /
           std::cyl_bessel_il(0.0L, (long double)window.beta);
}

// The spectrum is the sweep windowed and padded as its description says, and the responses
// are its inverse DFT worked out directly in long double: the impulse scaled by the window's
// sum, the step its running sum from the middle of the record.
TEST(TimeDomain, TransformIsTheDirectInverseDftOfTheWindowedPaddedSpectrum) {
    using L = std::complex<long double>;
    const auto z = [](double f) { return lineInput(Z(30.0, 20.0), 60.0, 0.7, f); };
    const SpectralWindow windows[] = {{WindowKind::Rectangular},
                                      {WindowKind::Hann},
                                      {WindowKind::Hamming},
                                      {WindowKind::Kaiser, 6.0},
                                      {WindowKind::Kaiser, 13.5}};
    for (const TimeDomainMode mode : {TimeDomainMode::LowPass, TimeDomainMode::BandPass}) {
        for (const SpectralWindow& window : windows) {
            SCOPED_TRACE(::testing::Message()
                         << "mode " << int(mode) << " window " << windowName(window));
            const size_t n = 19;
            std::vector<SweepPoint> points;
            const double first = mode == TimeDomainMode::LowPass ? 20e6 : 300e6;
            for (size_t k = 0; k < n; ++k) {
                const double f = first + double(k) * 20e6;
                const Z zf = z(f);
                points.push_back({f, (zf - 50.0) / (zf + 50.0)});
            }
            TimeDomainSettings settings;
            settings.mode = mode;
            settings.window = window;
            settings.pad = 5;
            const SweepGrid grid = sweepGrid(points, mode, settings.pad);
            ASSERT_EQ(grid.problem, GridProblem::None);
            const TimeDomainSpectrum spectrum = timeDomainSpectrum(S50, points, grid, settings);
            const size_t length = spectrum.record.length;
            ASSERT_EQ(length, 96u);  // 5 x 19 = 95, up to a multiple of 4 of 2, 3 and 5
            // The spectrum: the window over the band, zeros after it.
            std::vector<L> bins(length);
            long double weights = 0.0L;
            if (mode == TimeDomainMode::LowPass) {
                const long double dc = std::clamp(
                    (2.0L * L(points[0].value) - L(points[1].value)).real(), -1.0L, 1.0L);
                bins[0] = dc;
                weights = 1.0L;
                for (size_t k = 1; k <= n; ++k) {
                    const long double w = weightOf(window, (long double)k / (n + 1));
                    bins[k] = w * L(points[k - 1].value);
                    bins[length - k] = std::conj(bins[k]);
                    weights += 2.0L * w;
                }
            } else {
                for (size_t i = 0; i < n; ++i) {
                    const long double x =
                        std::fabs(2.0L * i - (long double)(n - 1)) / (long double)(n + 1);
                    const long double w = weightOf(window, x);
                    bins[i] = w * L(points[i].value);
                    weights += w;
                }
            }
            for (size_t k = 0; k < spectrum.bins.size(); ++k) {
                EXPECT_NEAR(std::abs(L(spectrum.bins[k]) - bins[k]), 0.0L, 1e-14L) << k;
            }
            // The inverse DFT, directly.
            std::vector<L> times(length);
            for (size_t m = 0; m < length; ++m) {
                L sum = 0.0L;
                for (size_t k = 0; k < length; ++k) {
                    sum += bins[k] * std::polar(1.0L, 2.0L * std::numbers::pi_v<long double> *
                                                          (long double)((k * m) % length) / length);
                }
                times[m] = sum / (long double)length;
            }
            const long double scale = (long double)length / weights;
            const TimeDomainResponse r = timeDomainResponse(spectrum);
            ASSERT_EQ(r.impulse().size(), length / 2);
            long double running = 0.0L;
            for (size_t m = length / 2; m < length; ++m) running += times[m].real();
            for (size_t m = 0; m < length / 2; ++m) {
                if (mode == TimeDomainMode::LowPass) {
                    running += times[m].real();
                    EXPECT_NEAR(r.impulse()[m], double(times[m].real() * scale), 1e-13) << m;
                    EXPECT_NEAR(r.step()[m], double(running), 1e-13) << m;
                } else {
                    EXPECT_NEAR(r.impulse()[m], double(std::abs(times[m]) * scale), 1e-13) << m;
                }
            }
            if (mode == TimeDomainMode::LowPass) {
                // The step ends at the reflection at 0 Hz.
                EXPECT_NEAR(r.step().back(), r.record.dc, 1e-13);
            } else {
                EXPECT_TRUE(r.step().empty());
            }
        }
    }
}

// The grids refused and taken: too few points, one point off the grid (the first one named),
// a low-pass sweep that does not start at its step, frequencies as files round them.
TEST(TimeDomain, GridsRefusedAndTaken) {
    const auto grid = [](double start, double step, size_t n, TimeDomainMode mode,
                         const std::function<void(std::vector<SweepPoint>&)>& change = {}) {
        std::vector<SweepPoint> points;
        for (size_t k = 0; k < n; ++k) points.push_back({start + double(k) * step, {0.1, 0.0}});
        if (change) change(points);
        return sweepGrid(points, mode, 4);
    };
    using enum TimeDomainMode;
    EXPECT_EQ(grid(1e6, 1e6, 7, LowPass).problem, GridProblem::TooFewPoints);
    EXPECT_EQ(grid(1e6, 1e6, 8, LowPass).problem, GridProblem::None);
    EXPECT_EQ(grid(2e6, 1e6, 8, BandPass).problem, GridProblem::None);
    const SweepGrid start = grid(2e6, 1e6, 100, LowPass);
    EXPECT_EQ(start.problem, GridProblem::WrongStart);
    EXPECT_EQ(start.startHz, 2e6);
    EXPECT_EQ(start.stepHz, 1e6);
    // A point 1 per cent of a step off its place, and a point missing from a long sweep.
    const SweepGrid off = grid(1e6, 1e6, 50, LowPass, [](auto& p) { p[4].frequencyHz += 2e4; });
    EXPECT_EQ(off.problem, GridProblem::NotUniform);
    EXPECT_EQ(off.place, 4u);
    EXPECT_EQ(off.foundHz, 5.02e6);
    EXPECT_EQ(off.expectedHz, 5e6);
    const SweepGrid missing =
        grid(1e9, 1e3, 2000, BandPass, [](auto& p) { p.erase(p.begin() + 1000); });
    EXPECT_EQ(missing.problem, GridProblem::NotUniform);
    EXPECT_EQ(
        grid(1e6, 1e6, 20, LowPass, [](auto& p) { p[3].frequencyHz = p[2].frequencyHz; }).problem,
        GridProblem::NotUniform);
    EXPECT_EQ(grid(5e6, 0.0, 20, BandPass).problem, GridProblem::NotUniform);
    // Frequencies written with seven significant digits stay on the grid.
    const SweepGrid rounded = grid(1.0 / 3.0 * 1e6, 1.0 / 3.0 * 1e6, 300, LowPass, [](auto& p) {
        for (SweepPoint& point : p) {
            char text[32];
            std::snprintf(text, sizeof text, "%.7g", point.frequencyHz);
            point.frequencyHz = std::strtod(text, nullptr);
        }
    });
    EXPECT_EQ(rounded.problem, GridProblem::None);
    EXPECT_EQ(grid(1e6, 1e6, 10001, LowPass).recordLength, 40500u);
}

// The record is a multiple of 4 of the small primes, at least pad samples a point.
TEST(TimeDomain, RecordLengthsTheFftDoesQuickly) {
    EXPECT_EQ(recordLength(1000000, 4), 4000000u);
    EXPECT_EQ(recordLength(10001, 4), 40500u);
    EXPECT_EQ(recordLength(8, 4), 32u);
    for (size_t points = 8; points < 3000; points += 37) {
        for (size_t pad : {4u, 7u, 64u}) {
            const size_t length = recordLength(points, pad);
            EXPECT_GE(length, points * pad);
            EXPECT_EQ(length % 4, 0u);
            size_t rest = length;
            for (size_t p : {2u, 3u, 5u}) {
                while (rest % p == 0) rest /= p;
            }
            EXPECT_EQ(rest, 1u) << length;
            EXPECT_LT(double(length), 1.1 * double(points * pad) + 8.0) << length;
        }
    }
}

// The windows by name, and their weights at the centre and the edge.
TEST(TimeDomain, WindowsByName) {
    struct Case {
        const char* text;
        WindowKind kind;
        double beta;
        const char* name;
    };
    const Case cases[] = {{"rect", WindowKind::Rectangular, 6.0, "rect"},
                          {"Hann", WindowKind::Hann, 6.0, "hann"},
                          {"hamming", WindowKind::Hamming, 6.0, "hamming"},
                          {"kaiser", WindowKind::Kaiser, 6.0, "kaiser 6"},
                          {"kaiser:8.5", WindowKind::Kaiser, 8.5, "kaiser 8.5"},
                          {"KAISER:0", WindowKind::Kaiser, 0.0, "kaiser 0"},
                          {"kaiser:50", WindowKind::Kaiser, 50.0, "kaiser 50"}};
    for (const Case& c : cases) {
        const auto window = parseWindow(c.text);
        ASSERT_TRUE(window.has_value()) << c.text;
        EXPECT_EQ(window->kind, c.kind) << c.text;
        EXPECT_EQ(window->beta, c.beta) << c.text;
        EXPECT_EQ(windowName(*window), c.name);
        EXPECT_NEAR(windowWeight(*window, 0.0), 1.0, 1e-15) << c.text;
        EXPECT_NEAR(windowWeight(*window, 0.6), double(weightOf(*window, 0.6L)), 1e-14) << c.text;
    }
    for (const char* refused :
         {"", "hanning", "rect:3", "kaiser:", "kaiser:-1", "kaiser:51", "kaiser:x", "kaiser:6x"}) {
        EXPECT_FALSE(parseWindow(refused).has_value()) << refused;
    }
}

// The value at 0 Hz: the line through the two lowest points, kept within [-1, 1], or given.
TEST(TimeDomain, ValueAtZeroHertz) {
    const auto dcOf = [](Z first, Z second, std::optional<double> given) {
        std::vector<SweepPoint> points;
        for (size_t k = 1; k <= 8; ++k) {
            points.push_back({k * 1e6, k == 1 ? first : k == 2 ? second : Z(0.1, 0.0)});
        }
        TimeDomainSettings settings;
        settings.dc = given;
        const SweepGrid grid = sweepGrid(points, TimeDomainMode::LowPass, 4);
        return timeDomainSpectrum(S50, points, grid, settings).record.dc;
    };
    EXPECT_NEAR(dcOf({0.3, 0.2}, {0.25, 0.5}, std::nullopt), 0.35, 1e-15);
    EXPECT_EQ(dcOf({0.9, 0.0}, {0.5, 0.0}, std::nullopt), 1.0);
    EXPECT_EQ(dcOf({-0.9, 0.0}, {-0.5, 0.0}, std::nullopt), -1.0);
    EXPECT_EQ(dcOf({0.9, 0.0}, {0.5, 0.0}, 0.25), 0.25);
}

}  // namespace
}  // namespace kelmora
