// Many inputs in one run: each worked on by itself on any of the machine's cores, and what
// each gives written in the order of the command line, each as soon as every one before it
// is written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "filetools/tool_run.hpp"

namespace kelmora {

// What the work on one input gave.
struct InputOutcome {
    std::string out;  // for standard output
    std::string err;  // for standard error
    int code = 0;     // the exit code it asks for
};

// Runs `work` for every input index in [0, count), on up to as many threads as the machine
// has cores, and hands each outcome to `emit` in index order. Returns the highest code.
int forEachInputInOrder(size_t count, const std::function<InputOutcome(size_t)>& work,
                        const std::function<void(size_t, const InputOutcome&)>& emit);

// Runs `work` for every input as forEachInputInOrder does and writes the answers in order:
// text as it is (with an empty line between two inputs' answers when `emptyLineBetween`),
// JSON (`json`) as one array of the objects; what each says on standard error after its
// answer. Returns the highest code, or TOOL_REFUSED when standard output could not be written.
int writeAnswersInOrder(const ToolStreams& streams, size_t count, bool json, bool emptyLineBetween,
                        const std::function<InputOutcome(size_t)>& work);

}  // namespace kelmora
