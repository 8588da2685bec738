// The dialogue's table seen by the precise engine: a point's frequency in hertz and its typed
// pair as a precise value. Single-precision numbers are taken as the decimals they show (the
// shortest text that reads back as them), so that a typed 7.1 MHz is 7 100 000 Hz and a typed
// 0.1 is 0.1, not the binary neighbours of single precision.
#pragma once

#include "precise/notation_values.hpp"
#include "precise/one_port.hpp"
#include "records/run_state.hpp"

namespace kelmora {

// The double of the shortest decimal that reads back as `value`.
double decimalOf(float value);

// A table frequency in hertz: the decimal it shows times 10^6 (unit 'M') or 10^9 ('G'),
// correctly rounded; with any other unit letter (a data file's own) taken as GHz.
double hertzOfTableFrequency(float frequency, char unitLetter);

// Point i of the table as a precise point, from its frequency and its input pair in the run's
// input notation (against the run's other reference for code 10). `form` is set.
SweepPoint tableSweepPoint(const RunState& run, const PointTable& table, int i, SweepForm& form);

}  // namespace kelmora
