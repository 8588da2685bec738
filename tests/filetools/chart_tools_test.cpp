// Charts of whole files as a user asks for them: files in each format, the same bytes for the
// same input, never over an existing file; the terminal chart's size and colour; and the
// static program handing a chart file to its companion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/csv_text.hpp"
#include "support/measured_sweeps.hpp"
#include "support/program_runner.hpp"
#include "support/tools_in_process.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing_support::fieldsOf;
using testing_support::linesOf;
using testing_support::numberOf;
using testing_support::numbersOf;
using testing_support::ProgramResult;
using testing_support::readFile;
using testing_support::runBinary;
using testing_support::runToolsInProcess;
using testing_support::TemporaryFolder;
using testing_support::wholeLinesOf;
using testing_support::writeFile;

// Two antennas: a series resonance near 7.1 MHz and a mismatched whip.
void writeAntennas(const TemporaryFolder& folder) {
    writeFile(folder / "a.s1p",
              "! dipole\n# MHZ Z RI R 50\n6.9 1.2 -0.8\n7.0 1.2 -0.4\n7.1 1.2 0.02\n"
              "7.2 1.2 0.45\n7.3 1.2 0.9\n");
    writeFile(folder / "b.s1p", "# MHZ S MA R 50\n6.9 0.5 -60\n7.1 0.4 -20\n7.3 0.45 30\n");
}

// The width of a line as a terminal shows it: UTF-8 characters, without colour codes.
size_t shownWidth(const std::string& line) {
    size_t width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == 0x1b) {
            while (i < line.size() && line[i] != 'm') ++i;
            continue;
        }
        if ((c & 0xC0) != 0x80) ++width;
    }
    return width;
}

TEST(ChartTools, FilesInEachFormatTheSameBytesTwiceNeverOverAFile) {
    TemporaryFolder folder;
    writeAntennas(folder);
    const std::string a = (folder / "a.s1p").string();
    const std::string b = (folder / "b.s1p").string();
    struct Case {
        std::string name;
        std::vector<std::string> options;
        std::string magic;  // how the file begins
    };
    const Case cases[] = {
        {"smith.png", {"--plot=smith", "--vswr=2"}, "\x89PNG"},
        {"vswr.svg", {"--plot=vswr", "--vswr=2", "--check=vswr<=3@7M:7.2M"}, "<?xml"},
        {"rx.pdf", {"--plot=5", "--at=7.05M"}, "%PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* copy : {"", "again-"}) {
            std::vector<std::string> args = c.options;
            args.push_back("--output=" + (folder / (copy + c.name)).string());
            args.push_back(a);
            args.push_back(b);
            const ProgramResult r = runToolsInProcess(args, "");
            ASSERT_EQ(r.code, 0) << r.err;
        }
        const std::string bytes = readFile(folder / c.name);
        EXPECT_EQ(bytes.rfind(c.magic, 0), 0u);
        EXPECT_EQ(bytes, readFile(folder / ("again-" + c.name))) << "not the same bytes";
        // Never over an existing file.
        std::vector<std::string> args = c.options;
        args.push_back("--output=" + (folder / c.name).string());
        args.push_back(a);
        EXPECT_EQ(runToolsInProcess(args, "").code, 1);
        EXPECT_EQ(readFile(folder / c.name), bytes);
    }
    // A name of no chart format is a usage error.
    EXPECT_EQ(
        runToolsInProcess({"--plot=smith", "--output=" + (folder / "x.gif").string(), a}, "").code,
        2);
}

