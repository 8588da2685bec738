/*
 * Collects the records of a two-port Touchstone source as scattering matrices by frequency. The
 * start text is tested before any line is read, then records are pulled one by one until the
 * reader stops. Faults come back in the result, with a line number.
 */
#include "exchange/fixture_read.hpp"

#include "exchange/touchstone_read.hpp"
#include "exchange/touchstone_sweep.hpp"

namespace kelmora {

FixtureReading readFixture(LineSource& lines, std::string_view start, std::string_view name) {
    FixtureReading reading;
    if (!startsTouchstone(start)) {
        reading.fault = FixtureFault::NotTouchstone;
        reading.line = 1;
        return reading;
    }
    TouchstoneReader reader(lines, name);
    TouchstoneRecord record;
    ReadStatus status;
    while ((status = reader.next(record)) == ReadStatus::Accepted) {
        const TouchstoneHeader& header = reader.header();
        if (header.ports != 2) {
            reading.fault = FixtureFault::OnePort;
            reading.line = record.line;
            return reading;
        }
        TwoPortMatrix s = touchstoneMatrix(header, record);
        // Z and Y matrices are converted with the header's reference; other parameters pass
        // through as read.
        if (header.parameter == TouchstoneParameter::Z) {
            s = scatteringOfImpedances(s, header.reference);
        } else if (header.parameter == TouchstoneParameter::Y) {
            s = scatteringOfAdmittances(s, header.reference);
        }
        reading.fixture.points.push_back({record.frequencyHz, s});
    }
    // EndOfInput is the normal way out of the loop; on any other status, points already gathered
    // stay in the result beside the fault.
    if (status != ReadStatus::EndOfInput) {
        reading.fault = FixtureFault::Unreadable;
        reading.status = status;
        reading.line = reader.failureLine();
        return reading;
    }
    reading.fixture.reference = reader.header().reference;
    return reading;
}

}  // namespace kelmora
