// Drawing a whole plot of 100 points on the graphics screen, and the same with the plot
// image written as a PNG.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/png_image.hpp"
#include "platform/screen.hpp"
#include "plot/plot.hpp"

namespace kelmora {
namespace {

// A run of 100 points whose column 3 rises and falls over three decades of frequency.
struct BenchPlot {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err};
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();
    std::unique_ptr<PlotState> plot = std::make_unique<PlotState>();
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();
    RunState run;

    BenchPlot() {
        console.screen = screen.get();
        run.inputFormat = 1;
        run.outputFormat1 = 3;
        run.outputFormat2 = 5;
        run.unitLetter = 'M';
        run.plotColumn = 3;
        run.pointCount = MAX_POINTS;
        for (int i = 1; i <= MAX_POINTS; ++i) {
            TablePoint& point = table->point[size_t(i)];
            point.frequency = 10.0f * float(i);
            point.value[3] = 0.004f + 0.003f * std::sin(float(i) / 7.0f);
        }
    }
    void draw() {
        out.str("");
        drawPlot(console, *screen, run, *table, *plot);
    }
};

void BM_DrawPlot(benchmark::State& state) {
    BenchPlot bench;
    for (auto _ : state) {
        bench.draw();
        benchmark::DoNotOptimize(bench.screen->graphics.lit.data());
    }
}
BENCHMARK(BM_DrawPlot);

void BM_DrawPlotAndWritePng(benchmark::State& state) {
    BenchPlot bench;
    const std::string path =
        (std::filesystem::temp_directory_path() / "kelmora_plot_bench.png").string();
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
BENCHMARK(BM_DrawPlotAndWritePng);

// Showing the finished plot on an 80-column terminal.
void BM_RenderTerminal(benchmark::State& state) {
    BenchPlot bench;
    bench.draw();
    std::string bytes;
    for (auto _ : state) {
        renderTerminalImage(bench.screen->graphics, {80, 25}, 0, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_RenderTerminal);

}  // namespace
}  // namespace kelmora
