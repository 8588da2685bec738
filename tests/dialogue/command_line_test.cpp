#include "dialogue/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace kelmora
