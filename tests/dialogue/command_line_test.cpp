/*
 * Turns lists of arguments into a CommandLine through one helper and checks what the parser made
 * of them. The action says what the program is to do: run the dialogue, convert a file, show help
 * or the version, or refuse the arguments. The other fields carry the file names, the display
 * choices, the chart choice and the converter settings. Most tests are tables of cases, so a new
 * rule for an option usually means a new row.
 */
#include "dialogue/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmora {
namespace {

CommandLine parse(std::vector<std::string> args) {
    // The program name takes the first place, as in a real call, so the arguments under test start
    // at index 1. The pointers refer to the strings in args, which must stay unchanged until the
    // parser has returned.
    std::vector<const char*> argv{"kelmora"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    return parseCommandLine(int(argv.size()), argv.data());
}

TEST(CommandLine, FileNamesAreKeptInOrderAndOptionsApart) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> files;
        std::string plotPng;
        DisplayChoice display;
    };
    // Options may stand before, between or after file names without changing the order of the
    // names. When one is repeated the last counts, so none followed by auto gives Auto.
    const Case cases[] = {
        {{}, {}, "", DisplayChoice::Auto},
        {{"data1", "data2"}, {"data1", "data2"}, "", DisplayChoice::Auto},
        {{"--plot-png=plot.png", "a"}, {"a"}, "plot.png", DisplayChoice::Auto},
        {{"a", "--display=none", "b"}, {"a", "b"}, "", DisplayChoice::None},
        {{"--display=terminal"}, {}, "", DisplayChoice::Terminal},
        {{"--display=none", "--display=auto"}, {}, "", DisplayChoice::Auto},
        // After "--" everything is a file name, even what looks like an option.
        {{"--", "-x", "--help"}, {"-x", "--help"}, "", DisplayChoice::Auto},
        // A blank argument is a (blank) file name, used up in its turn.
        {{"", "b"}, {"", "b"}, "", DisplayChoice::Auto},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, CommandAction::Run);
        EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.display.plotPng, c.plotPng);
        EXPECT_EQ(line.display.display, c.display);
    }
}

TEST(CommandLine, SmithChartIsChosenBeforeTheFileNamesOnly) {
    struct Case {
        std::vector<std::string> args;
        bool smith;
        std::vector<std::string> files;
    };
    // Behind "--" the same word is a file name and leaves the chart choice off.
    const Case cases[] = {
        {{}, false, {}},
        {{"--smith"}, true, {}},
        {{"a", "--smith", "--plot-png=p.png"}, true, {"a"}},
        {{"--", "--smith"}, false, {"--smith"}},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, CommandAction::Run);
        EXPECT_EQ(line.smithChart, c.smith);
        EXPECT_EQ(line.files, c.files);
    }
    // The option takes no value and must match in case; anything else is refused and not ignored.
    EXPECT_EQ(parse({"--smith=yes"}).action, CommandAction::Refuse);
    EXPECT_EQ(parse({"--Smith"}).action, CommandAction::Refuse);
}

TEST(CommandLine, HelpVersionAndRefusedOptions) {
    struct Case {
        std::vector<std::string> args;
        CommandAction action;
    };
    // One bad option refuses the whole line even after --help. When --version comes before --help,
    // the version is shown. An option that needs a value is refused both with an empty value and
    // without the equal sign, and a lone "-" is not taken as a file name.
    const Case cases[] = {
        {{"-h"}, CommandAction::Help},
        {{"--help", "data"}, CommandAction::Help},
        {{"--version"}, CommandAction::Version},
        {{"--version", "--help"}, CommandAction::Version},
        {{"-x"}, CommandAction::Refuse},
        {{"--help", "--bogus"}, CommandAction::Refuse},
        {{"--display=sometimes"}, CommandAction::Refuse},
        {{"--plot-png="}, CommandAction::Refuse},
        {{"--plot-png"}, CommandAction::Refuse},
        {{"-"}, CommandAction::Refuse},
    };
    for (const Case& c : cases) {
        // The message uses the first argument, so a row in this table must have at least one.
        EXPECT_EQ(parse(c.args).action, c.action) << c.args[0];
    }
    EXPECT_EQ(parse({"-q"}).problem, "kelmora: unknown option '-q'");
}

