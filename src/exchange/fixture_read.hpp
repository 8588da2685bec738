// The S-parameters of a fixture read from a two-port Touchstone file (S, or Z and Y turned
// into S against the ports' references), for removing the fixture from a measurement taken
// through it.
#pragma once

#include <cstdint>
#include <string_view>

#include "precise/two_port.hpp"
#include "text/line_source.hpp"
#include "text/read_status.hpp"

namespace kelmora {

// Why a fixture file was not taken.
enum class FixtureFault : uint8_t {
    None,
    Unreadable,     // the Touchstone file cannot be read: `status` says why
    NotTouchstone,  // a data file, which holds one port
    OnePort,        // a Touchstone file of one port
};

struct FixtureReading {
    FixtureFault fault = FixtureFault::None;
    ReadStatus status = ReadStatus::Accepted;  // for Unreadable
    int line = 0;                              // the line the fault names
    TwoPortSweep fixture;
};

// Reads the fixture from `lines`, the file `name` whose first bytes are `start`.
FixtureReading readFixture(LineSource& lines, std::string_view start, std::string_view name);

}  // namespace kelmora
