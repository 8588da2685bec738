// The time domain of a one-port sweep: the reflection seen at each time after a step or an
// impulse sent into the port, from a sweep of evenly spaced frequencies, through an inverse FFT
// (Eigen's, in double precision).
//
// Low-pass (the analysers' "TDR" sweep, whose frequencies are 1, 2, ... n times its step): the
// value at 0 Hz is added (the real part of the straight line through the two lowest points,
// extended to 0 Hz and kept within [-1, 1], or as given), the band is windowed, the spectrum
// made Hermitian and zero-padded to a record of at least `pad` samples per sweep point, and
// transformed by a real inverse FFT. The record is periodic, of period 1/step; its second half
// holds the negative times, and the rows run from 0 to the end of its first half. The impulse
// response is scaled so that a reflection G at one place (G the same over the band) peaks at
// G. The step response is the running sum of the record started at its middle, so that the
// window's spread before a reflection at the reference plane counts and the step there is
// whole, not half of it; it ends at the value at 0 Hz.
//
// Band-pass (any evenly spaced sweep): the band is windowed, zero-padded and transformed by a
// complex inverse FFT; the magnitude of the result is the envelope of the impulse response,
// scaled as the low-pass impulse. It gives no step response and no impedance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "precise/corrections.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

enum class TimeDomainMode : uint8_t { LowPass, BandPass };

enum class WindowKind : uint8_t { Rectangular, Hann, Hamming, Kaiser };

// The window over the band. Kaiser with beta 6 by default: its sidelobes lie 44 dB down, so a
// large reflection leaves no ghost steps beside it, for a step about one and a half times as
// wide as the rectangle's (which rings by 9 per cent on each side of a step).
struct SpectralWindow {
    WindowKind kind = WindowKind::Kaiser;
    double beta = 6.0;  // Kaiser's
};

inline constexpr double MAX_KAISER_BETA = 50.0;
inline constexpr size_t DEFAULT_RECORD_PAD = 4;  // samples of the record per sweep point
inline constexpr size_t MIN_RECORD_PAD = 4;
inline constexpr size_t MAX_RECORD_PAD = 64;
inline constexpr size_t MIN_TIME_DOMAIN_POINTS = 8;
inline constexpr size_t MAX_RECORD_LENGTH = size_t(1) << 30;

// The window's weight at `x` from 0 (the band's centre; 0 Hz in low-pass) to 1 (just past the
// band's edge): rect 1, hann 0.5 + 0.5 cos(pi x), hamming 0.54 + 0.46 cos(pi x), kaiser
// I0(beta sqrt(1 - x^2)) / I0(beta).
double windowWeight(const SpectralWindow& window, double x);

// "rect", "hann", "hamming", "kaiser" or "kaiser:BETA" (BETA from 0 to MAX_KAISER_BETA), any
// case; nothing for any other text.
std::optional<SpectralWindow> parseWindow(std::string_view text);

// "rect", "hann", "hamming", "kaiser 6".
std::string windowName(const SpectralWindow& window);

// How a sweep is transformed.
struct TimeDomainSettings {
    TimeDomainMode mode = TimeDomainMode::LowPass;
    SpectralWindow window;
    std::optional<double> dc;            // low-pass: the reflection at 0 Hz, when given
    size_t pad = DEFAULT_RECORD_PAD;     // at least this many samples of the record a point
    double z0 = DEFAULT_REFERENCE_OHMS;  // the reference of G and of the impedance
};

// Why a sweep cannot be transformed.
enum class GridProblem : uint8_t {
    None,
    TooFewPoints,  // fewer than MIN_TIME_DOMAIN_POINTS
    NotUniform,    // a point off the evenly spaced grid of its ends (`place`)
    WrongStart,    // low-pass: evenly spaced, but the first frequency is not the step
    TooLong,       // the record would be longer than MAX_RECORD_LENGTH (`recordLength`)
};

// The frequencies of a sweep as a grid. A frequency is on the grid when it lies within a
// relative 1e-6 of its place, and never more than a hundredth of a step from it (so that a
// point missing from a long sweep is not taken for rounding).
struct SweepGrid {
    GridProblem problem = GridProblem::None;
    size_t points = 0;
    double startHz = 0.0;     // the first frequency
    double stepHz = 0.0;      // (last - first) / (points - 1)
    size_t place = 0;         // NotUniform: the first point off the grid, counted from 0
    double foundHz = 0.0;     // its frequency
    double expectedHz = 0.0;  // where the grid puts it
    size_t recordLength = 0;  // the samples of the time record
};

// The grid of a sweep's points for `mode`, and the record length for `pad`.
SweepGrid sweepGrid(std::span<const SweepPoint> points, TimeDomainMode mode, size_t pad);

// The length of the time record for `points` sweep points: the smallest multiple of 4 of at
// least pad x points samples whose only prime factors are 2, 3 and 5 (sizes the FFT does
// quickly).
size_t recordLength(size_t points, size_t pad);

// What a transformed sweep is, besides its values.
struct TimeDomainRecord {
    TimeDomainMode mode = TimeDomainMode::LowPass;
    SpectralWindow window;
    double z0 = DEFAULT_REFERENCE_OHMS;
    double startHz = 0.0;
    double stepHz = 0.0;
    size_t points = 0;
    double dc = 0.0;         // low-pass: the reflection at 0 Hz used
    bool dcGiven = false;    // given rather than extended from the two lowest points
    size_t length = 0;       // the samples of the record, M
    double windowSum = 0.0;  // the window's weights over the two-sided band (the impulse scale)

    // The time from one sample to the next: 1 / (M step).
    double sampleSeconds() const;
    // The rows: the first half of the record.
    size_t rows() const { return length / 2; }
    // The shortest time between two reflections told apart: 1 / the highest frequency in
    // low-pass, 2 / the band in band-pass (the window widens it further).
    double resolutionSeconds() const;
    // The time the rows cover: 1 / (2 step).
    double rangeSeconds() const;
};

// The windowed, padded spectrum of a sweep, ready for the inverse FFT.
struct TimeDomainSpectrum {
    TimeDomainRecord record;
    // Low-pass: the M/2 + 1 bins from 0 Hz (the Hermitian half; the value at 0 Hz, then the
    // sweep's points, then zeros). Band-pass: the M bins, the sweep's points then zeros.
    std::vector<Complex> bins;
};

// The spectrum of a sweep of `form` whose grid `grid` has no problem, as `settings` say.
TimeDomainSpectrum timeDomainSpectrum(const SweepForm& form, std::span<const SweepPoint> points,
                                      const SweepGrid& grid, const TimeDomainSettings& settings);

// The responses of a transformed sweep, over the rows.
struct TimeDomainResponse {
    TimeDomainRecord record;
    // Low-pass: the impulse response over the rows, then the step response over them.
    // Band-pass: the envelope of the impulse response over the rows.
    std::vector<double> samples;

    // The impulse response (low-pass) or its envelope (band-pass), a value per row.
    std::span<const double> impulse() const;
    // The step response, the reflection seen at the time of each row (low-pass; empty in
    // band-pass).
    std::span<const double> step() const;
};

// The inverse FFT of a spectrum, which it takes (and frees before the responses are made).
TimeDomainResponse timeDomainResponse(TimeDomainSpectrum spectrum);

// The impedance of a reflection `rho` against `z0`: z0 (1 + rho) / (1 - rho), by the formula.
double impedanceOfReflection(double rho, double z0);

// The one-way distance of a round-trip time along a cable of velocity factor `vf`: t c vf / 2.
double distanceOfTime(double seconds, double vf);

}  // namespace kelmora
