#include <unistd.h>

#include <iostream>

#include "dialogue/program.hpp"
#include "platform/terminal_display.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return kelmora::runProgram(argc, argv, std::cin, std::cout, std::cerr,
                               isatty(STDOUT_FILENO) == 1, kelmora::localeTerminalCharacters());
}
