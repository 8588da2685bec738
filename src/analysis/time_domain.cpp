#include "analysis/time_domain.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <unsupported/Eigen/FFT>
#include <utility>

#include "text/decimal_text.hpp"
#include "text/number_text.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// How far a frequency may lie from its place on the grid: a relative 1e-6, and at most a
// hundredth of a step.
inline constexpr double GRID_RELATIVE_TOLERANCE = 1e-6;
inline constexpr double GRID_STEP_TOLERANCE = 1e-2;

bool onGrid(double hertz, double expectedHz, double stepHz) {
    const double tolerance =
        std::min(GRID_RELATIVE_TOLERANCE * std::fabs(expectedHz), GRID_STEP_TOLERANCE * stepHz);
    return std::fabs(hertz - expectedHz) <= tolerance;
}

// Whether `n` has no prime factor but 2, 3 and 5.
bool fiveSmooth(size_t n) {
    for (const size_t p : {2u, 3u, 5u}) {
        while (n % p == 0) n /= p;
    }
    return n == 1;
}

// The reflection at 0 Hz: the real part of the line through the two lowest points, extended
// to 0 Hz, kept within [-1, 1].
double extendedDc(const SweepForm& form, std::span<const SweepPoint> points, double z0) {
    const SweepPoint& a = points[0];
    const SweepPoint& b = points[1];
    const Complex ga = reflectionOf(form, a.value, z0);
    const Complex gb = reflectionOf(form, b.value, z0);
    const Complex slope = (gb - ga) / (b.frequencyHz - a.frequencyHz);
    const double dc = (ga - slope * a.frequencyHz).real();
    return std::isnan(dc) ? dc : std::clamp(dc, -1.0, 1.0);
}

// The modified Bessel function I0(x) by its power series, the sum of ((x/2)^k / k!)^2: every
// term is positive, so the sum is good to a few units in the last place. The C++ library's
// cyl_bessel_i (the tests' reference) takes some 3 000 instructions a value, a third of a
// 10 001-point transform and over a second of a million-point one; this takes a few dozen.
double besselI0(double x) {
    const double quarterSquare = 0.25 * x * x;
    double term = 1.0;
    double sum = 1.0;
    for (double k = 1.0; term > 1e-17 * sum; k += 1.0) {
        term *= quarterSquare / (k * k);
        sum += term;
    }
    return sum;
}

}  // namespace

double windowWeight(const SpectralWindow& window, double x) {
    switch (window.kind) {
        case WindowKind::Rectangular:
            return 1.0;
        case WindowKind::Hann:
            return 0.5 + 0.5 * std::cos(std::numbers::pi * x);
        case WindowKind::Hamming:
            return 0.54 + 0.46 * std::cos(std::numbers::pi * x);
        case WindowKind::Kaiser:
            break;
    }
    const double root = std::sqrt(std::max(0.0, 1.0 - x * x));
    return besselI0(window.beta * root) / besselI0(window.beta);
}

std::optional<SpectralWindow> parseWindow(std::string_view text) {
    static constexpr struct {
        std::string_view name;
        WindowKind kind;
    } NAMES[] = {{"rect", WindowKind::Rectangular},
                 {"hann", WindowKind::Hann},
                 {"hamming", WindowKind::Hamming},
                 {"kaiser", WindowKind::Kaiser}};
    const size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    for (const auto& known : NAMES) {
        if (!equalsIgnoringCase(name, known.name)) continue;
        SpectralWindow window{known.kind};
        if (colon == std::string_view::npos) return window;
        if (known.kind != WindowKind::Kaiser) return std::nullopt;
        const std::string_view beta = text.substr(colon + 1);
        const char* end = beta.data() + beta.size();
        const auto read = std::from_chars(beta.data(), end, window.beta);
        if (beta.empty() || read.ec != std::errc() || read.ptr != end ||
            !(window.beta >= 0.0 && window.beta <= MAX_KAISER_BETA)) {
            return std::nullopt;
        }
        return window;
    }
    return std::nullopt;
}

std::string windowName(const SpectralWindow& window) {
    switch (window.kind) {
        case WindowKind::Rectangular:
            return "rect";
        case WindowKind::Hann:
            return "hann";
        case WindowKind::Hamming:
            return "hamming";
        case WindowKind::Kaiser:
            break;
    }
    return "kaiser " + significantText(window.beta, 6);
}

size_t recordLength(size_t points, size_t pad) {
    size_t length = (points * pad + 3) / 4 * 4;
    while (!fiveSmooth(length)) length += 4;
    return length;
}

