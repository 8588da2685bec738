// The program run in-process on strings, for the tests of the layers that see the whole
// program: the command line, the answers as a string, standard output and error captured.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "program/program.hpp"
#include "support/program_runner.hpp"

namespace kelmora::testing_support {

inline ProgramResult runInProcess(const std::vector<std::string>& arguments,
                                  const std::string& answers, bool terminal = false,
                                  TerminalCharacters characters = TerminalCharacters::Ascii) {
    std::vector<const char*> argv{"kelmora"};
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    std::istringstream in(answers);
    std::ostringstream out;
    std::ostringstream err;
    const int code = runProgram(int(argv.size()), argv.data(), in, out, err, terminal, characters);
    return {out.str(), err.str(), code};
}

}  // namespace kelmora::testing_support
