// The converter: a whole Touchstone file or data file converted into two output notations
// and written as CSV (or as a Touchstone file), without the dialogue.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace kelmora {

struct ConverterOptions {
    int16_t output1 = 0;       // --to=O1[,O2]: notation codes 1 to 10
    int16_t output2 = 0;       // 0: defaulted as the dialogue does
    float otherReference = 0;  // --zo=OHMS, the other reference of notation 10; 0 without
    std::string output;        // --output=FILE; empty for standard output
    std::string input;         // INPUT
};

// Exit codes of the converter.
inline constexpr int CONVERTED = 0;
inline constexpr int INPUT_REFUSED = 1;  // the input cannot be read, or the output written

// Converts options.input. Writes CSV to `out` (or the file to options.output, never over an
// existing one) and a one-line message naming the file, the line and the problem to `err`
// when the input cannot be read. Returns the exit code.
int runConverter(const ConverterOptions& options, std::ostream& out, std::ostream& err);

}  // namespace kelmora
