/*
 * Spreads the inputs over threads and hands their outcomes on in index order. Threads take the
 * next index from a shared counter and store what they made under the mutex; the calling thread
 * does the same and, between inputs, emits the outcomes that are ready at the front. Since emit
 * runs on the calling thread alone, it needs no lock for the streams it writes.
 */
#include "filetools/inputs_in_order.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace kelmora {

int forEachInputInOrder(size_t count, const std::function<InputOutcome(size_t)>& work,
                        const std::function<void(size_t, const InputOutcome&)>& emit) {
    // hardware_concurrency may give 0 when the number is unknown, hence the 1. No more threads
    // than inputs are used, and a count of 0 takes the plain loop and returns 0.
    const size_t threads =
        std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    if (threads <= 1) {
        int code = 0;
        for (size_t i = 0; i < count; ++i) {
            const InputOutcome outcome = work(i);
            emit(i, outcome);
            code = std::max(code, outcome.code);
        }
        return code;
    }
    std::vector<InputOutcome> outcomes(count);
    std::vector<char> done(count, 0);
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<size_t> next{0};
    // Works on the next input not taken; false when none is left.
    const auto workOnNext = [&] {
        const size_t i = next.fetch_add(1);
        if (i >= count) return false;
        InputOutcome outcome = work(i);
        {
            std::lock_guard<std::mutex> lock(mutex);
            outcomes[i] = std::move(outcome);
            done[i] = 1;
        }
        finished.notify_all();
        return true;
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) {
        pool.emplace_back([&] {
            while (workOnNext()) {
            }
        });
    }
    // This thread works too, and writes the outcomes in order whenever the next is done.
    int code = 0;
    size_t written = 0;
    const auto writeReady = [&] {
        for (;;) {
            InputOutcome outcome;
            {
                // The lock covers only the test and the move, so the other threads can store
                // outcomes while emit writes.
                std::unique_lock<std::mutex> lock(mutex);
                if (written >= count || !done[written]) return;
                outcome = std::move(outcomes[written]);
                outcomes[written] = InputOutcome{};
            }
            emit(written, outcome);
            code = std::max(code, outcome.code);
            ++written;
        }
    };
    while (workOnNext()) writeReady();
    while (written < count) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            // The condition is tested before sleeping, so an outcome stored before this wait is
            // not missed.
            finished.wait(lock, [&] { return done[written] != 0; });
        }
        writeReady();
    }
    for (std::thread& t : pool) t.join();
    return code;
}

int writeAnswersInOrder(const ToolStreams& streams, size_t count, bool json, bool emptyLineBetween,
                        const std::function<InputOutcome(size_t)>& work) {
    if (json) streams.out << "[\n";
    bool wroteAny = false;  // an input refused gives nothing to separate
    const int code = forEachInputInOrder(count, work, [&](size_t, const InputOutcome& outcome) {
        if (!outcome.out.empty()) {
            if (wroteAny && json) {
                streams.out << ",\n";
            } else if (wroteAny && emptyLineBetween) {
                streams.out << "\n";
            }
            streams.out << outcome.out;
            wroteAny = true;
        }
        // Flushing the answer before its messages keeps the two in order where both streams go to
        // one terminal.
        streams.out.flush();
        streams.err << outcome.err;
        streams.err.flush();
    });
    if (json) streams.out << "\n]\n";
    return std::max(code, finishStandardOutput(streams));
}

}  // namespace kelmora