TEST(CommandLine, ConverterOptions) {
    struct Case {
        std::vector<std::string> args;
        CommandAction action;
        int16_t output1;
        int16_t output2;
        float reference;  // 0: none given
        std::string output;
        std::string input;
    };
    // A second output of 0 means none, whether left out or written as in 10,0. Notation 10 comes
    // with --zo in its row, since it is refused without one. A repeated --to replaces the earlier
    // one, and "--" lets the input name begin with a dash.
    const Case cases[] = {
        {{"--to=8", "meas.s1p"}, CommandAction::Convert, 8, 0, 0.0f, "", "meas.s1p"},
        {{"meas.s1p", "--to=3,5"}, CommandAction::Convert, 3, 5, 0.0f, "", "meas.s1p"},
        {{"--to=10,0", "--zo=75.5", "in"}, CommandAction::Convert, 10, 0, 75.5f, "", "in"},
        {{"--to=1", "--output=out.csv", "--", "-in"},
         CommandAction::Convert,
         1,
         0,
         0.0f,
         "out.csv",
         "-in"},
        {{"--to=2", "--to=9", "in"}, CommandAction::Convert, 9, 0, 0.0f, "", "in"},
        // --help and --version win over a conversion.
        {{"--to=2", "--help", "in"}, CommandAction::Help, 2, 0, 0.0f, "", "in"},
        {{"--version", "--to=2", "in"}, CommandAction::Version, 2, 0, 0.0f, "", "in"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action) << c.args[0];
        EXPECT_EQ(line.converter.output1, c.output1) << c.args[0];
        EXPECT_EQ(line.converter.output2, c.output2) << c.args[0];
        EXPECT_EQ(line.converter.otherReference, c.reference) << c.args[0];
        EXPECT_EQ(line.converter.output, c.output) << c.args[0];
        EXPECT_EQ(line.converter.input, c.input) << c.args[0];
    }
}

TEST(CommandLine, ConverterRefusals) {
    // 65537 and -65535 would both become 1 if cut down to 16 bits, so the range has to be checked
    // before the number is narrowed. Notation 10, as first or second output, needs a reference
    // that is finite, above zero and free of trailing text. --zo and --output are refused without
    // --to, and a conversion takes exactly one input.
    const std::vector<std::vector<std::string>> refused = {
        {"--to=0", "in"},
        {"--to=11", "in"},
        {"--to=3,11", "in"},
        {"--to=-1", "in"},
        {"--to=65537", "in"},
        {"--to=-65535", "in"},
        {"--to=x", "in"},
        {"--to=", "in"},
        {"--to=1,2,3", "in"},
        {"--to=1,", "in"},
        {"--to= 1", "in"},
        {"--to=10", "in"},
        {"--to=5,10", "in"},
        {"--to=10", "--zo=0", "in"},
        {"--to=10", "--zo=-50", "in"},
        {"--to=10", "--zo=inf", "in"},
        {"--to=10", "--zo=nan", "in"},
        {"--to=10", "--zo=50ohm", "in"},
        {"--zo=50", "in"},
        {"--output=o.csv", "in"},
        {"--to=5"},
        {"--to=5", "a", "b"},
        {"--to=5", "--output=", "in"},
    };
    for (const auto& args : refused) {
        // For a row with one argument 1 % 1 is 0, so the message repeats that argument instead of
        // reading past the end; longer rows show their second.
        EXPECT_EQ(parse(args).action, CommandAction::Refuse)
            << args[0] << " " << args[1 % args.size()];
    }
}

}  // namespace
}  // namespace kelmora