SweepGrid sweepGrid(std::span<const SweepPoint> points, TimeDomainMode mode, size_t pad) {
    SweepGrid grid;
    grid.points = points.size();
    if (points.size() < MIN_TIME_DOMAIN_POINTS) {
        grid.problem = GridProblem::TooFewPoints;
        return grid;
    }
    const size_t n = points.size();
    grid.startHz = points.front().frequencyHz;
    grid.stepHz = (points.back().frequencyHz - grid.startHz) / double(n - 1);
    for (size_t i = 0; i < n; ++i) {
        const double expected = grid.startHz + double(i) * grid.stepHz;
        // A step of no width (or none at all) puts every point off the grid but the first.
        if (!(grid.stepHz > 0.0) ? i > 0 : !onGrid(points[i].frequencyHz, expected, grid.stepHz)) {
            grid.problem = GridProblem::NotUniform;
            grid.place = i;
            grid.foundHz = points[i].frequencyHz;
            grid.expectedHz = expected;
            return grid;
        }
    }
    if (mode == TimeDomainMode::LowPass && !onGrid(grid.startHz, grid.stepHz, grid.stepHz)) {
        grid.problem = GridProblem::WrongStart;
        return grid;
    }
    if (n > MAX_RECORD_LENGTH / pad) {
        grid.problem = GridProblem::TooLong;
        grid.recordLength = n * pad;
        return grid;
    }
    grid.recordLength = recordLength(n, pad);
    return grid;
}

double TimeDomainRecord::sampleSeconds() const { return 1.0 / (double(length) * stepHz); }

double TimeDomainRecord::resolutionSeconds() const {
    if (mode == TimeDomainMode::LowPass) return 1.0 / (double(points) * stepHz);
    return 2.0 / (double(points) * stepHz);
}

double TimeDomainRecord::rangeSeconds() const { return 0.5 / stepHz; }

TimeDomainSpectrum timeDomainSpectrum(const SweepForm& form, std::span<const SweepPoint> points,
                                      const SweepGrid& grid, const TimeDomainSettings& settings) {
    TimeDomainSpectrum spectrum;
    TimeDomainRecord& record = spectrum.record;
    record.mode = settings.mode;
    record.window = settings.window;
    record.z0 = settings.z0;
    record.startHz = grid.startHz;
    record.stepHz = grid.stepHz;
    record.points = points.size();
    record.length = grid.recordLength;
    const size_t n = points.size();
    const double z0 = settings.z0;
    if (settings.mode == TimeDomainMode::LowPass) {
        // Bin k holds k steps: 0 Hz, then point k - 1, the window falling from 1 at 0 Hz to
        // just above 0 a step past the last point.
        record.dcGiven = settings.dc.has_value();
        record.dc = settings.dc ? *settings.dc : extendedDc(form, points, z0);
        spectrum.bins.assign(record.length / 2 + 1, Complex());
        spectrum.bins[0] = record.dc;
        record.windowSum = 1.0;
        for (size_t k = 1; k <= n; ++k) {
            const double weight = windowWeight(settings.window, double(k) / double(n + 1));
            spectrum.bins[k] = weight * reflectionOf(form, points[k - 1].value, z0);
            record.windowSum += 2.0 * weight;
        }
        return spectrum;
    }
    // The window centred on the band, falling to just above 0 a step past each end.
    spectrum.bins.assign(record.length, Complex());
    for (size_t i = 0; i < n; ++i) {
        const double x = std::fabs(2.0 * double(i) - double(n - 1)) / double(n + 1);
        const double weight = windowWeight(settings.window, x);
        spectrum.bins[i] = weight * reflectionOf(form, points[i].value, z0);
        record.windowSum += weight;
    }
    return spectrum;
}

std::span<const double> TimeDomainResponse::impulse() const {
    return std::span<const double>(samples).first(record.rows());
}

std::span<const double> TimeDomainResponse::step() const {
    if (record.mode != TimeDomainMode::LowPass) return {};
    return std::span<const double>(samples).subspan(record.rows(), record.rows());
}

TimeDomainResponse timeDomainResponse(TimeDomainSpectrum spectrum) {
    TimeDomainResponse response;
    response.record = spectrum.record;
    const size_t length = spectrum.record.length;
    const size_t rows = length / 2;
    // The impulse scale: a constant G over the band peaks at G.
    const double scale = double(length) / spectrum.record.windowSum;
    if (spectrum.record.mode == TimeDomainMode::BandPass) {
        std::vector<Complex> times(length);
        {
            Eigen::FFT<double> fft;
            fft.inv(times.data(), spectrum.bins.data(), Eigen::Index(length));
        }
        std::vector<Complex>().swap(spectrum.bins);
        response.samples.resize(rows);
        for (size_t m = 0; m < rows; ++m) response.samples[m] = std::abs(times[m]) * scale;
        return response;
    }
    std::vector<double>& record = response.samples;
    record.resize(length);
    {
        Eigen::FFT<double> fft;
        fft.inv(record.data(), spectrum.bins.data(), Eigen::Index(length));
    }
    std::vector<Complex>().swap(spectrum.bins);
    // The step response from the middle of the record: the negative times first. It takes
    // the place of the negative times in the record once they are summed.
    double sum = 0.0;
    for (size_t m = rows; m < length; ++m) sum += record[m];
    for (size_t m = 0; m < rows; ++m) {
        sum += record[m];
        record[rows + m] = sum;
        record[m] *= scale;
    }
    return response;
}

double impedanceOfReflection(double rho, double z0) { return z0 * (1.0 + rho) / (1.0 - rho); }

double distanceOfTime(double seconds, double vf) { return seconds * SPEED_OF_LIGHT * vf / 2.0; }

}  // namespace kelmora
