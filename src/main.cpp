#include <iostream>

#include "textio/console.hpp"
#include "textio/prompts.hpp"

int main() {
    kelmora::Console console(std::cin, std::cout, std::cerr);
    try {
        kelmora::showBanner(console);
        kelmora::stopProgram(console);
    } catch (const kelmora::ProgramExit& exit) {
        return exit.exitCode;
    }
}
