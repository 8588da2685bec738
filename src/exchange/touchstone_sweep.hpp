// The records of a Touchstone file as the precise engine's one-port points: the reflection,
// impedance or admittance at the port read, in double precision, taken straight from the
// file's own form (real and imaginary parts as written; dB and magnitude with their angle
// through the polar form).
#pragma once

#include "exchange/touchstone_read.hpp"
#include "precise/notation_values.hpp"
#include "precise/one_port.hpp"
#include "precise/two_port.hpp"

namespace kelmora {

// A pair of the file's format as a complex number (angles in degrees).
Complex complexOfPair(TouchstoneFormat format, const std::array<double, 2>& pair);

// The form of the points at `port` (1 or 2; a one-port file has port 1 only): S as the
// reflection against the port's own reference, Z in ohms, Y in siemens.
SweepForm touchstoneForm(const TouchstoneHeader& header, int port);

// The point of a record at `port`: a one-port record gives its pair; a two-port record what
// the port shows with the other port terminated in its own reference: S11 or S22; for Z
// Z11 - Z12 Z21 / (Z22 + R2) (and the same the other way for port 2); for Y
// Y11 - Y12 Y21 / (Y22 + 1/R2). Version 1 files hold Z and Y divided by R, version 2 files
// in ohms and siemens.
SweepPoint touchstoneSweepPoint(const TouchstoneHeader& header, const TouchstoneRecord& record,
                                int port);

// The four parameters of a two-port record as the file holds them (N11, N21, N12, N22): S as
// written, Z in ohms and Y in siemens (version 1 files hold them divided by R).
TwoPortMatrix touchstoneMatrix(const TouchstoneHeader& header, const TouchstoneRecord& record);

// The notation the dialogue's table takes a file's points in, and which the converter writes
// as the input pair, for the port read: S against 50 ohms at that port as S in dB (DB) or as
// its magnitude (MA, RI); S against another reference and Z as R/X; Y as G/B.
Notation touchstoneNotation(const TouchstoneHeader& header, int port = 1);

}  // namespace kelmora
