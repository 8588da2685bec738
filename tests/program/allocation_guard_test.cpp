// A cheap guard for the dialogue's speed work: the heap is used at start-up only, so a
// session of 100 points allocates exactly as often as a session of one. Every allocation of
// this test program is counted by its own operator new; the run's input is made and its
// output thrown away without allocating while the count runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>

#include "program/program.hpp"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every form of new and delete that the library's own code may call in this program (the
// forms that take no alignment): a form left to the library would allocate through the
// sanitizer's allocator and be freed here, or the other way round.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace kelmora {
namespace {

// Standard output that keeps nothing.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// New data in S11 magnitude and angle, shown as |Z| and VSWR: a table of `points` points, a
// change of its first line, a single entry, quit.
std::string session(int points) {
    std::string script = "1\n2,3,9\nG\n1\n";
    for (int i = 1; i <= points; ++i) {
        script += std::to_string(i) + ",0." + std::to_string(i % 10) + "," +
                  std::to_string(i * 3 % 360) + "\n";
    }
    if (points < 100) script += "999\n";
    return script + "0\n0\n1\n1.5,0.5,45\n5\n";
}

// The allocations of one whole run of the dialogue on `script`.
long allocationsOfSession(const std::string& script) {
    std::istringstream in(script);
    Discard discard;
    std::ostream out(&discard);
    std::ostream err(&discard);
    const char* argv[] = {"kelmora"};
    const long before = allocations.load();
    const int code = runProgram(1, argv, in, out, err, false, TerminalCharacters::Ascii);
    const long counted = allocations.load() - before;
    EXPECT_EQ(code, 0);
    return counted;
}

TEST(AllocationGuard, AHundredPointSessionAllocatesNoMoreThanAOnePointSession) {
    const long one = allocationsOfSession(session(1));
    const long hundred = allocationsOfSession(session(100));
    EXPECT_EQ(hundred, one) << "the dialogue allocates per answer or per point";
    EXPECT_LT(one, 20) << "start-up allocates more than its few records";
}

}  // namespace
}  // namespace kelmora
