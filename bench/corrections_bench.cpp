// The corrections of one point: a delay, a lossy line of another impedance, a fixture
// interpolated between its frequencies, as the reading thread removes them from each point of
// a sweep in order (make bench gives the whole conversion's figures with and without them).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "precise/corrections.hpp"

namespace kelmora {
namespace {

// A fixture of 1001 frequencies from 1 MHz to 1.001 GHz: a short mismatched line.
std::shared_ptr<const TwoPortSweep> benchFixture() {
    auto fixture = std::make_shared<TwoPortSweep>();
    for (int i = 0; i <= 1000; ++i) {
        const double hz = 1e6 + 1e6 * i;
        const Complex t = std::polar(0.98, -hz * 2e-9);
        fixture->points.push_back({hz, {Complex(0.05, 0.01), t, t, Complex(0.04, -0.02)}});
    }
    return fixture;
}

Correction benchCorrection(int kind) {
    Correction correction;
    if (kind == 0) {
        correction.delaySeconds = 1e-9;
    } else if (kind == 1) {
        correction.kind = CorrectionKind::Line;
        correction.line = {1.5, 0.66, 75.0, 0.5, 100e6};
    } else {
        correction.kind = CorrectionKind::Fixture;
        correction.fixture = benchFixture();
    }
    return correction;
}

// One point a step of 1 kHz through the fixture's range, as the bench's sweep has them.
void BM_CorrectPoint(benchmark::State& state) {
    const Correction correction = benchCorrection(int(state.range(0)));
    SweepCorrector corrector({&correction, 1}, 50.0);
    double hz = 1e6;
    Complex g(0.3, -0.4);
    for (auto _ : state) {
        const CorrectionOutcome outcome = corrector.correct(hz, g);
        benchmark::DoNotOptimize(outcome);
        hz = hz < 1e9 ? hz + 1e3 : 1e6;
    }
}
BENCHMARK(BM_CorrectPoint)->Arg(0)->Arg(1)->Arg(2)->ArgName("delay_line_fixture");

}  // namespace
}  // namespace kelmora
