/*
 * Turns lists of arguments into a CommandLine through parseCommandLine and compares what comes
 * back with tables of expected results. The action decides which part of the result matters: Run
 * is read with the file names, display choice and Smith flag, Tools with the options and inputs
 * under tools, and Refuse with the problem text. Every test goes through the one helper, parse,
 * and no state passes between cases, so rows can be added or reordered freely. Refusal texts are
 * mostly built from the constants in tool_texts.hpp, so rewording one there does not break the
 * tables.
 */
#include "program/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// The program's name fills slot 0, as in main. The pointers borrow from args, which lives until
// the call is over; callers read the result after that, so whatever a CommandLine keeps has to be
// a copy. Unlike main's argv, this list has no null pointer at its end, so the parser must stop by
// the count: two arguments give a count of 3.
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
    // Rows without --display expect Auto, which pins the default. Where --display comes twice the
    // later one holds, none then auto giving Auto, unlike the file tools' single-value options,
    // which are refused when repeated. An option standing between two names leaves the names'
    // order alone.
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
    // The flag counts on either side of a file name, as the row with "a" in front shows; only a
    // "--" before it turns it into a name.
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
    // The flag takes no value and its spelling is case-sensitive; a near miss is refused, not
    // taken as a file name.
    EXPECT_EQ(parse({"--smith=yes"}).action, CommandAction::Refuse);
    EXPECT_EQ(parse({"--Smith"}).action, CommandAction::Refuse);
}

TEST(CommandLine, HelpVersionAndRefusedOptions) {
    struct Case {
        std::vector<std::string> args;
        CommandAction action;
    };
    // The whole list is read before the action is settled, so --bogus after --help still refuses
    // the run. Of --version and --help, only the order with --version first is pinned. An option
    // that needs a value is refused both with nothing after the equals sign and with no equals
    // sign at all.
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
        {{"-"}, CommandAction::Run},  // "-" alone is a name, standard input for the file tools
    };
    for (const Case& c : cases) {
        // The message reads the first argument, so each row here needs at least one.
        EXPECT_EQ(parse(c.args).action, c.action) << c.args[0];
    }
    EXPECT_EQ(parse({"-q"}).problem, "kelmora: unknown option '-q'");
}

