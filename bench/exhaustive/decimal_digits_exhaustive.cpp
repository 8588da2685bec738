// Every finite float, positive and negative: the fast digit expansion against the reference
// expansion through the library; then every number below 10^8 through the eight-digit word of
// the double-precision writers against its decimal digits. Too slow for the test suite (about
// 2^32 conversions each way); `make digits-exhaustive` runs it, on as many threads as the
// machine has or as the first argument says. Exits 1 and names the first differences, if any.
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "../../tests/fields/decimal_digits_reference.hpp"
#include "fields/decimal_digits.hpp"
#include "text/digit_words.hpp"

namespace {

constexpr uint64_t PATTERNS = uint64_t(1) << 32;
constexpr uint64_t CHUNK = uint64_t(1) << 22;

std::atomic<uint64_t> nextChunk{0};
std::atomic<uint64_t> differences{0};

void checkChunks() {
    for (;;) {
        const uint64_t first = nextChunk.fetch_add(CHUNK);
        if (first >= PATTERNS) return;
        for (uint64_t bits = first; bits < first + CHUNK; ++bits) {
            const float value = std::bit_cast<float>(uint32_t(bits));
            if ((uint32_t(bits) & 0x7F800000u) == 0x7F800000u) continue;  // not finite
            const kelmora::DecimalDigits fast = kelmora::decimalDigits(value);
            const kelmora::reference::Expansion slow = kelmora::reference::decimalDigits(value);
            if (!kelmora::reference::sameDigits(fast, slow) && differences.fetch_add(1) < 10) {
                std::printf("differs: bits 0x%08x (%.9g)\n", unsigned(bits), double(value));
            }
        }
        if (first % (uint64_t(1) << 28) == 0) {
            std::printf("%3d%% ...\n", int(first * 100 / PATTERNS));
            std::fflush(stdout);
        }
    }
}

}  // namespace

// Every value below 10^8 as eightDigits writes it, against its digits worked out one by one.
uint64_t eightDigitDifferences() {
    uint64_t found = 0;
    for (uint32_t value = 0; value < 100000000; ++value) {
        uint64_t expected = 0;
        uint32_t rest = value;
        for (int i = 7; i >= 0; --i) {
            expected |= uint64_t('0' + rest % 10) << (8 * i);
            rest /= 10;
        }
        if (kelmora::eightDigits(value) != expected && found++ < 10) {
            std::printf("eight digits differ: %u\n", unsigned(value));
        }
    }
    return found;
}

int main(int argc, char** argv) {
    unsigned threads =
        argc > 1 ? unsigned(std::atoi(argv[1])) : std::thread::hardware_concurrency();
    if (threads == 0) threads = 1;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i) workers.emplace_back(checkChunks);
    for (std::thread& worker : workers) worker.join();
    const uint64_t found = differences.load();
    std::printf("%llu of the %llu finite floats expand differently\n",
                static_cast<unsigned long long>(found),
                static_cast<unsigned long long>(PATTERNS - (uint64_t(1) << 24)));
    const uint64_t words = eightDigitDifferences();
    std::printf("%llu of the 10^8 eight-digit words differ\n",
                static_cast<unsigned long long>(words));
    return found == 0 && words == 0 ? 0 : 1;
}
