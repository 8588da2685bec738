#include <unistd.h>

#include <iostream>

#include "platform/standard_streams.hpp"
#include "platform/terminal_display.hpp"
#include "program/program.hpp"

namespace {

// Standard input and output go through the program's own buffers for the whole run:
// standard input in large blocks that can tell whether the next answer is already there
// (and is not tied to standard output, so reading does not flush it), standard output kept
// until the console is about to wait for an answer that has not arrived, or the run ends.
// A script that sends all its answers at once thus gets the session in one write; a program
// that waits for each prompt still sees each prompt before it must answer. The standard
// streams get their own buffers back at the end, before the library's exit-time flush.
class StandardStreams {
public:
    StandardStreams()
        : inputBefore_(std::cin.rdbuf(&input_)),
          tieBefore_(std::cin.tie(nullptr)),
          outputBefore_(std::cout.rdbuf(&output_)) {}
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    kelmora::InputBuffer* answers() { return &input_; }
    const kelmora::OutputBuffer* output() const { return &output_; }
    ~StandardStreams() {
        std::cout.flush();
        std::cout.rdbuf(outputBefore_);
        std::cin.tie(tieBefore_);
        std::cin.rdbuf(inputBefore_);
    }

private:
    kelmora::InputBuffer input_{STDIN_FILENO};
    kelmora::OutputBuffer output_{STDOUT_FILENO};
    std::streambuf* inputBefore_;
    std::ostream* tieBefore_;
    std::streambuf* outputBefore_;
};

}  // namespace

int main(int argc, char** argv) {
    // Static: the buffers are large, and kept out of the stack.
    static StandardStreams streams;
    return kelmora::runProgram(argc, argv, std::cin, std::cout, std::cerr,
                               isatty(STDOUT_FILENO) == 1, kelmora::localeTerminalCharacters(),
                               streams.answers(), streams.output());
}
