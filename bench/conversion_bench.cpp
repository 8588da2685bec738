// Converting one point (one input and two output conversions) and building its table line.
#include <benchmark/benchmark.h>

#include "convert/conversion.hpp"
#include "convert/notations.hpp"
#include "fields/table_lines.hpp"

namespace kelmora {
namespace {

// Times the work on one point in three ways: the conversions alone, the table line alone, and both
// chained. A conversion takes the input pair to an internal r and x once, and both outputs are
// derived from that. Settings and points are set up before the timed loops, and results go to
// DoNotOptimize so the compiler cannot drop the work.
ConversionSettings benchSettings() {
    ConversionSettings s;
    s.frequencyFactor = 1.0f;
    s.otherReference = 75.0f;
    return s;
}

// One whole point for every input code against every output code: 10 x 10 points per
// iteration, reported per point.
void BM_ConvertPoint(benchmark::State& state) {
    const ConversionSettings settings = benchSettings();
    float v1 = 0.5f;
    float v2 = 45.0f;
    for (auto _ : state) {
        for (int16_t in = 1; in <= 10; ++in) {
            for (int16_t out = 1; out <= 10; ++out) {
                const InternalPair z = convertInput(1.5f, v1, v2, notationOf(in), settings);
                const ValuePair a = convertOutput(1.5f, z.r, z.x, notationOf(out), settings);
                // Pairing out with 11 - out runs 1 with 10 and 5 with 6; as 11 is odd, the two
                // outputs of a point never share a code.
                const ValuePair b =
                    convertOutput(1.5f, z.r, z.x, notationOf(int16_t(11 - out)), settings);
                benchmark::DoNotOptimize(a);
                benchmark::DoNotOptimize(b);
            }
        }
        benchmark::ClobberMemory();
    }
    // Seconds per point: 100 points per iteration, inverted rate.
    state.counters["per_point"] = benchmark::Counter(
        100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConvertPoint)->Unit(benchmark::kMicrosecond);

void BM_TableLine(benchmark::State& state) {
    TablePoint point;
    point.frequency = 1234.567f;
    const float values[7] = {0, 0.5f, -12.3456f, 12345.0f, 0.05f, 9999.6f, 1e10f};
    // Columns count from 1 here, so values[0] only fills its place and is not copied.
    for (int i = 1; i <= 6; ++i) point.value[i] = values[i];
    LineText line;
    for (auto _ : state) {
        buildTableLine(line, 42, point);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_TableLine);

void BM_PointConvertedAndShown(benchmark::State& state) {
    const ConversionSettings settings = benchSettings();
    TablePoint point;
    point.frequency = 1234.567f;
    point.value[1] = 0.5f;
    point.value[2] = 45.0f;
    LineText line;
    for (auto _ : state) {
        const InternalPair z =
            convertInput(point.frequency, point.value[1], point.value[2], notationOf(2), settings);
        const ValuePair a = convertOutput(point.frequency, z.r, z.x, notationOf(3), settings);
        const ValuePair b = convertOutput(point.frequency, z.r, z.x, notationOf(7), settings);
        // Only columns 3 to 6 are overwritten; the inputs in 1 and 2 stay, so every iteration
        // converts the same point.
        point.value[3] = a.value1;
        point.value[4] = a.value2;
        point.value[5] = b.value1;
        point.value[6] = b.value2;
        buildTableLine(line, 42, point);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_PointConvertedAndShown);

}  // namespace
}  // namespace kelmora
