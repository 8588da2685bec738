// The corrections as a user gives them: loads measured through delays, lines and fixtures
// (worked out here by chain matrices, support/network_model.hpp, and written to Touchstone
// files) come back within 1e-9 from the converter; every tool answers for the device and says
// what was removed; bad values are usage errors naming the option and the value, and points
// that cannot be corrected are refused with their frequency, never written as nan.
#include <gtest/gtest.h>

#include <charconv>
#include <complex>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "support/csv_text.hpp"
#include "support/network_model.hpp"
#include "support/tools_in_process.hpp"

namespace kelmora {
namespace {

using testing_support::cascade;
using testing_support::Chain;
using testing_support::fieldsOf;
using testing_support::impedanceAgainst;
using testing_support::inputImpedance;
using testing_support::lineChain;
using testing_support::linesOf;
using testing_support::numberOf;
using testing_support::numbersOf;
using testing_support::ProgramResult;
using testing_support::readFile;
using testing_support::reflectionAgainst;
using testing_support::relativeError;
using testing_support::runToolsInProcess;
using testing_support::scatteringOf;
using testing_support::seriesChain;
using testing_support::shuntChain;
using testing_support::TemporaryFolder;
using testing_support::wholeLinesOf;
using testing_support::writeFile;
using Z = std::complex<double>;
using Json = nlohmann::json;

constexpr double PI = std::numbers::pi;
constexpr double C = testing_support::LIGHT_M_PER_S;
const std::string EXAMPLES = KELMORA_TEST_DATA "/../examples/";

std::string shortest(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A measurement: loads seen through `network` at each frequency, as S in RI against
// `reference`, every number as the shortest text that reads back to it.
struct Measurement {
    std::vector<double> hz;
    std::vector<Z> loads;
    std::string text;
};

const std::vector<Z> LOADS = {{50.0, 0.0}, {10.0, -300.0},  {200.0, 75.0},
                              {0.5, 2.0},  {5000.0, -20.0}, {75.0, -75.0}};

Measurement measure(const std::function<Chain(double)>& network, double reference) {
    Measurement m;
    m.text = "! measured through the network\n# HZ S RI R " + shortest(reference) + "\n";
    for (size_t i = 0; i < 12; ++i) {
        const double hz = 10e6 + 20e6 * double(i);
        const Z load = LOADS[i % LOADS.size()];
        const Z g = reflectionAgainst(inputImpedance(network(hz), load), reference);
        m.hz.push_back(hz);
        m.loads.push_back(load);
        m.text += shortest(hz) + " " + shortest(g.real()) + " " + shortest(g.imag()) + "\n";
    }
    return m;
}

// A fixture's file: the network's S against r1 and r2 at 5 MHz steps across the measurement.
std::string fixtureFile(const std::function<Chain(double)>& network, double r1, double r2) {
    std::string text = "! fixture\n[Version] 2.0\n# HZ S RI R " + shortest(r1) +
                       "\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Reference] " +
                       shortest(r1) + " " + shortest(r2) + "\n[Number of Frequencies] 49\n" +
                       "[Network Data]\n";
    for (int i = 0; i < 49; ++i) {
        const double hz = 5e6 * double(i + 1);
        text += shortest(hz);
        for (const Z& s : scatteringOf(network(hz), r1, r2)) {
            text += " " + shortest(s.real()) + " " + shortest(s.imag());
        }
        text += "\n";
    }
    return text + "[End]\n";
}

// Parts of a fixture: a series resistor, a stretch of 60-ohm line, a shunt capacitor.
Chain fixtureParts(double hz) {
    return cascade(cascade(seriesChain({4.7, 0.0}), lineChain(0.05, 0.7, 60.0, 0.1, 1e9, hz)),
                   shuntChain({0.0, 2.0 * PI * hz * 1.5e-12}));
}
// The same parts from the device's side.
Chain fixturePartsReversed(double hz) {
    return cascade(cascade(shuntChain({0.0, 2.0 * PI * hz * 1.5e-12}),
                           lineChain(0.05, 0.7, 60.0, 0.1, 1e9, hz)),
                   seriesChain({4.7, 0.0}));
}

struct RecoveryCase {
    const char* name;
    double reference;  // of the measurement
    std::function<Chain(double)> network;
    std::vector<std::string> corrections;       // "@fix" is the fixture's file
    std::function<Chain(double)> fixture = {};  // the fixture file's network, or none
    double fixtureR1 = 50.0;
    double fixtureR2 = 50.0;
};

class Recovery : public ::testing::TestWithParam<RecoveryCase> {};

// The converter's R and X (17 digits) are the loads', and its input pair is the file's own.
TEST_P(Recovery, TheConverterGivesBackTheLoads) {
    const RecoveryCase& c = GetParam();
    TemporaryFolder folder;
    const Measurement m = measure(c.network, c.reference);
    writeFile(folder / "meas.s1p", m.text);
    if (c.fixture) writeFile(folder / "fix.s2p", fixtureFile(c.fixture, c.fixtureR1, c.fixtureR2));
    std::vector<std::string> args = {"--to=5", "--digits=17"};
    for (std::string a : c.corrections) {
        const size_t at = a.find("@fix");
        if (at != std::string::npos) a.replace(at, 4, (folder / "fix.s2p").string());
        args.push_back(a);
    }
    args.push_back((folder / "meas.s1p").string());
    const ProgramResult r = runToolsInProcess(args, "");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), m.hz.size() + 1);
    // The input pair of S against 50 ohms is its magnitude and angle, else R and X.
    const bool at50 = c.reference == 50.0;
    EXPECT_EQ(lines[0], at50 ? "freq_Hz,in_S11_mag,in_S11_deg,R_ohm,X_ohm"
                             : "freq_Hz,in_R_ohm,in_X_ohm,R_ohm,X_ohm");
    for (size_t i = 0; i < m.hz.size(); ++i) {
        const std::vector<double> row = numbersOf(lines[i + 1]);
        EXPECT_EQ(row[0], m.hz[i]);
        EXPECT_LT(relativeError({row[3], row[4]}, m.loads[i]), 1e-9)
            << m.loads[i] << " at " << m.hz[i] << ": " << lines[i + 1];
        // The input pair: the measured point itself.
        const Z g = reflectionAgainst(inputImpedance(c.network(m.hz[i]), m.loads[i]), c.reference);
        if (at50) {
            EXPECT_LT(std::abs(std::polar(row[1], row[2] * PI / 180.0) - g), 1e-9) << lines[i + 1];
        } else {
            EXPECT_LT(relativeError({row[1], row[2]}, impedanceAgainst(g, c.reference)), 1e-9)
                << lines[i + 1];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, Recovery,
    ::testing::Values(
        RecoveryCase{"Delay",
                     50.0,
                     [](double hz) { return lineChain(0.85e-9 * C, 1.0, 50.0, 0.0, 0.0, hz); },
                     {"--delay=850ps"}},
        RecoveryCase{"LosslessLine",
                     50.0,
                     [](double hz) { return lineChain(1.5, 0.66, 50.0, 0.0, 0.0, hz); },
                     {"--line=150cm"}},
        RecoveryCase{"LossyLineOfOtherImpedance",
                     50.0,
                     [](double hz) { return lineChain(18 * 0.0254, 0.8, 75.0, 0.5, 100e6, hz); },
                     {"--line=18in,vf=0.8,z0=75,loss=0.5dB@100MHz"}},
        RecoveryCase{"LineAtTheDataReference",
                     75.0,
                     [](double hz) { return lineChain(3 * 0.3048, 0.66, 75.0, 1.0, 50e6, hz); },
                     {"--line=3ft,loss=1@50M"}},
        RecoveryCase{
            "FixtureAgainst75", 50.0, fixtureParts, {"--deembed=@fix"}, fixtureParts, 75.0, 75.0},
        RecoveryCase{"FixtureReversed",
                     50.0,
                     fixtureParts,
                     {"--deembed=@fix,reverse"},
                     fixturePartsReversed,
                     50.0,
                     25.0},
        RecoveryCase{"InTheOrderGiven",
                     50.0,
                     [](double hz) {
                         return cascade(cascade(lineChain(2e-9 * C, 1.0, 50.0, 0.0, 0.0, hz),
                                                fixtureParts(hz)),
                                        lineChain(0.3, 0.7, 93.0, 0.2, 200e6, hz));
                     },
                     {"--delay=2ns", "--deembed=@fix", "--line=0.3m,vf=0.7,z0=93,loss=0.2dB@200M"},
                     fixtureParts,
                     50.0,
                     50.0}),
    [](const auto& info) { return std::string(info.param.name); });

ProgramResult run(std::vector<std::string> args) { return runToolsInProcess(args, ""); }

// The example of the README: the dipole measured at the shack end of 1.5 m of coax gives,
// with the line removed, every answer the dipole gives measured at its feed point, headed by
// what was removed.
TEST(CorrectionsInEveryTool, TheDipoleThroughItsCoaxIsTheDipole) {
    const std::string coax = EXAMPLES + "ant_coax.s1p";
    const std::string dipole = EXAMPLES + "ant.s1p";
    const std::string line = "--line=1.5m";
    const std::string after = " after --line=1.5m,vf=0.66";
    // The report, the checks and the match: the same but for the name.
    for (const std::vector<std::string>& asked : {std::vector<std::string>{"--report"},
                                                  {"--report", "--check=vswr<=2@7.0M:7.2M"},
                                                  {"--match=7.1M"}}) {
        std::vector<std::string> corrected = asked;
        corrected.insert(corrected.end(), {line, coax});
        std::vector<std::string> plain = asked;
        plain.push_back(dipole);
        const ProgramResult a = run(corrected);
        const ProgramResult b = run(plain);
        ASSERT_EQ(a.code, 0) << a.err;
        std::string expected = b.out;
        expected.replace(0, dipole.size(), coax + after);
        EXPECT_EQ(a.out, expected);
    }
    // As measured, the report finds no resonance at all.
    EXPECT_NE(run({"--report", coax}).out.find("resonances   none"), std::string::npos);
    // The device's figures, the file's own pair.
    const auto rows = linesOf(run({"--to=5", "--at=7.05M", line, coax}).out);
    const auto plain = linesOf(run({"--to=5", "--at=7.05M", dipole}).out);
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<double> got = numbersOf(rows[1]);
    const std::vector<double> want = numbersOf(plain[1]);
    EXPECT_NEAR(got[3], want[3], 1e-6);
    EXPECT_NEAR(got[4], want[4], 1e-6);
    const std::vector<double> measured =
        numbersOf(linesOf(run({"--to=5", "--at=7.05M", coax}).out)[1]);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i], measured[i]) << "the input pair, interpolated in the file as measured";
    }
    // The chart's readout says it under the title.
    for (const char* chart : {"--plot=smith", "--plot=vswr"}) {
        const ProgramResult r = run({chart, "--color=never", line, coax});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(after.substr(1)), std::string::npos) << chart;
    }
}

