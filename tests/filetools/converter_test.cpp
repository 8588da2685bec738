// The converter of the file tools, as a user runs it: whole files in double precision, no
// clean-ups and no stand-ins, CSV that Unix tools and numpy read. Expected values are worked
// out here from the files' own numbers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "support/csv_text.hpp"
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
using testing_support::runToolsInProcess;
using testing_support::TemporaryFolder;
using testing_support::wholeLinesOf;
using testing_support::writeFile;
using Z = std::complex<double>;

constexpr double PI = std::numbers::pi;

// A folder with the files of one run, and the run in it.
class Files {
public:
    void add(const std::string& name, const std::string& text) { writeFile(folder / name, text); }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    ProgramResult run(std::vector<std::string> args, const std::string& input = "") const {
        for (std::string& a : args) {
            if (!a.empty() && a[0] == '@') a = path(a.substr(1));
        }
        return runToolsInProcess(args, input);
    }
    TemporaryFolder folder;
};

// The rows of a CSV as numbers, after its header, which must be `header`.
std::vector<std::vector<double>> rowsOf(const ProgramResult& r, const std::string& header) {
    EXPECT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = wholeLinesOf(r.out);
    std::vector<std::vector<double>> rows;
    if (lines.empty()) return rows;
    EXPECT_EQ(lines[0], header);
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<double> row;
        for (const std::string& f : fieldsOf(lines[i])) row.push_back(numberOf(f));
        rows.push_back(row);
    }
    return rows;
}

// Within a part in 1e9 of the expected value (and a tiny absolute slack near zero).
void expectClose(double got, double want, const std::string& what) {
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << what << ": " << got;
    } else if (std::isinf(want)) {
        EXPECT_EQ(got, want) << what;
    } else {
        EXPECT_NEAR(got, want, 1e-9 * std::fabs(want) + 1e-12) << what;
    }
}

double degrees(Z value) { return std::arg(value) * 180.0 / PI; }
Z polar(double magnitude, double angleDegrees) {
    return std::polar(magnitude, angleDegrees * PI / 180.0);
}

TEST(Converter, AReflectionAboveOneKeepsItsNegativeResistance) {
    Files files;
    files.add("active.s1p", "# MHZ S MA R 50\n100 1.2 30\n");
    const Z g = polar(1.2, 30.0);
    const Z z = 50.0 * (1.0 + g) / (1.0 - g);  // -60.85 + j165.96
    const auto rows = rowsOf(files.run({"--to=5,1", "@active.s1p"}),
                             "freq_MHz,in_S11_mag,in_S11_deg,R_ohm,X_ohm,S11_dB,S11_deg");
    ASSERT_EQ(rows.size(), 1u);
    expectClose(rows[0][3], z.real(), "R");
    expectClose(rows[0][4], z.imag(), "X");
    EXPECT_NEAR(rows[0][3], -60.85, 0.005);
    EXPECT_NEAR(rows[0][4], 165.96, 0.005);
    expectClose(rows[0][5], 20.0 * std::log10(1.2), "dB");  // +1.58 dB
    expectClose(rows[0][6], 30.0, "angle");
}

