// The program as a whole on strings: which display the command line chooses.
#include "program/program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/in_process.hpp"

namespace kelmora {
namespace {

// A two-point table plotted, then quit from the question after the plot.
const std::string PLOT_SESSION = "1\n5,3\nM\n1\n100,10,1\n200,20,2\n999\n1\n3\n5\n";

using testing_support::ProgramResult;

ProgramResult runWith(const std::vector<const char*>& args, bool terminal,
                      TerminalCharacters characters = TerminalCharacters::Braille) {
    return testing_support::runInProcess(std::vector<std::string>(args.begin(), args.end()),
                                         PLOT_SESSION, terminal, characters);
}

TEST(Display, ThePictureReachesStandardOutputOnlyWhenShown) {
    struct Case {
        const char* option;  // nullptr: none given
        bool terminal;       // standard output is a terminal
        bool picture;        // escape sequences of the terminal picture are written
    };
    const Case cases[] = {
        {nullptr, false, false},
        {nullptr, true, true},
        {"--display=auto", false, false},
        {"--display=auto", true, true},
        {"--display=terminal", false, true},  // forced: into a pipe or a file too
        {"--display=terminal", true, true},
        {"--display=none", true, false},
        {"--display=none", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.option ? c.option : "(none)") << " terminal " << c.terminal);
        std::vector<const char*> args;
        if (c.option != nullptr) args.push_back(c.option);
        const ProgramResult run = runWith(args, c.terminal);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.out.find('\x1b') != std::string::npos, c.picture);
    }
}

TEST(Display, BothChartsAreDrawnInTheCharactersTheLocaleAllows) {
    struct Case {
        const char* chart;  // nullptr: the column plot
        TerminalCharacters characters;
    };
    for (const Case& c :
         {Case{nullptr, TerminalCharacters::Braille}, Case{nullptr, TerminalCharacters::Ascii},
          Case{"--smith", TerminalCharacters::Braille},
          Case{"--smith", TerminalCharacters::Ascii}}) {
        SCOPED_TRACE(::testing::Message()
                     << (c.chart ? c.chart : "column plot") << " "
                     << (c.characters == TerminalCharacters::Ascii ? "ASCII" : "braille"));
        std::vector<const char*> args = {"--display=terminal"};
        if (c.chart != nullptr) args.push_back(c.chart);
        const ProgramResult run = runWith(args, true, c.characters);
        EXPECT_EQ(run.code, 0);
        EXPECT_NE(run.out.find('\x1b'), std::string::npos);
        const bool high = std::any_of(run.out.begin(), run.out.end(),
                                      [](char b) { return static_cast<unsigned char>(b) > 0x7F; });
        EXPECT_EQ(high, c.characters == TerminalCharacters::Braille);
    }
}

}  // namespace
}  // namespace kelmora
