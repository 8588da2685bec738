// The numbers of the file tools: a Touchstone word read, a figure written with ten
// significant digits, a frequency written as its shortest text. Values as a measured sweep
// gives them; reported per number.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "text/double_reading.hpp"
#include "text/number_text.hpp"

namespace kelmora {
namespace {

// Times numbers turned into text and text turned into numbers, over sets built before the timed
// loop starts. An iteration walks its whole set, and the set's size goes to perNumber, which
// scales the time down to one number. Both reading benchmarks run through readWords on identical
// words, so they differ only in the reader called.
inline constexpr size_t SAMPLE = 4096;

std::vector<double> figures() {
    std::vector<double> values;
    for (size_t i = 0; i < SAMPLE; ++i) {
        const double m = double(i % 997) / 1000.0;
        const double a = double(i % 3601) / 10.0 - 180.0;
        // The divisor is at least (1 - m)^2, and m goes no higher than 0.996, so it stays near
        // 0.000016 or above and the quotient is finite.
        values.push_back(50.0 * (1.0 - m * m) / (1.0 + m * m - 2.0 * m * std::cos(a)));
        // Dividing by i + 1 keeps the first step, i = 0, from dividing by zero.
        values.push_back(1e9 * m * std::sin(a) / (2e6 * 3.14159 * double(i + 1)));
    }
    return values;
}

// The count is for one iteration, since the counter multiplies it by the iterations itself:
// figures() gives two values a step, so 8192, not SAMPLE.
void perNumber(benchmark::State& state, size_t count) {
    state.counters["per_number"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WriteSignificant(benchmark::State& state) {
    const std::vector<double> values = figures();
    char text[NUMBER_TEXT_CAPACITY];
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(writeSignificant(text, v, 10));
    }
    perNumber(state, values.size());
}
BENCHMARK(BM_WriteSignificant);

void BM_WriteShortestFrequency(benchmark::State& state) {
    std::vector<double> values;
    // Whole kilohertz steps from 1000000 to 5095000, all held exactly by a double.
    for (size_t i = 0; i < SAMPLE; ++i) values.push_back(1e6 + double(i) * 1000.0);
    char text[NUMBER_TEXT_CAPACITY];
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(writeShortest(text, v));
    }
    perNumber(state, values.size());
}
BENCHMARK(BM_WriteShortestFrequency);

std::vector<std::string> touchstoneWords() {
    std::vector<std::string> words;
    std::array<char, 64> text;
    for (size_t i = 0; i < SAMPLE; ++i) {
        snprintf(text.data(), text.size(), "%.6f", double(i % 997 + 1) / 1000.0);
        words.emplace_back(text.data());
        // Runs from -179.9500 to 180.0500, so signed and unsigned words of differing lengths are
        // both read.
        snprintf(text.data(), text.size(), "%.4f", double(i % 3601) / 10.0 - 179.95);
        words.emplace_back(text.data());
    }
    return words;
}

// The reader of the file tools against the C++ library's, on the same words.
template <typename Reader>
void readWords(benchmark::State& state, Reader read) {
    const std::vector<std::string> words = touchstoneWords();
    for (auto _ : state) {
        for (const std::string& word : words) {
            double value = 0.0;
            // The status and the parsed value are both consumed; otherwise the compiler could skip
            // computing the one left unused.
            benchmark::DoNotOptimize(read(word.data(), word.data() + word.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    perNumber(state, words.size());
}

void BM_ReadDouble(benchmark::State& state) {
    readWords(state, [](const char* first, const char* last, double& value) {
        return readDouble(first, last, value);
    });
}
BENCHMARK(BM_ReadDouble);

void BM_ReadDoubleByTheLibrary(benchmark::State& state) {
    // std::from_chars is overloaded and cannot be passed by name alone; the lambda's double&
    // parameter selects the double overload.
    readWords(state, [](const char* first, const char* last, double& value) {
        return std::from_chars(first, last, value);
    });
}
BENCHMARK(BM_ReadDoubleByTheLibrary);

}  // namespace
}  // namespace kelmora