TEST(Converter, SmallAndNearlyOpenValuesStayAsComputed) {
    Files files;
    // A parallel capacitance below 0.01 pF: Y = 1/Z at 10 GHz (a version 1 file writes Z
    // divided by R), Cp = B/w.
    files.add("small.s1p", "# GHZ Z RI R 50\n10 18.2034 -5.7188\n");
    const Z y = 1.0 / (50.0 * Z(18.2034, -5.7188));
    const double cp = y.imag() / (2.0 * PI * 10e9) * 1e12;  // 0.0050 pF
    auto rows =
        rowsOf(files.run({"--to=7", "@small.s1p"}), "freq_GHz,in_R_ohm,in_X_ohm,Rp_ohm,Cp_pF");
    ASSERT_EQ(rows.size(), 1u);
    expectClose(rows[0][4], cp, "Cp");
    EXPECT_NEAR(rows[0][4], 0.0050, 0.00005);
    expectClose(rows[0][3], 1.0 / y.real(), "Rp");

    // 1 pF in parallel with 100 kilohms at 1 MHz, written as S11 magnitude and angle.
    files.add("probe.s1p", "# HZ S MA R 50\n1e6 0.999000500 -0.0360000\n");
    const Z g = polar(0.999000500, -0.0360000);
    const Z y2 = (1.0 - g) / (50.0 * (1.0 + g));
    rows =
        rowsOf(files.run({"--to=7", "@probe.s1p"}), "freq_Hz,in_S11_mag,in_S11_deg,Rp_ohm,Cp_pF");
    ASSERT_EQ(rows.size(), 1u);
    expectClose(rows[0][3], 1.0 / y2.real(), "Rp");
    expectClose(rows[0][4], y2.imag() / (2.0 * PI * 1e6) * 1e12, "Cp");
    EXPECT_NEAR(rows[0][3], 100000.0, 100.0);
    EXPECT_NEAR(rows[0][4], 1.000, 0.001);

    // |S| = 1 at 0.01 degrees: a pure reactance of 50 cot(0.005 degrees), about j573 kilohms.
    files.add("rim.s1p", "# HZ S MA R 50\n1e6 1 0.01\n");
    rows = rowsOf(files.run({"--to=5", "@rim.s1p"}), "freq_Hz,in_S11_mag,in_S11_deg,R_ohm,X_ohm");
    ASSERT_EQ(rows.size(), 1u);
    expectClose(rows[0][4], 50.0 / std::tan(0.005 * PI / 180.0), "X");
    EXPECT_NEAR(rows[0][3], 0.0, 1e-6);
}

