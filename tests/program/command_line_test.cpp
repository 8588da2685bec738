#include "program/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/prompts.hpp"

namespace kelmora {
namespace {

CommandLine parse(std::vector<std::string> args) {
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
    EXPECT_EQ(parse({"--smith=yes"}).action, CommandAction::Refuse);
    EXPECT_EQ(parse({"--Smith"}).action, CommandAction::Refuse);
}

TEST(CommandLine, HelpVersionAndRefusedOptions) {
    struct Case {
        std::vector<std::string> args;
        CommandAction action;
    };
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
    struct Case {
        std::vector<std::string> args;
        std::string_view problem;  // the line before the usage
    };
    const std::string unknownEmptyOutput = std::string(UNKNOWN_OPTION) + "'--output='";
    const Case cases[] = {
        {{"--to=0", "in"}, CONVERT_BAD_CODES},
        {{"--to=11", "in"}, CONVERT_BAD_CODES},
        {{"--to=3,11", "in"}, CONVERT_BAD_CODES},
        {{"--to=-1", "in"}, CONVERT_BAD_CODES},
        {{"--to=65537", "in"}, CONVERT_BAD_CODES},
        {{"--to=-65535", "in"}, CONVERT_BAD_CODES},
        {{"--to=x", "in"}, CONVERT_BAD_CODES},
        {{"--to=", "in"}, CONVERT_BAD_CODES},
        {{"--to=1,2,3", "in"}, CONVERT_BAD_CODES},
        {{"--to=1,", "in"}, CONVERT_BAD_CODES},
        {{"--to= 1", "in"}, CONVERT_BAD_CODES},
        {{"--to=10", "in"}, CONVERT_NEEDS_REFERENCE},
        {{"--to=5,10", "in"}, CONVERT_NEEDS_REFERENCE},
        {{"--to=10", "--zo=0", "in"}, CONVERT_BAD_REFERENCE},
        {{"--to=10", "--zo=-50", "in"}, CONVERT_BAD_REFERENCE},
        {{"--to=10", "--zo=inf", "in"}, CONVERT_BAD_REFERENCE},
        {{"--to=10", "--zo=nan", "in"}, CONVERT_BAD_REFERENCE},
        {{"--to=10", "--zo=50ohm", "in"}, CONVERT_BAD_REFERENCE},
        {{"--zo=50", "in"}, CONVERT_NEEDS_TO},
        {{"--output=o.csv", "in"}, CONVERT_NEEDS_TO},
        {{"--to=5"}, CONVERT_ONE_INPUT},
        {{"--to=5", "a", "b"}, CONVERT_ONE_INPUT},
        {{"--to=5", "--output=", "in"}, unknownEmptyOutput},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, CommandAction::Refuse)
            << c.args[0] << " " << c.args[1 % c.args.size()];
        EXPECT_EQ(line.problem, c.problem) << c.args[0] << " " << c.args[1 % c.args.size()];
    }
}

}  // namespace
}  // namespace kelmora