TEST(ChartTools, TheTerminalChartFitsItsTerminalInColourOnlyWhenAsked) {
    TemporaryFolder folder;
    writeAntennas(folder);
    const std::string a = (folder / "a.s1p").string();
    struct Plot {
        const char* option;
        const char* first;  // where the first frequency shows: the readout, or the axis
    };
    for (const Plot& p :
         {Plot{"--plot=smith", "1 first 6.9 MHz"}, Plot{"--plot=vswr,rl", "6.9 "}}) {
        const char* plot = p.option;
        SCOPED_TRACE(plot);
        // Not a terminal: as on one of 80 by 24, the last line left for the prompt; no colour.
        const ProgramResult plain = runToolsInProcess({plot, a}, "");
        ASSERT_EQ(plain.code, 0) << plain.err;
        const std::vector<std::string> lines = linesOf(plain.out);
        EXPECT_LE(lines.size(), 23u);
        for (const std::string& line : lines) EXPECT_LE(shownWidth(line), 80u) << line;
        EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);
        // The readout is whole at 80 by 24: the file's name and its first point.
        EXPECT_NE(plain.out.find("a.s1p"), std::string::npos);
        EXPECT_NE(plain.out.find(p.first), std::string::npos) << plain.out;
        const ProgramResult coloured = runToolsInProcess({plot, "--color=always", a}, "");
        EXPECT_NE(coloured.out.find("\x1b["), std::string::npos);
        // ASCII where the locale is not UTF-8.
        const ProgramResult ascii =
            runToolsInProcess({plot, a}, "", false, TerminalCharacters::Ascii);
        EXPECT_TRUE(std::all_of(ascii.out.begin(), ascii.out.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 128; }));
    }
}

// The static program hands a chart file to its companion, which lies beside it.
TEST(ChartTools, TheProgramHandsAChartFileToItsCompanion) {
    TemporaryFolder folder;
    writeAntennas(folder);
    const ProgramResult r =
        runBinary(folder.path(), {"--plot=smith", "--output=chart.png", "a.s1p"}, fs::path());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readFile(folder / "chart.png").rfind("\x89PNG", 0), 0u);
}

// The chart's readout in the terminal as one line of text, every run of blanks one blank.
std::string flatText(const std::string& out) {
    std::string text;
    for (char c : out) {
        const char blank = c == '\n' ? ' ' : c;
        if (blank != ' ' || (!text.empty() && text.back() != ' ')) text += blank;
    }
    return text;
}

TEST(ChartTools, AFailingCheckOnAChartEndsWithOneAndSaysWhichAsWithoutPlot) {
    TemporaryFolder folder;
    writeAntennas(folder);
    const std::string a = (folder / "a.s1p").string();
    struct Case {
        std::string check;
        int code;
    };
    for (const Case& c :
         {Case{"--check=vswr<=1.1@7M:7.2M", 1}, Case{"--check=vswr<=3@7M:7.2M", 0}}) {
        SCOPED_TRACE(c.check);
        const ProgramResult alone = runToolsInProcess({c.check, a}, "");
        EXPECT_EQ(alone.code, c.code);
        const ProgramResult terminal = runToolsInProcess({"--plot=vswr", c.check, a}, "");
        EXPECT_EQ(terminal.code, c.code) << terminal.err;
        EXPECT_NE(terminal.out.find(c.code == 1 ? "FAIL" : "PASS"), std::string::npos);
        const ProgramResult file = runToolsInProcess(
            {"--plot=smith", c.check,
             "--output=" + (folder / (c.check.substr(8, 8) + ".png")).string(), a},
            "");
        EXPECT_EQ(file.code, c.code) << file.err;
        if (c.code == 1) {
            EXPECT_NE(file.err.find("a.s1p: FAIL  vswr<=1.1@7M:7.2M  worst"), std::string::npos)
                << file.err;
        } else {
            EXPECT_TRUE(file.err.empty()) << file.err;
        }
    }
}