TEST(Converter, EveryFrequencyAsWrittenInTheFile) {
    Files files;
    files.add("crystal.s1p",
              "# MHZ S MA R 50\n100 0.9 1\n100.000002 0.9 2\n100.000004 0.9 3\n100.000006 0.9 4\n");
    const ProgramResult r = files.run({"--to=9", "@crystal.s1p"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> frequencies;
    for (const std::string& line : wholeLinesOf(r.out)) frequencies.push_back(fieldsOf(line)[0]);
    EXPECT_EQ(frequencies, (std::vector<std::string>{"freq_MHz", "100", "100.000002", "100.000004",
                                                     "100.000006"}));
    // In hertz, the same points, exactly.
    const ProgramResult hertz = files.run({"--to=9", "--freq-unit=Hz", "@crystal.s1p"});
    EXPECT_NE(hertz.out.find("\n100000002,"), std::string::npos) << hertz.out;
}

TEST(Converter, InfiniteQuantitiesAreInfAndQuantitiesWithoutAValueNan) {
    Files files;
    // The open circuit, the short circuit and the match, each at 1 GHz.
    files.add("ends.s1p", "# GHZ S RI R 50\n1 1 0\n2 -1 0\n3 0 0\n");
    const auto rows = rowsOf(files.run({"--to=5,8,1,9,6", "@ends.s1p"}),
                             "freq_GHz,in_S11_mag,in_S11_deg,R_ohm,X_ohm,Rs_ohm,Ls_nH,S11_dB,"
                             "S11_deg,VSWR,G_mS,B_mS");
    ASSERT_EQ(rows.size(), 3u);
    // Open: R infinite, the reactance without a value; no loss, infinite VSWR, Y = 0.
    expectClose(rows[0][3], INFINITY, "open R");
    expectClose(rows[0][4], NAN, "open X");
    expectClose(rows[0][6], NAN, "open Ls");
    expectClose(rows[0][7], 0.0, "open dB");
    expectClose(rows[0][9], INFINITY, "open VSWR");
    expectClose(rows[0][10], 0.0, "open G");
    // Short: Z = 0, Y infinite.
    expectClose(rows[1][3], 0.0, "short R");
    expectClose(rows[1][10], INFINITY, "short G");
    expectClose(rows[1][8], 180.0, "short angle");
    // Match: no reflection, minus infinity dB, VSWR 1.
    expectClose(rows[2][7], -INFINITY, "match dB");
    expectClose(rows[2][9], 1.0, "match VSWR");
}

TEST(Converter, AnglesLieWithinMinus180And180) {
    Files files;
    files.add("negative.s1p",
              "[Version] 2.0\n# MHZ Z RI\n[Number of Ports] 1\n[Network Data]\n"
              "1 -10 -5\n2 -10 5\n");
    const auto rows = rowsOf(files.run({"--to=3,4", "@negative.s1p"}),
                             "freq_MHz,in_R_ohm,in_X_ohm,Z_ohm,Z_deg,Y_mS,Y_deg");
    ASSERT_EQ(rows.size(), 2u);
    expectClose(rows[0][4], degrees(Z(-10, -5)), "Z angle");  // -153.43, not 206.57
    expectClose(rows[1][6], degrees(1.0 / Z(-10, 5)), "Y angle");
    for (const auto& row : rows) {
        EXPECT_GT(row[4], -180.0);
        EXPECT_LE(row[4], 180.0);
        EXPECT_GT(row[6], -180.0);
        EXPECT_LE(row[6], 180.0);
    }
}

// Each Touchstone form against a computation of its own numbers: S in RI, MA and DB against
// 50 and 75 ohms, Z and Y in versions 1 and 2, into R/X, |G50| and Gamma against --zo.
TEST(Converter, EveryFormOfTouchstoneAgainstItsOwnNumbers) {
    struct Case {
        const char* text;
        Z (*impedance)();
    };
    const Case cases[] = {
        {"# MHZ S RI R 50\n10 0.3 -0.4\n",
         [] { return 50.0 * (1.0 + Z(0.3, -0.4)) / (1.0 - Z(0.3, -0.4)); }},
        {"# MHZ S MA R 50\n10 0.5 -53.130102\n",
         [] {
             const Z g = polar(0.5, -53.130102);
             return 50.0 * (1.0 + g) / (1.0 - g);
         }},
        {"# MHZ S DB R 50\n10 -6.0206 120\n",
         [] {
             const Z g = polar(std::pow(10.0, -6.0206 / 20.0), 120.0);
             return 50.0 * (1.0 + g) / (1.0 - g);
         }},
        {"# MHZ S MA R 75\n10 0.25 45\n",
         [] {
             const Z g = polar(0.25, 45.0);
             return 75.0 * (1.0 + g) / (1.0 - g);
         }},
        {"# MHZ Z RI R 50\n10 1.2 -0.7\n", [] { return Z(60.0, -35.0); }},
        {"[Version] 2.0\n# MHZ Z MA R 10\n[Number of Ports] 1\n[Network Data]\n10 80 30\n",
         [] { return polar(80.0, 30.0); }},
        {"# MHZ Y RI R 50\n10 0.8 0.3\n", [] { return 1.0 / (Z(0.8, 0.3) / 50.0); }},
        {"[Version] 2.0\n# MHZ Y DB R 50\n[Number of Ports] 1\n[Network Data]\n10 -30 -60\n",
         [] { return 1.0 / polar(std::pow(10.0, -30.0 / 20.0), -60.0); }},
    };
    Files files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        files.add("form.s1p", c.text);
        const ProgramResult r = files.run({"--to=5,2,10", "--zo=75", "@form.s1p"});
        ASSERT_EQ(r.code, 0) << r.err;
        const std::vector<std::string> lines = wholeLinesOf(r.out);
        ASSERT_EQ(lines.size(), 2u);
        const std::vector<std::string> names = fieldsOf(lines[0]);
        const std::vector<std::string> fields = fieldsOf(lines[1]);
        ASSERT_EQ(names.size(), fields.size());
        auto value = [&](const std::string& name) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == name) return numberOf(fields[i]);
            }
            ADD_FAILURE() << "no column " << name;
            return double(NAN);
        };
        const Z z = c.impedance();
        const Z g50 = (z - 50.0) / (z + 50.0);
        const Z g75 = (z - 75.0) / (z + 75.0);
        expectClose(value("R_ohm"), z.real(), "R");
        expectClose(value("X_ohm"), z.imag(), "X");
        expectClose(value("S11_mag"), std::abs(g50), "|G50|");
        expectClose(value("S11_deg"), degrees(g50), "angle G50");
        expectClose(value("Gamma_Zo75_mag"), std::abs(g75), "|G75|");
        expectClose(value("Gamma_Zo75_deg"), degrees(g75), "angle G75");
    }
}