TEST(CommandLine, AnyOptionOfTheFileToolsMakesARunOfTheFileTools) {
    struct Case {
        std::vector<std::string> args;
        CommandAction action;
        // Compared with tools.inputs, not files. Help and Version rows still expect their names
        // here, while a Run row expects none.
        std::vector<std::string> inputs;
    };
    // The options may stand before or after the inputs, and "--" lets an input begin with a dash.
    // An output named feed.s1p is work enough without --to, whereas o.csv alone is refused further
    // down as nothing to do.
    const Case cases[] = {
        {{"--to=8", "meas.s1p"}, CommandAction::Tools, {"meas.s1p"}},
        {{"meas.s1p", "--to=3,5"}, CommandAction::Tools, {"meas.s1p"}},
        {{"--to=5", "-"}, CommandAction::Tools, {"-"}},
        {{"--to=5", "a.s1p", "b.s1p"}, CommandAction::Tools, {"a.s1p", "b.s1p"}},
        {{"--to=1", "--output=out.csv", "--", "-in"}, CommandAction::Tools, {"-in"}},
        {{"--output=feed.s1p", "feed.dat"}, CommandAction::Tools, {"feed.dat"}},
        // --help and --version win over the file tools.
        {{"--to=2", "--help", "in"}, CommandAction::Help, {"in"}},
        {{"--version", "--to=2", "in"}, CommandAction::Version, {"in"}},
        // An option after "--" is a name: the dialogue's blank file names.
        {{"--", "--to=5"}, CommandAction::Run, {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action) << c.args[0];
        EXPECT_EQ(line.tools.inputs, c.inputs) << c.args[0];
    }
}

TEST(CommandLine, OptionsOfTheFileTools) {
    // The three entries of --to give four figures, because 5 stands for resistance and reactance
    // together; the order asked for is kept. The --zo is accepted with this list, but beside
    // --to=5 alone the refusal table has it turned down as unused.
    const CommandLine line = parse({"--to=5,rl,q", "--zo=75.5", "--digits=6", "--freq-unit=khz",
                                    "--port=2", "--output=-", "two.s2p"});
    // Stops the test here on a refusal, since the checks below mean something only for a Tools
    // run, and prints the parser's reason.
    ASSERT_EQ(line.action, CommandAction::Tools) << line.problem;
    const ToolOptions& o = line.tools;
    EXPECT_EQ(o.figures, (std::vector<Figure>{Figure::Resistance, Figure::Reactance,
                                              Figure::ReturnLoss, Figure::Q}));
    EXPECT_EQ(o.zo, 75.5);
    EXPECT_EQ(o.digits, 6);
    // The unit is held as a power of ten, so kHz is 3, and the lower-case spelling is accepted.
    EXPECT_EQ(o.frequencyExponent, 3);
    EXPECT_EQ(o.port, 2);
    EXPECT_EQ(o.output, "-");
    // Flags may be given again; checks add up.
    const CommandLine twice =
        parse({"--report", "--report", "--check=vswr<2@1M:2M", "--check=rl>9@1M:2M", "in"});
    // Both --check bounds must survive: a count of 1 would mean that the second had replaced the
    // first. A report and checks may share a run.
    ASSERT_EQ(twice.action, CommandAction::Tools) << twice.problem;
    EXPECT_TRUE(twice.tools.report);
    EXPECT_EQ(twice.tools.checks.size(), 2u);
}

TEST(CommandLine, RefusalsOfTheFileTools) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;  // the line before the usage
    };
    // Built from figureNameList() so that the expected text follows the list of figures the
    // program itself offers.
    const std::string badFigures =
        std::string(TOOL_BAD_FIGURES_LEAD) + figureNameList() + std::string(TOOL_BAD_FIGURES_TAIL);
    const std::string badReference(TOOL_BAD_REFERENCE);
    // Every row but the one for a missing input names an input, so that refusal cannot answer in
    // place of the one meant. Numbers 0 and 11 lie just outside the figures, while 10 is known but
    // needs --zo. 65537 is 65536 + 1 and would pass as figure 1 if cut to 16 bits. A reference
    // must be a finite number above zero with nothing after it. The chart's limit counts figures,
    // not entries: 5,6 has two entries but names 4.
    const Case cases[] = {
        {{"--to=0", "in"}, badFigures},
        {{"--to=11", "in"}, badFigures},
        {{"--to=3,11", "in"}, badFigures},
        {{"--to=-1", "in"}, badFigures},
        {{"--to=65537", "in"}, badFigures},
        {{"--to=w", "in"}, badFigures},
        {{"--to=", "in"}, badFigures},
        {{"--to", "in"}, badFigures},
        {{"--to=1,", "in"}, badFigures},
        {{"--to=5,,8", "in"}, badFigures},
        {{"--to=10", "in"}, std::string(TOOL_NEEDS_REFERENCE)},
        {{"--to=5,10", "in"}, std::string(TOOL_NEEDS_REFERENCE)},
        {{"--to=10", "--zo=0", "in"}, badReference},
        {{"--to=10", "--zo=-50", "in"}, badReference},
        {{"--to=10", "--zo=inf", "in"}, badReference},
        {{"--to=10", "--zo=nan", "in"}, badReference},
        {{"--to=10", "--zo=50ohm", "in"}, badReference},
        {{"--to=5", "--zo=75", "in"}, std::string(TOOL_UNUSED_REFERENCE)},
        {{"--zo=50", "in"}, std::string(TOOL_NOTHING_TO_DO)},
        {{"--output=o.csv", "in"}, std::string(TOOL_NOTHING_TO_DO)},
        {{"--to=5"}, std::string(TOOL_NO_INPUT)},
        {{"--to=5", "-", "-"}, std::string(TOOL_STANDARD_INPUT_TWICE)},
        {{"--output=x.s1p", "a", "b"}, std::string(TOOL_TOUCHSTONE_ONE_INPUT)},
        {{"--to=5", "--output=", "in"}, std::string(TOOL_EMPTY_OUTPUT)},
        {{"--to=5", "--digits=0", "in"}, std::string(TOOL_BAD_DIGITS)},
        {{"--to=5", "--digits=18", "in"}, std::string(TOOL_BAD_DIGITS)},
        {{"--to=5", "--freq-unit=THz", "in"}, std::string(TOOL_BAD_FREQUENCY_UNIT)},
        {{"--to=5", "--port=3", "in"}, std::string(TOOL_BAD_PORT)},
        {{"--to=5", "--smith", "in"}, "kelmora: --smith" + std::string(TOOL_DIALOGUE_OPTION_TAIL)},
        {{"--to=5", "--plot-png=p.png", "in"},
         "kelmora: --plot-png" + std::string(TOOL_DIALOGUE_OPTION_TAIL)},
        {{"--display=none", "--to=5", "in"},
         "kelmora: --display" + std::string(TOOL_DIALOGUE_OPTION_TAIL)},
        {{"--to=5", "--frobnicate", "in"}, "kelmora: unknown option '--frobnicate'"},
        // An option that takes one value, given twice: the first would be dropped unsaid.
        {{"--to=5", "--to=6", "in"}, "kelmora: --to" + std::string(TOOL_GIVEN_TWICE)},
        {{"--to=5", "--zo=50", "--zo=75", "in"}, "kelmora: --zo" + std::string(TOOL_GIVEN_TWICE)},
        {{"--report", "--vswr=2", "--vswr=3", "in"},
         "kelmora: --vswr" + std::string(TOOL_GIVEN_TWICE)},
        {{"--report=yes", "in"}, "kelmora: --report: " + std::string(TOOL_TAKES_NO_VALUE)},
        // An option that does nothing in the run asked for is named with that run.
        {{"--report", "--json", "--series=E12", "in"},
         "kelmora: --series does nothing with --report"},
        {{"--check=vswr<2@1M:2M", "--json", "in"}, "kelmora: --json does nothing with --check"},
        {{"--to=5", "--plot=smith", "in"}, "kelmora: --to does nothing with --plot"},
        {{"--plot=smith", "--size=400x300", "in"},
         "kelmora: --size does nothing with a chart in the terminal" +
             std::string(TOOL_CHART_FILE_ONLY)},
        {{"--plot=vswr", "--output=c.png", "--color=never", "in"},
         "kelmora: --color does nothing with a chart file"},
        {{"--plot=smith", "--log-freq", "in"},
         "kelmora: --log-freq does nothing with --plot=smith"},
        {{"--plot=vswr", "--admittance", "in"},
         "kelmora: --admittance does nothing with a chart against frequency"},
        {{"--to=5", "--json", "in"}, "kelmora: --json does nothing with a conversion"},
        {{"--plot=smith", "--ymax=5", "in"}, "kelmora: --ymax does nothing with --plot=smith"},
        {{"--report", "--markers=min", "in"}, "kelmora: --markers does nothing with --report"},
        // The chart's own options: two figures at most, the marker kinds and the bounds.
        {{"--plot=vswr,rl,r", "in"}, std::string(TOOL_PLOT_TOO_MANY_LEAD) + "vswr,rl,r names 3"},
        {{"--plot=5,6", "in"}, std::string(TOOL_PLOT_TOO_MANY_LEAD) + "5,6 names 4"},
        {{"--plot=smith", "--markers=min,peaks", "in"}, std::string(TOOL_BAD_MARKERS)},
        {{"--plot=smith", "--markers=", "in"}, std::string(TOOL_BAD_MARKERS)},
        {{"--plot=vswr", "--ymax=ten", "in"}, std::string(TOOL_BAD_YMAX)},
        {{"--plot=vswr", "--ymin=nan", "in"}, std::string(TOOL_BAD_YMIN)},
        {{"--plot=vswr", "--ymin=3", "--ymax=2", "in"}, std::string(TOOL_BOUNDS_CROSSED)},
        // The parts of a chart's match, without a match.
        {{"--plot=smith", "--series=E12", "in"}, std::string(TOOL_SERIES_NEEDS_MATCH)},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        // The index picks the second argument, or the first when there is only one: 1 % 3 is 1 and
        // 1 % 1 is 0. An empty row would divide by zero.
        EXPECT_EQ(line.action, CommandAction::Refuse)
            << c.args[0] << " " << c.args[1 % c.args.size()];
        // The action alone would let a row pass for the wrong reason, so the whole text is
        // compared.
        EXPECT_EQ(line.problem, c.problem) << c.args[0] << " " << c.args[1 % c.args.size()];
    }
}

}  // namespace
}  // namespace kelmora