TEST(ChartTools, MarkersOfTheKindsAskedForAtMostTenResonancesAFile) {
    TemporaryFolder folder;
    writeFile(folder / "wire.s1p", testing_support::touchstoneText(testing_support::longWire()));
    const std::string wire = (folder / "wire.s1p").string();
    const auto entries = [&](const std::vector<std::string>& options) {
        std::vector<std::string> args = {"--plot=smith"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(wire);
        const ProgramResult r = runToolsInProcess(args, "");
        EXPECT_EQ(r.code, 0) << r.err;
        return flatText(r.out);
    };
    // Every kind by default: the first and last points, the lowest VSWR, ten resonances.
    const std::string all = entries({});
    EXPECT_NE(all.find("+6 resonances not marked"), std::string::npos) << all;
    EXPECT_NE(all.find("1 first 1 MHz"), std::string::npos) << all;
    const std::string some = entries({"--markers=first,last"});
    EXPECT_NE(some.find("1 first 1 MHz"), std::string::npos) << some;
    EXPECT_NE(some.find("2 last 30 MHz"), std::string::npos) << some;
    EXPECT_EQ(some.find("series"), std::string::npos) << some;
    const std::string none = entries({"--markers=none"});
    EXPECT_EQ(none.find("1 first"), std::string::npos) << none;
    // The resonances alone: ten numbered, in order of frequency.
    const std::string resonances = entries({"--markers=res"});
    EXPECT_NE(resonances.find("1 series 1.78 MHz"), std::string::npos) << resonances;
    EXPECT_EQ(resonances.find(" 11 "), std::string::npos) << resonances;
}

TEST(ChartTools, AMatchOnAChartNamesEachSolutionsParts) {
    TemporaryFolder folder;
    writeFile(folder / "dipole.s1p",
              testing_support::touchstoneText(testing_support::dipole(7.14e6, 3)));
    const std::string dipole = (folder / "dipole.s1p").string();
    for (const char* plot : {"--plot=vswr", "--plot=smith"}) {
        SCOPED_TRACE(plot);
        const ProgramResult r = runToolsInProcess({plot, "--match=7.1M", dipole}, "");
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string text = flatText(r.out);
        EXPECT_NE(text.find("match at 7.1 MHz to 50 ohm"), std::string::npos) << text;
        // Each solution's parts (a line of the legend, wrapped beside the chart).
        for (const char* part :
             {"1: shunt C 150 pF,", "series L 620 nH", "2: shunt L 2200 nH,", "series C 820 pF"}) {
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << r.out;
        }
        // --series chooses the parts the legend names.
        const ProgramResult e12 =
            runToolsInProcess({plot, "--match=7.1M", "--series=E12", dipole}, "");
        EXPECT_NE(flatText(e12.out).find("series L 680 nH"), std::string::npos) << e12.out;
        // A match that cannot be drawn is said to be.
        const ProgramResult outside = runToolsInProcess({plot, "--match=9M", dipole}, "");
        EXPECT_EQ(outside.code, 0) << outside.err;
        for (const char* part : {"note: the match frequency", "outside the sweep"}) {
            EXPECT_NE(outside.out.find(part), std::string::npos) << part << "\n" << outside.out;
        }
    }
}

TEST(ChartTools, NoColourOnADumbTerminalUnlessAlways) {
    TemporaryFolder folder;
    writeAntennas(folder);
    const std::string a = (folder / "a.s1p").string();
    const char* term = std::getenv("TERM");
    const std::string saved = term ? term : "";
    ::setenv("TERM", "xterm-256color", 1);
    EXPECT_NE(runToolsInProcess({"--plot=smith", a}, "", true).out.find('\x1b'), std::string::npos);
    ::setenv("TERM", "dumb", 1);
    EXPECT_EQ(runToolsInProcess({"--plot=smith", a}, "", true).out.find('\x1b'), std::string::npos);
    EXPECT_NE(runToolsInProcess({"--plot=smith", "--color=always", a}, "", true).out.find('\x1b'),
              std::string::npos);
    if (term) {
        ::setenv("TERM", saved.c_str(), 1);
    } else {
        ::unsetenv("TERM");
    }
}

}  // namespace
}  // namespace kelmora