TEST(Converter, SeveralInputsInOneCsvWithAFileColumn) {
    Files files;
    files.add("a,1.s1p", "# MHZ S RI R 50\n1 0.1 0\n2 0.2 0\n");
    files.add("b.s1p", "# MHZ Z RI R 50\n3 1 0\n");
    const ProgramResult r = files.run({"--to=5", "@a,1.s1p", "@b.s1p"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = wholeLinesOf(r.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "file,freq_MHz,R_ohm,X_ohm");
    EXPECT_EQ(lines[1].rfind("\"" + files.path("a,1.s1p") + "\",1,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[3], files.path("b.s1p") + ",3,50,0");
}

TEST(Converter, StandardInputAndStandardOutput) {
    Files files;
    const ProgramResult r =
        files.run({"--to=5", "--output=-", "-"}, "# MHZ Z RI R 50\n1 1 0.5\n2 2 -1\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "freq_MHz,in_R_ohm,in_X_ohm,R_ohm,X_ohm\n1,50,25,50,25\n2,100,-50,100,-50\n");
}

TEST(Converter, EitherPortOfATwoPortFile) {
    Files files;
    // S11 = 0.5 at 0 degrees, S22 = 0.2 at 180 degrees.
    files.add("amp.s2p", "# GHZ S MA R 50\n1 0.5 0 4 170 0.01 20 0.2 180\n");
    const auto port1 =
        rowsOf(files.run({"--to=5", "@amp.s2p"}), "freq_GHz,in_S11_mag,in_S11_deg,R_ohm,X_ohm");
    const auto port2 = rowsOf(files.run({"--to=5", "--port=2", "@amp.s2p"}),
                              "freq_GHz,in_S22_mag,in_S22_deg,R_ohm,X_ohm");
    ASSERT_EQ(port1.size(), 1u);
    ASSERT_EQ(port2.size(), 1u);
    expectClose(port1[0][3], 150.0, "port 1 R");
    expectClose(port2[0][3], 50.0 * 0.8 / 1.2, "port 2 R");
    // The input pair is the port's own S, as the file holds it.
    expectClose(port2[0][1], 0.2, "port 2 |S22|");
    expectClose(port2[0][2], 180.0, "port 2 S22 angle");
    // Against 50 and 75 ohms: port 1's S against 50 comes in as S11, port 2's against 75
    // as R and X, as the rule for a reference other than 50 ohms says.
    files.add("mixed.s2p",
              "[Version] 2.0\n# GHZ S MA\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
              "[Reference] 50 75\n[Network Data]\n1 0.5 0 0.01 20 4 170 0.2 180\n");
    const auto mixed1 =
        rowsOf(files.run({"--to=5", "@mixed.s2p"}), "freq_GHz,in_S11_mag,in_S11_deg,R_ohm,X_ohm");
    const auto mixed2 = rowsOf(files.run({"--to=5", "--port=2", "@mixed.s2p"}),
                               "freq_GHz,in_R_ohm,in_X_ohm,R_ohm,X_ohm");
    ASSERT_EQ(mixed1.size(), 1u);
    ASSERT_EQ(mixed2.size(), 1u);
    expectClose(mixed1[0][3], 150.0, "port 1 R against 50");
    expectClose(mixed2[0][1], 75.0 * 0.8 / 1.2, "port 2 in_R against 75");
    expectClose(mixed2[0][3], 75.0 * 0.8 / 1.2, "port 2 R against 75");
    const ProgramResult noted = files.run({"--to=5", "--port=2", "@amp.s2p"});
    EXPECT_NE(noted.err.find("port 2 is read"), std::string::npos) << noted.err;
    // A one-port file has no port 2.
    files.add("one.s1p", "# GHZ S MA R 50\n1 0.5 0\n");
    const ProgramResult refused = files.run({"--to=5", "--port=2", "@one.s1p"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("(E6713)"), std::string::npos) << refused.err;
}

TEST(Converter, RefusedInputsAndOutputs) {
    Files files;
    files.add("counted.s1p",
              "[Version] 2.0\n# MHZ S MA R 50\n[Number of Ports] 1\n"
              "[Number of Frequencies] 3\n[Network Data]\n1 0.5 0\n2 0.5 0\n");
    files.add("broken.s1p", "# MHZ S MA R 50\n100 0.5 10\n200 0.4 twenty\n");
    files.add("kept.csv", "keep me\n");
    // Named as Touchstone, its data before any option line: refused as Touchstone, with the
    // line, not as a data file whose fields it does not hold.
    files.add("bare.s1p", "\n  1 0.5 0\n2 0.4 10\n");
    files.add("bare.S2P", "1 0.5 0 0 0 0 0 0.5 0\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--to=5", "@counted.s1p"},
         "counted.s1p:4: [Number of Frequencies] differs from the "
         "records (E6711)"},
        {{"--to=5", "--output=@out.csv", "@broken.s1p"},
         "broken.s1p:3: a word where a number belongs (E6702)"},
        {{"--to=5", "--output=@kept.csv", "@counted.s1p"}, "kept.csv: File exists"},
        {{"--to=5", "@absent.s1p"}, "absent.s1p: No such file or directory"},
        {{"--to=5", "@bare.s1p"},
         "bare.s1p:2: Touchstone file whose data comes before its option line (# GHZ S MA R "
         "50) (E6714)"},
        {{"--report", "@bare.S2P"}, "bare.S2P:1: Touchstone file whose data comes before"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        for (std::string& a : args) {
            if (a.starts_with("--output=@")) a = "--output=" + files.path(a.substr(10));
        }
        const ProgramResult r = files.run(args);
        EXPECT_EQ(r.code, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(files.folder / "out.csv")) << "a refused input leaves no file";
    EXPECT_EQ(readFile(files.folder / "kept.csv"), "keep me\n");
    EXPECT_EQ(fs::directory_iterator(files.folder.path()) == fs::directory_iterator(), false);
}

TEST(Converter, PortImpedanceCommentsAreSaidToBeNotApplied) {
    Files files;
    files.add("solver.s1p",
              "# GHZ S MA R 50\n1 0.5 10\n! Port Impedance 49.7 -0.3\n"
              "2 0.4 20\n! Port Impedance 49.6 -0.4\n");
    const ProgramResult r = files.run({"--to=5", "@solver.s1p"});
    EXPECT_EQ(r.code, 0);
    const std::string note =
        "solver.s1p:3: the per-frequency port impedances given in comments "
        "are not applied";
    EXPECT_NE(r.err.find(note), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(note), r.err.rfind(note)) << "said once";
}

TEST(Converter, TouchstoneOutputAndDigits) {
    Files files;
    files.add("feed.s1p", "! Feed point\n# KHZ Z RI R 50\n1500 0.8 -0.6\n");  // 40 - j30 ohms
    const ProgramResult r =
        files.run({"--output=" + files.path("feed-out.s1p"), "--digits=6", "@feed.s1p"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Z g = (Z(40, -30) - 50.0) / (Z(40, -30) + 50.0);
    char expected[128];
    std::snprintf(expected, sizeof expected, "! Feed point\n# KHZ S MA R 50\n1500 %.6g %.6g\n",
                  std::abs(g), degrees(g));
    EXPECT_EQ(readFile(files.folder / "feed-out.s1p"), expected);
    const ProgramResult again = files.run({"--output=" + files.path("feed-out.s1p"), "@feed.s1p"});
    EXPECT_EQ(again.code, 1) << "never over an existing file";
    const ProgramResult three = files.run({"--to=5", "--digits=3", "@feed.s1p"});
    EXPECT_EQ(wholeLinesOf(three.out)[1], "1500,40,-30,40,-30");  // the input pair in ohms
    const ProgramResult one = files.run({"--to=3", "--digits=3", "@feed.s1p"});
    EXPECT_EQ(wholeLinesOf(one.out)[1], "1500,40,-30,50,-36.9");
}

// The converter has no 100-point limit: every record of the file is a row, in the order of
// the file and of the command line, however many batches the rows are written in on the other
// cores; an input refused near its end to standard output leaves every row before the refused
// line out, then the message.
TEST(Converter, TakesEveryPointOfALongFileInOrder) {
    Files files;
    const int count = 30000;
    std::string sweep = "# MHZ S MA R 50\n";
    for (int i = 1; i <= count; ++i) {
        sweep += std::to_string(i) + " 0.5 " + std::to_string(i % 180) + "\n";
    }
    files.add("sweep.s1p", sweep);
    files.add("broken.s1p", sweep + "30001 0.5 x\n");
    for (const char* name : {"@sweep.s1p", "@broken.s1p"}) {
        const ProgramResult r = files.run({"--to=3", name});
        const bool broken = std::string(name) == "@broken.s1p";
        EXPECT_EQ(r.code, broken ? 1 : 0) << r.err;
        const std::vector<std::string> lines = wholeLinesOf(r.out);
        ASSERT_EQ(lines.size(), size_t(count) + 1) << name;
        for (int i = 1; i <= count; ++i) {
            ASSERT_EQ(lines[size_t(i)].rfind(std::to_string(i) + ",", 0), 0u) << lines[size_t(i)];
        }
        if (broken) {
            EXPECT_NE(r.err.find("broken.s1p:30002: a word where a number belongs (E6702)"),
                      std::string::npos)
                << r.err;
        }
    }
    // Many inputs, short and long, each row naming its file, in the order of the command line;
    // the refused last one after every row before its refused line.
    std::vector<std::string> args = {"--to=3"};
    std::vector<std::string> expected;
    for (int k = 0; k < 40; ++k) {
        const std::string name = "short" + std::to_string(k) + ".s1p";
        std::string text = "# MHZ S MA R 50\n";
        for (int i = 1; i <= 1 + k * 7; ++i) {
            text += std::to_string(i) + " 0.5 0\n";
            expected.push_back(files.path(name) + "," + std::to_string(i) + ",");
        }
        files.add(name, text);
        args.push_back("@" + name);
    }
    for (const char* name : {"sweep.s1p", "broken.s1p"}) {
        args.push_back(std::string("@") + name);
        for (int i = 1; i <= count; ++i) {
            expected.push_back(files.path(name) + "," + std::to_string(i) + ",");
        }
    }
    const ProgramResult r = files.run(args);
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> lines = wholeLinesOf(r.out);
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(lines[i + 1].rfind(expected[i], 0), 0u) << lines[i + 1];
    }
    EXPECT_NE(r.err.find("broken.s1p:30002: a word where a number belongs (E6702)"),
              std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace kelmora
