// What the fuzz targets share: the check that stops a target at a broken promise, and the
// lines of a store kept in memory as the disk would get them.
#pragma once

#include <string>
#include <string_view>

#include "text/line_sink.hpp"

namespace kelmora::fuzzing {

// Stops the target where a promise of the code under test does not hold.
inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

// The lines of a store, each ended by CR LF as on the disk.
class MemorySink final : public LineSink {
public:
    void put(std::string_view line) override {
        bytes.append(line);
        bytes.append("\r\n");
    }
    std::string bytes;
};

}  // namespace kelmora::fuzzing
