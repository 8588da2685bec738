// How the records of a Touchstone file become points of the table: the notation and unit the
// file's pairs take, and each record's frequency and pair in them.
#pragma once

#include <cstdint>

#include "convert/notations.hpp"
#include "exchange/touchstone_read.hpp"

namespace kelmora {

// The notation and frequency unit the points of a file take in the table.
struct TouchstoneNotation {
    Notation notation;  // S11 in dB, S11 magnitude, R/X in ohms or G/B in mS
    char unitLetter;    // 'G' for a file in GHz, 'M' for one in Hz, kHz or MHz
};

// One record as a point of the table, rounded to single precision.
struct TouchstonePoint {
    float frequency;  // in MHz or GHz after the notation's unit letter
    float value1;     // the pair in the notation's units
    float value2;
};

// S against 50 ohms: notation 1 for DB, 2 for MA and RI; S against another reference: 5;
// Z: 5; Y: 6.
TouchstoneNotation touchstoneNotation(const TouchstoneHeader& header);

// The point of a record. A one-port record gives its pair; a two-port record gives what
// port 1 shows with port 2 terminated in its reference (S11, or Z11 - Z12 Z21 / (Z22 + R2),
// or Y11 - Y12 Y21 / (Y22 + 1/R2)). S against 50 ohms in DB or MA keeps the values as
// written; RI becomes magnitude and angle; S against R becomes Z = R (1 + S)/(1 - S).
// Version 1 files hold Z and Y divided by R, version 2 files in ohms and siemens. An
// infinite result (S = 1, a zero denominator) is 1e9 in both values, as the table's open
// circuit and short circuit are.
TouchstonePoint touchstonePoint(const TouchstoneHeader& header, const TouchstoneRecord& record);

}  // namespace kelmora
