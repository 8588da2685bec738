// The Smith chart of a 100-point table drawn on the graphics screen, the same with the PNG
// written, and the chart shown on an 80-column terminal in braille and in ASCII.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "convert/notations.hpp"
#include "platform/png_image.hpp"
#include "platform/screen.hpp"
#include "plot/smith_chart.hpp"

namespace kelmora {
namespace {

// A resonator swept over 100 points: R and X typed (notation 5), turning through the chart
// near its centre, with a few points of negative resistance that leave the unit circle.
struct BenchChart {
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();
    RunState run;

    BenchChart() {
        run.inputFormat = 5;
        run.outputFormat1 = 3;
        run.outputFormat2 = 1;
        run.unitLetter = 'M';
        run.settings.frequencyFactor = 0.001f;
        run.pointCount = MAX_POINTS;
        for (int i = 1; i <= MAX_POINTS; ++i) {
            TablePoint& point = table->point[size_t(i)];
            const float detuning = float(i - 50) / 10.0f;
            point.frequency = 400.0f + 2.0f * float(i);
            point.value[1] = 60.0f / (1.0f + detuning * detuning) - (i % 37 == 0 ? 80.0f : 0.0f);
            point.value[2] = -60.0f * detuning / (1.0f + detuning * detuning) + 10.0f;
        }
    }
    void draw() { drawSmithChart(*screen, run, *table); }
};

void BM_DrawSmithChart(benchmark::State& state) {
    BenchChart bench;
    for (auto _ : state) {
        bench.draw();
        benchmark::DoNotOptimize(bench.screen->graphics.lit.data());
    }
}
BENCHMARK(BM_DrawSmithChart)->Unit(benchmark::kMicrosecond);

void BM_DrawSmithChartAndWritePng(benchmark::State& state) {
    BenchChart bench;
    const std::string path =
        (std::filesystem::temp_directory_path() / "kelmora_smith_bench.png").string();
    std::string reason;
    for (auto _ : state) {
        bench.draw();
        if (!writeScreenPng(bench.screen->graphics, path.c_str(), reason)) {
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_DrawSmithChartAndWritePng)->Unit(benchmark::kMicrosecond);

void BM_RenderSmithChartOnTerminal(benchmark::State& state) {
    BenchChart bench;
    bench.draw();
    const auto characters = TerminalCharacters(state.range(0));
    std::string bytes;
    for (auto _ : state) {
        renderTerminalImage(bench.screen->graphics, {80, 25}, 0, bytes, characters);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(characters == TerminalCharacters::Ascii ? "ASCII" : "braille");
}
BENCHMARK(BM_RenderSmithChartOnTerminal)
    ->Arg(int(TerminalCharacters::Braille))
    ->Arg(int(TerminalCharacters::Ascii))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora
