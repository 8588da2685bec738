// The options of the command-line file tools: what a run converts, reports, checks, matches
// or charts, and how it writes it. A run of the file tools is one that names any of their
// options; the dialogue never sees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "precise/figures.hpp"

namespace kelmora {

// The file tools' options as given.
struct ToolOptions {
    std::vector<std::string> inputs;   // INPUT files in order; "-" is standard input
    std::vector<Figure> figures;       // --to: the figures of the rows, in order
    bool figuresGiven = false;         // --to was given
    std::string output;                // --output=FILE; "" or "-" for standard output
    std::optional<double> zo;          // --zo=OHMS
    int digits = 10;                   // --digits=N: significant digits of the values
    std::optional<int> frequencyExponent;  // --freq-unit: 0 Hz, 3 kHz, 6 MHz, 9 GHz
    int port = 1;                      // --port=1|2
};

// Whether an argument is an option of the file tools (its name up to "=" is one of theirs).
bool isToolOption(std::string_view argument);

// Takes one option of the file tools into `options`. Returns "" or the problem, a line that
// names the option.
std::string takeToolOption(std::string_view argument, ToolOptions& options);

// The checks once every argument is taken (the inputs included). Returns "" or the problem.
std::string checkToolOptions(const ToolOptions& options);

}  // namespace kelmora
