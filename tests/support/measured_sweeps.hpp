// Sweeps like real measurements, made here from the circuits' formulas with the noise of a
// network analyser (a fixed seed, so that every run gets the same points):
//  - a small transmitting loop tuned to 7.1 MHz: a VSWR dip of about 1.56 and, off tune,
//    a nearly lossless reactance whose VSWR reaches about 340 000;
//  - a 40 m end-fed wire from 1 to 30 MHz: 16 resonances, series and parallel in turn;
//  - dipoles cut for a given frequency: one series resonance near a VSWR of 1.3.
// Each is a list of impedances in ohms; touchstoneText writes one as a Touchstone file of S
// against 50 ohms.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "precise/one_port.hpp"

namespace kelmora::testing_support {

// Gaussian noise from a Mersenne twister (whose sequence the standard fixes) by Box and
// Muller, so that the points are the same with any standard library.
class MeasurementNoise {
public:
    explicit MeasurementNoise(uint32_t seed) : engine_(seed) {}
    // A complex sample of standard deviation `sigma` in each part.
    Complex next(double sigma) {
        const double u1 = (double(engine_()) + 1.0) / 4294967297.0;
        const double u2 = double(engine_()) / 4294967296.0;
        const double radius = sigma * std::sqrt(-2.0 * std::log(u1));
        return std::polar(radius, 2.0 * std::numbers::pi * u2);
    }

private:
    std::mt19937 engine_;
};

// The reflection of `z` against 50 ohms and back, with noise added to the reflection.
inline Complex measured(Complex z, MeasurementNoise& noise, double sigma) {
    const Complex g = (z - 50.0) / (z + 50.0) + noise.next(sigma);
    return 50.0 * (1.0 + g) / (1.0 - g);
}

// A loop tuned to 7.1 MHz (78 ohm there, Q 1750) with its coupling loop's self-resonance near
// 7.9 MHz, from 6.9 to 8.1 MHz in 400 Hz steps.
inline std::vector<SweepPoint> loopAntenna() {
    MeasurementNoise noise(7100);
    std::vector<SweepPoint> points;
    const double f0 = 7.1e6;
    const double cd = 9.0e-12;
    const double ld = 1.0 / (std::pow(2.0 * std::numbers::pi * 7.9e6, 2) * cd);
    for (int i = 0; i <= 3000; ++i) {
        const double f = 6.9e6 + 400.0 * i;
        const double w = 2.0 * std::numbers::pi * f;
        const Complex tuned = 78.0 * Complex(1.0, 1750.0 * (f / f0 - f0 / f));
        const Complex z =
            1.0 / (Complex(0.0, w * cd) + 1.0 / Complex(0.0008, w * ld) + 1.0 / tuned);
        points.push_back({f, measured(z, noise, 1e-7)});
    }
    return points;
}

// A 40 m end-fed wire (420 ohm line, open at its end, 12 ohm of ground loss) from 1 to 30 MHz
// in 25 kHz steps: resonances near every 1.78 MHz.
inline std::vector<SweepPoint> longWire() {
    MeasurementNoise noise(4040);
    std::vector<SweepPoint> points;
    for (int i = 0; i <= 1160; ++i) {
        const double f = 1.0e6 + 25e3 * i;
        const double length = 40.0;
        const double beta = 2.0 * std::numbers::pi * f / (3e8 * 0.95);
        const double alpha = 0.0011 * std::sqrt(f / 1e6) / length;
        const Complex z = 420.0 / std::tanh(Complex(alpha, beta) * length) + 12.0;
        points.push_back({f, measured(z, noise, 4e-4)});
    }
    return points;
}

// A dipole cut for `f0` (a series RLC of Q 12 with R rising with frequency), from 6.8 to 7.4
// MHz in 5 kHz steps.
inline std::vector<SweepPoint> dipole(double f0, uint32_t seed) {
    MeasurementNoise noise(seed);
    std::vector<SweepPoint> points;
    for (int i = 0; i <= 120; ++i) {
        const double f = 6.8e6 + 5e3 * i;
        const Complex z(65.0 * (f / f0) * (f / f0), 12.0 * 65.0 * (f / f0 - f0 / f));
        points.push_back({f, measured(z, noise, 1.5e-3)});
    }
    return points;
}

// `points` (impedances in ohms) as a Touchstone file of S11 against 50 ohms in hertz.
inline std::string touchstoneText(const std::vector<SweepPoint>& points) {
    std::string text = "! made from a circuit's formula\n# HZ S RI R 50\n";
    char line[96];
    for (const SweepPoint& point : points) {
        const Complex g = (point.value - 50.0) / (point.value + 50.0);
        std::snprintf(line, sizeof line, "%.1f %.12f %.12f\n", point.frequencyHz, g.real(),
                      g.imag());
        text += line;
    }
    return text;
}

}  // namespace kelmora::testing_support