// The one point of --z is measured through the line too, for the converter and the match.
TEST(CorrectionsInEveryTool, TheOnePointOfZIsCorrected) {
    // The load behind the line: the measured impedance seen back through the line (a line of
    // negative length undoes one).
    const Z load = inputImpedance(lineChain(-1.0, 0.66, 50.0, 0.0, 0.0, 100e6), {50.0, 10.0});
    const auto rows =
        linesOf(run({"--z=50+10j", "--freq=100M", "--line=1m", "--to=5", "--digits=17"}).out);
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<double> row = numbersOf(rows[1]);
    EXPECT_EQ(row[1], 50.0);
    EXPECT_EQ(row[2], 10.0);
    EXPECT_LT(relativeError({row[3], row[4]}, load), 1e-9) << rows[1];
    const ProgramResult match = run({"--z=50+10j", "--match=100M", "--line=1m"});
    EXPECT_EQ(match.out.rfind("50+10j after --line=1m,vf=0.66: load 49.329 + j9.9099 ohm at "
                              "100 MHz",
                              0),
              0u)
        << match.out;
}

TEST(CorrectionsInEveryTool, TouchstoneOfTheDeviceSaysWhatWasRemoved) {
    TemporaryFolder folder;
    const std::string out = (folder / "dipole.s1p").string();
    const ProgramResult r =
        run({"--line=1.5m,vf=0.66", "--digits=12", "--output=" + out, EXAMPLES + "ant_coax.s1p"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = linesOf(readFile(out));
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[1], "! after --line=1.5m,vf=0.66");
    EXPECT_EQ(lines[2], "# MHZ S MA R 50");
    // Read back, it is the dipole.
    const auto back = linesOf(run({"--to=5", out}).out);
    const auto dipole = linesOf(run({"--to=5", EXAMPLES + "ant.s1p"}).out);
    ASSERT_EQ(back.size(), dipole.size());
    for (size_t i = 1; i < back.size(); ++i) {
        const std::vector<double> a = numbersOf(back[i]);
        const std::vector<double> b = numbersOf(dipole[i]);
        EXPECT_LT(relativeError({a[3], a[4]}, {b[3], b[4]}), 1e-7) << back[i];
    }
}

TEST(CorrectionsInEveryTool, TheJsonGivesEachCorrectionInSiUnits) {
    TemporaryFolder folder;
    writeFile(folder / "fix.s2p", fixtureFile(fixtureParts, 75.0, 75.0));
    const std::string fixture = (folder / "fix.s2p").string();
    writeFile(folder / "meas.s1p", "# MHZ S RI R 50\n100 0.1 0.2\n110 0.2 0.1\n");
    const ProgramResult r =
        run({"--report", "--json", "--delay=-1.5ns", "--deembed=" + fixture,
             "--line=18in,z0=75,loss=0.3dB@1G", (folder / "meas.s1p").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json corrections = Json::parse(r.out)[0]["corrections"];
    ASSERT_EQ(corrections.size(), 3u);
    EXPECT_EQ(corrections[0]["option"], "--delay=-1.5ns");
    EXPECT_EQ(corrections[0]["kind"], "delay");
    EXPECT_DOUBLE_EQ(corrections[0]["delay_s"].get<double>(), -1.5e-9);
    EXPECT_EQ(corrections[1]["kind"], "fixture");
    EXPECT_EQ(corrections[1]["file"], fixture);
    EXPECT_EQ(corrections[1]["reverse"], false);
    EXPECT_EQ(corrections[1]["reference_ohm"], Json::array({75.0, 75.0}));
    EXPECT_EQ(corrections[1]["freq_min_Hz"], 5e6);
    EXPECT_EQ(corrections[1]["freq_max_Hz"], 245e6);
    EXPECT_EQ(corrections[2]["option"], "--line=18in,z0=75,loss=0.3dB@1G,vf=0.66");
    EXPECT_EQ(corrections[2]["kind"], "line");
    EXPECT_DOUBLE_EQ(corrections[2]["length_m"].get<double>(), 18 * 0.0254);
    EXPECT_EQ(corrections[2]["velocity_factor"], 0.66);
    EXPECT_DOUBLE_EQ(corrections[2]["delay_s"].get<double>(), 18 * 0.0254 / (0.66 * C));
    EXPECT_EQ(corrections[2]["z0_ohm"], 75.0);
    EXPECT_EQ(corrections[2]["loss_dB"], 0.3);
    EXPECT_EQ(corrections[2]["loss_freq_Hz"], 1e9);
    // Nothing corrected: an empty list; a line's impedance the data's reference.
    EXPECT_EQ(
        Json::parse(
            run({"--report", "--json", (folder / "meas.s1p").string()}).out)[0]["corrections"],
        Json::array());
    EXPECT_EQ(
        Json::parse(run({"--match=100M", "--json", "--line=1m", (folder / "meas.s1p").string()})
                        .out)[0]["corrections"][0]["z0_ohm"],
        50.0);
}

TEST(CorrectionsInEveryTool, BadValuesAreUsageErrorsNamingOptionAndValue) {
    struct Case {
        const char* option;
        const char* problem;
    };
    for (const Case& c : {
             Case{"--line=-1.5m", "is not negative"},
             Case{"--line=1.5M", "a length is metres"},
             Case{"--line=1.5 m", "a length is metres"},
             Case{"--line=", "a length is metres"},
             Case{"--line=1m,vf=0", "a velocity factor lies above 0 and at most 1"},
             Case{"--line=1m,vf=1.01", "a velocity factor lies above 0 and at most 1"},
             Case{"--line=1m,vf=-0.66", "a velocity factor lies above 0 and at most 1"},
             Case{"--line=1m,z0=0", "a line's impedance is ohms above 0"},
             Case{"--line=1m,z0=-50", "a line's impedance is ohms above 0"},
             Case{"--line=1m,loss=0.5dB", "a loss needs the frequency"},
             Case{"--line=1m,loss=0.5dB@0", "above 0 Hz"},
             Case{"--line=1m,loss=half@1G", "a loss is decibels"},
             Case{"--line=1m,loss=1@1m", "milli or mega"},
             Case{"--line=1m,vf=0.7,vf=0.8", "each at most once"},
             Case{"--line=1m,length=2", "each at most once"},
             Case{"--delay=1.23 ns", "a delay is seconds"},
             Case{"--delay=1.23nS", "a delay is seconds"},
             Case{"--delay=fast", "a delay is seconds"},
             Case{"--delay=inf", "a delay is seconds"},
             Case{"--deembed=", "a fixture is a two-port Touchstone file"},
             Case{"--deembed=-", "a fixture is a two-port Touchstone file"},
         }) {
        const ProgramResult r = run({c.option, "--report", EXAMPLES + "ant.s1p"});
        EXPECT_EQ(r.code, 2) << c.option;
        EXPECT_EQ(r.err.rfind(std::string("kelmora: ") + c.option + ": ", 0), 0u)
            << c.option << ": " << r.err;
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << c.option << ": " << r.err;
        EXPECT_EQ(linesOf(r.err).size(), 2u) << r.err;
    }
}

// Refused with the frequency (or both ranges), exit status 1, the rows before it written and
// no value that is no number.
TEST(CorrectionsInEveryTool, PointsThatCannotBeCorrectedAreRefused) {
    TemporaryFolder folder;
    const auto path = [&](const char* name) { return (folder / name).string(); };
    // S21 is 0 at 20 MHz; S22 (G - S11) + S12 S21 is 0 at G = -0.5. A loss of 2953 dB at
    // 10 MHz is made good by e^680 there, and by more than the doubles hold at 12 MHz.
    writeFile(folder / "fix.s2p",
              "# MHZ S RI R 50\n10 0 0 0.5 0 0.5 0 0.5 0\n20 0 0 0 0 0.5 0 0.5 0\n"
              "30 0 0 0.5 0 0.5 0 0.5 0\n");
    writeFile(folder / "one.s1p", "! one port\n# MHZ S RI R 50\n10 0 0\n");
    writeFile(folder / "wide.s1p", "# MHZ S RI R 50\n5 0.1 0\n15 0.1 0\n40 0.1 0\n");
    writeFile(folder / "null.s1p", "# MHZ S RI R 50\n10 0.1 0\n15 0.1 0\n20 0.1 0\n");
    writeFile(folder / "pole.s1p", "# MHZ S RI R 50\n10 0.1 0\n30 -0.5 0\n");
    writeFile(folder / "bright.s1p", "# MHZ S RI R 50\n10 0.1 0\n12 0.1 0\n14 0.1 0\n");
    const std::string fix = "--deembed=" + path("fix.s2p");
    const std::string NO_VALUE =
        " gives no finite value (it divides by zero, or goes beyond the largest number)";
    struct Case {
        std::vector<std::string> args;
        std::string message;
        size_t rows;  // rows written before it, the header included
    };
    for (const Case& c : {
             Case{{fix, path("wide.s1p")},
                  "kelmora: " + path("wide.s1p") +
                      ": the sweep (5 MHz to 40 MHz) reaches outside "
                      "the fixture " +
                      path("fix.s2p") + " (10 MHz to 30 MHz)",
                  1},
             Case{{fix, path("null.s1p")},
                  "kelmora: " + path("null.s1p") + ": at 20 MHz the fixture " + path("fix.s2p") +
                      " transmits nothing (S12 S21 = 0): it cannot be removed there",
                  3},
             Case{{fix, path("pole.s1p")},
                  "kelmora: " + path("pole.s1p") + ": at 30 MHz removing " + fix + NO_VALUE,
                  2},
             Case{{"--line=1m,loss=2953dB@10M", path("bright.s1p")},
                  "kelmora: " + path("bright.s1p") +
                      ": at 12 MHz removing --line=1m,loss=2953dB@10M,vf=0.66" + NO_VALUE,
                  2},
             Case{{"--deembed=" + path("one.s1p"), path("null.s1p")},
                  "kelmora: " + path("one.s1p") +
                      ":3: a fixture is a two-port Touchstone file: this one has one port",
                  0},
             Case{{"--deembed=" + path("none.s2p"), path("null.s1p")},
                  "kelmora: " + path("none.s2p") + ": No such file or directory",
                  0},
         }) {
        std::vector<std::string> args = {"--to=5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult r = run(args);
        EXPECT_EQ(r.code, 1) << c.message;
        EXPECT_EQ(r.err, c.message + "\n");
        EXPECT_EQ(linesOf(r.out).size(), c.rows) << r.out;
        EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
        // The report refuses the input as a whole.
        args[0] = "--report";
        const ProgramResult report = run(args);
        EXPECT_EQ(report.code, 1);
        EXPECT_EQ(report.out, "");
    }
}

}  // namespace
}  // namespace kelmora
