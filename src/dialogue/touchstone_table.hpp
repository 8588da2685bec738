// How the records of a Touchstone file become points of the dialogue's table: the precise
// points, in the notation and unit the table takes, rounded to single precision once.
#pragma once

#include "convert/notations.hpp"
#include "exchange/touchstone_read.hpp"
#include "records/run_state.hpp"
#include "text/read_status.hpp"

namespace kelmora {

// The table's unit for a file: GHz when the file gives GHz or when its highest frequency
// would not fit the table's frequency field in MHz (100 000 MHz or more), else MHz.
char tableUnitOfFile(const TouchstoneHeader& header, double highestFrequencyHz);

// One record as a point of the table: its frequency in the table's unit, its pair in
// `notation` (touchstoneNotation) at port 1. S11 in dB or magnitude from a DB or MA file is
// the file's own pair; every other pair comes from the precise point. An infinite impedance
// or admittance is the table's open circuit, INFINITE_MARK in both values, and a value
// beyond the float range the stand-in with its sign. Returns Accepted, or TouchstoneRange when a
// number of the record as written lies beyond the single-precision range.
ReadStatus tablePointOfRecord(const TouchstoneHeader& header, const TouchstoneRecord& record,
                              Notation notation, char unit, TablePoint& point);

}  // namespace kelmora
