// The answers the file tools give about a sweep, as a user asks for them: derived figures,
// values at a frequency, one point without a file, the report, checks and the matching
// network. Expected values are worked out here from the formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "support/csv_text.hpp"
#include "support/tools_in_process.hpp"

namespace kelmora {
namespace {

using testing_support::fieldsOf;
using testing_support::linesOf;
using testing_support::numberOf;
using testing_support::numbersOf;
using testing_support::ProgramResult;
using testing_support::runToolsInProcess;
using testing_support::TemporaryFolder;
using testing_support::wholeLinesOf;
using testing_support::writeFile;
using Z = std::complex<double>;
using Json = nlohmann::json;

constexpr double PI = std::numbers::pi;

// A series RLC: R ohms, L henries, C farads, at f hertz.
Z seriesRlc(double r, double l, double c, double f) {
    const double w = 2.0 * PI * f;
    return {r, w * l - 1.0 / (w * c)};
}

// A sweep of `count` points from f1 to f2 as a version 2 Z file in ohms.
std::string sweepFile(double f1, double f2, int count, Z (*impedance)(double)) {
    std::string text = "[Version] 2.0\n# HZ Z RI\n[Number of Ports] 1\n[Network Data]\n";
    char line[128];
    for (int i = 0; i < count; ++i) {
        const double f = f1 + (f2 - f1) * i / (count - 1);
        const Z z = impedance(f);
        std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", f, z.real(), z.imag());
        text += line;
    }
    return text;
}

// A dipole near 7.1 MHz: 60 ohms with a series resonance of 15 uH and C for 7.1 MHz.
constexpr double DIPOLE_L = 15e-6;
const double DIPOLE_C = 1.0 / (DIPOLE_L * std::pow(2.0 * PI * 7.1e6, 2));
Z dipole(double f) { return seriesRlc(60.0, DIPOLE_L, DIPOLE_C, f); }

class Sweep {
public:
    Sweep() { writeFile(folder / "ant.s1p", sweepFile(6.5e6, 7.7e6, 201, dipole)); }
    std::string path() const { return (folder / "ant.s1p").string(); }
    ProgramResult run(std::vector<std::string> args) const {
        args.push_back(path());
        return runToolsInProcess(args, "");
    }
    TemporaryFolder folder;
};

TEST(AnalysisTools, DerivedFiguresBesideTheNotations) {
    const ProgramResult r = runToolsInProcess(
        {"--z=35-40j", "--freq=7.1M", "--to=rl,ml,q,vswr,cs,lp,5", "--zo=75"}, "");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              "freq_Hz,in_R_ohm,in_X_ohm,RL_Zo75_dB,ML_Zo75_dB,Q,VSWR_Zo75,Cs_pF,Lp_nH,"
              "R_ohm,X_ohm");
    const std::vector<double> v = numbersOf(rows[1]);
    const Z z(35, -40);
    const Z g = (z - 75.0) / (z + 75.0);
    const double w = 2.0 * PI * 7.1e6;
    const double expected[] = {7.1e6,
                               35,
                               -40,
                               -20.0 * std::log10(std::abs(g)),
                               -10.0 * std::log10(1.0 - std::norm(g)),
                               40.0 / 35.0,
                               (1 + std::abs(g)) / (1 - std::abs(g)),
                               -1.0 / (w * -40.0) * 1e12,
                               -1.0 / (w * (1.0 / z).imag()) * 1e9,
                               35,
                               -40};
    ASSERT_EQ(v.size(), std::size(expected));
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i], expected[i], 1e-9 * std::fabs(expected[i])) << "column " << i;
    }
}

TEST(AnalysisTools, FrequenciesAsEngineersWriteThem) {
    const Sweep sweep;
    const ProgramResult forms = sweep.run({"--to=5", "--at=7100000,7.1e6,7.1M,7.1MHz,7100k"});
    ASSERT_EQ(forms.code, 0) << forms.err;
    const std::vector<std::string> rows = linesOf(forms.out);
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 2; i < rows.size(); ++i) EXPECT_EQ(rows[i], rows[1]);
    // "m" is milli or mega: refused, with a message that says so.
    const ProgramResult milli = sweep.run({"--to=5", "--at=7.1m"});
    EXPECT_EQ(milli.code, 2);
    EXPECT_NE(milli.err.find("--at"), std::string::npos) << milli.err;
    EXPECT_NE(milli.err.find("7.1m"), std::string::npos) << milli.err;
}

TEST(AnalysisTools, ValuesAtAFrequencyAreInterpolatedInTheReflection) {
    TemporaryFolder folder;
    writeFile(folder / "two.s1p", "# MHZ S RI R 50\n10 0.2 0.1\n20 -0.4 0.5\n");
    const std::string file = (folder / "two.s1p").string();
    const ProgramResult r = runToolsInProcess({"--to=2", "--at=12.5M,20M", file}, "");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), 3u);
    const Z g = Z(0.2, 0.1) + 0.25 * (Z(-0.4, 0.5) - Z(0.2, 0.1));
    const std::vector<double> at = numbersOf(rows[1]);
    EXPECT_EQ(at[0], 12.5);
    // Written with 10 significant digits.
    EXPECT_NEAR(at[3], std::abs(g), 1e-9 * std::abs(g));
    EXPECT_NEAR(at[4], std::arg(g) * 180.0 / PI, 1e-9 * 76.0);
    EXPECT_NEAR(numbersOf(rows[2])[3], std::abs(Z(-0.4, 0.5)), 1e-9);
    // Outside the file's range: an error naming the frequency, exit 1.
    const ProgramResult outside = runToolsInProcess({"--to=2", "--at=15M,25M", file}, "");
    EXPECT_EQ(outside.code, 1);
    EXPECT_NE(outside.err.find("25 MHz is outside the sweep (10 MHz to 20 MHz)"), std::string::npos)
        << outside.err;
}

TEST(AnalysisTools, OnePointWithoutAFile) {
    const ProgramResult r = runToolsInProcess({"--z=35-40j", "--freq=7.1M", "--to=7,8"}, "");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<double> v = numbersOf(linesOf(r.out)[1]);
    const Z y = 1.0 / Z(35, -40);
    const double w = 2.0 * PI * 7.1e6;
    // Written with 10 significant digits.
    EXPECT_NEAR(v[3], 1.0 / y.real(), 1e-9 * 81.0);
    EXPECT_NEAR(v[4], y.imag() / w * 1e12, 1e-9 * 318.0);
    EXPECT_NEAR(v[6], -40.0 / w * 1e9, 1e-9 * 897.0);
    struct Refusal {
        std::vector<std::string> args;
        int code;
    };
    const Refusal refusals[] = {
        {{"--z=35-40j", "--to=7"}, 2},               // no frequency
        {{"--z=35-40x", "--freq=1M", "--to=5"}, 2},  // not an impedance
        {{"--z=35-40j", "--freq=1M", "--to=5", "in.s1p"}, 2},
        {{"--freq=1M", "--to=5", "in.s1p"}, 2},
    };
    for (const Refusal& c : refusals) {
        EXPECT_EQ(runToolsInProcess(c.args, "").code, c.code) << c.args[0] << " " << c.args[1];
    }
}

// A measured 50-ohm load from a field solver: X wavers about zero within +-0.45 ohm. Its
// report lists no resonance; with --x-tol=0 every change of sign is one, and the text lists
// twenty of them and says how many more.
TEST(AnalysisTools, ANoisyLoadHasNoResonanceAboveItsNoise) {
    TemporaryFolder folder;
    // Version 1 holds Z divided by R: against R 1 the numbers are ohms.
    std::string text = "# HZ Z RI R 1\n";
    size_t changes = 0;
    double previous = 0.0;
    for (int i = 0; i < 500; ++i) {
        // A deterministic wander: two incommensurate sines, within +-0.45 ohm.
        const double x = 0.3 * std::sin(0.37 * i) + 0.15 * std::sin(2.9 * i + 1.0);
        if (i > 0 && (x > 0.0) != (previous > 0.0)) ++changes;
        previous = x;
        text += std::to_string(1e9 + 1e7 * i) + " " + std::to_string(50.0 + 0.01 * (i % 7)) + " " +
                std::to_string(x) + "\n";
    }
    writeFile(folder / "load.s1p", text);
    const std::string load = (folder / "load.s1p").string();
    const ProgramResult quiet = runToolsInProcess({"--report", "--json", load}, "");
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    const Json report = Json::parse(quiet.out)[0];
    EXPECT_TRUE(report["resonances"].empty());
    EXPECT_EQ(report["x_tolerance_ohm"], 0.5);
    const ProgramResult every = runToolsInProcess({"--report", "--json", "--x-tol=0", load}, "");
    ASSERT_EQ(every.code, 0) << every.err;
    ASSERT_GT(changes, 40u);
    EXPECT_EQ(Json::parse(every.out)[0]["resonances"].size(), changes);
    const ProgramResult listed = runToolsInProcess({"--report", "--x-tol=0", load}, "");
    EXPECT_NE(listed.out.find("and " + std::to_string(changes - 20) + " more"), std::string::npos)
        << listed.out;
    // A negative tolerance is no tolerance.
    EXPECT_EQ(runToolsInProcess({"--report", "--x-tol=-1", load}, "").code, 2);
}

TEST(AnalysisTools, ReportFindsTheResonanceAndTheBands) {
    const Sweep sweep;
    const ProgramResult r = sweep.run({"--report", "--json", "--vswr=2,1.5"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json json = Json::parse(r.out);
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 1u);
    const Json& report = json[0];
    EXPECT_EQ(report["file"], sweep.path());
    EXPECT_EQ(report["points"], 201);
    EXPECT_EQ(report["reference_ohm"], 50.0);
    EXPECT_DOUBLE_EQ(report["freq_min_Hz"].get<double>(), 6.5e6);
    EXPECT_DOUBLE_EQ(report["freq_max_Hz"].get<double>(), 7.7e6);
    ASSERT_EQ(report["resonances"].size(), 1u);
    EXPECT_EQ(report["resonances"][0]["kind"], "series");
    EXPECT_NEAR(report["resonances"][0]["freq_Hz"].get<double>(), 7.1e6, 7.1e6 * 1e-4);
    EXPECT_NEAR(report["resonances"][0]["R_ohm"].get<double>(), 60.0, 1e-6);
    EXPECT_NEAR(report["min_vswr"]["vswr"].get<double>(), 1.2, 1e-3);
    // VSWR 2 against 50 ohms is |G| = 1/3: the frequencies where |G(f)| = 1/3 on either side
    // of the resonance, found by bisection of the closed form.
    const auto edge = [](double from, double to) {
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (from + to);
            const Z z = dipole(mid);
            const double g = std::abs((z - 50.0) / (z + 50.0));
            ((g > 1.0 / 3.0) ==
                     (std::abs((dipole(from) - 50.0) / (dipole(from) + 50.0)) > 1.0 / 3.0)
                 ? from
                 : to) = mid;
        }
        return 0.5 * (from + to);
    };
    const double low = edge(6.5e6, 7.1e6);
    const double high = edge(7.1e6, 7.7e6);
    ASSERT_GE(report["bands"].size(), 1u);
    const Json& band = report["bands"][0];
    EXPECT_EQ(band["vswr_limit"], 2.0);
    EXPECT_NEAR(band["low_Hz"].get<double>(), low, 200.0);
    EXPECT_NEAR(band["high_Hz"].get<double>(), high, 200.0);
    EXPECT_FALSE(band["low_open"].get<bool>());
    EXPECT_FALSE(band["high_open"].get<bool>());
    EXPECT_NEAR(band["width_percent"].get<double>(), 100.0 * (high - low) / ((high + low) / 2.0),
                0.01);
    // The text report says the same at a glance.
    const ProgramResult text = sweep.run({"--report"});
    EXPECT_NE(text.out.find("series"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("201"), std::string::npos) << text.out;
}

TEST(AnalysisTools, ChecksPassFailAndSayWhy) {
    const Sweep sweep;
    struct Case {
        std::string check;
        int code;
        const char* said;
    };
    const Case cases[] = {
        {"vswr<=2@7.0M:7.2M", 0, "PASS"},  {"vswr<=1.1@7.0M:7.2M", 1, "FAIL"},
        {"rl>=10@7.05M:7.15M", 0, "PASS"}, {"r>=59.9@6.5M:7.7M", 0, "PASS"},
        {"x<=5@7.0M:7.2M", 1, "FAIL"},     {"vswr<=2@14M:14.35M", 1, "outside the sweep"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = sweep.run({"--check=" + c.check});
        EXPECT_EQ(r.code, c.code) << c.check << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.check), std::string::npos) << r.out;
    }
    // Several checks: all must pass; a malformed one is a usage error.
    EXPECT_EQ(sweep.run({"--check=vswr<=2@7.0M:7.2M", "--check=x<=5@7.0M:7.2M"}).code, 1);
    EXPECT_EQ(sweep.run({"--check=vswr<>2@7.0M:7.2M"}).code, 2);
    EXPECT_EQ(sweep.run({"--check=vswr<=2@7.2M:7.0M"}).code, 2);
}

TEST(AnalysisTools, TheMatchingNetworkOfAFileAndOfAPoint) {
    const Sweep sweep;
    const ProgramResult r = sweep.run({"--match=7.1M", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json json = Json::parse(r.out);
    const Json& match = json[0];
    EXPECT_EQ(match["freq_Hz"], 7.1e6);
    EXPECT_NEAR(match["load_R_ohm"].get<double>(), 60.0, 1e-6);
    EXPECT_EQ(match["zo_ohm"], 50.0);
    ASSERT_GE(match["solutions"].size(), 2u);
    for (const Json& solution : match["solutions"]) {
        EXPECT_EQ(solution["elements"].size(), 2u);
        EXPECT_LT(solution["vswr_nearest"].get<double>(), 1.5);
        EXPECT_LT(solution["band_low_Hz"].get<double>(), 7.1e6);
        EXPECT_GT(solution["band_high_Hz"].get<double>(), 7.1e6);
    }
    // Through each solution the load at F shows the VSWR the match gave: its nearest parts'
    // by default, and 1 with the exact parts.
    for (int k = 1; k <= int(match["solutions"].size()); ++k) {
        const std::string solution = "--solution=" + std::to_string(k);
        const ProgramResult through = sweep.run({"--match=7.1M", solution, "--to=9", "--at=7.1M"});
        ASSERT_EQ(through.code, 0) << through.err;
        EXPECT_NEAR(numbersOf(linesOf(through.out)[1])[3],
                    match["solutions"][k - 1]["vswr_nearest"].get<double>(), 1e-6)
            << k;
        const ProgramResult ideal = sweep.run(
            {"--match=7.1M", solution, "--parts=ideal", "--series=E96", "--to=9", "--at=7.1M"});
        ASSERT_EQ(ideal.code, 0) << ideal.err;
        EXPECT_NEAR(numbersOf(linesOf(ideal.out)[1])[3], 1.0, 1e-6) << k;
    }
    // A band through a solution that reaches the end of the sweep says so in the text.
    const ProgramResult text =
        runToolsInProcess({"--match=7.1M", KELMORA_TEST_DATA "/../examples/ant.s1p"}, "");
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("to 7.4 MHz  open above (ends at the sweep's last point)"),
              std::string::npos)
        << text.out;
    // A load of negative resistance cannot be matched by a lossless network.
    const ProgramResult refused = runToolsInProcess({"--z=-20+30j", "--match=7.1M"}, "");
    EXPECT_EQ(refused.code, 1);
    EXPECT_FALSE(refused.err.empty());
    // A matched load needs no network.
    const ProgramResult matched = runToolsInProcess({"--z=50", "--match=7.1M"}, "");
    EXPECT_EQ(matched.code, 0) << matched.err;
    EXPECT_NE(matched.out.find("matched"), std::string::npos) << matched.out;
}

// Loads as a user gives them to --match: the answer says what can be built.
TEST(AnalysisTools, MatchesThatCanBeBuilt) {
    struct Case {
        const char* load;
        const char* frequency;
        const char* zo;
        int code;
        const char* says;  // in the output (exit 0) or the message (exit 1)
    };
    const Case cases[] = {
        // |S11| = 1: a reactance whose resistance is the rounding of one, at any reference.
        {"1.0658e-14-45.02j", "12.55G", "50", 1, "it has no resistance to match"},
        {"1.0658e-14-45.02j", "20G", "75", 1, "it has no resistance to match"},
        {"0-45j", "7.1M", "50", 1, "it has no resistance to match"},
        {"-20+30j", "7.1M", "50", 1, "its resistance is negative"},
        // Matched already: no network, said with its VSWR.
        {"50+1e-6j", "7.1M", "50", 0, "is matched to 50 ohm already (VSWR 1): no network"},
        {"50.04", "7.1M", "50", 0, "already (VSWR 1.0008)"},
        // 10 microohms: its network's parts are 0.022 ohm, below 1/1000 of 50 ohm.
        {"1e-5", "7.1M", "50", 0, "impractical: series "},
        {"35-40j", "7.1M", "50", 0, "solution 1\n"},
    };
    for (const Case& c : cases) {
        const ProgramResult r =
            runToolsInProcess({std::string("--z=") + c.load, std::string("--match=") + c.frequency,
                               std::string("--zo=") + c.zo},
                              "");
        EXPECT_EQ(r.code, c.code) << c.load << "\n" << r.out << r.err;
        EXPECT_NE((c.code == 0 ? r.out : r.err).find(c.says), std::string::npos) << c.load << "\n"
                                                                                 << r.out << r.err;
        if (c.code == 0 && std::string(c.says).starts_with("is matched")) {
            EXPECT_EQ(r.out.find("solution"), std::string::npos) << r.out;
        }
    }
    // An ordinary load's solutions are all practical; the JSON says so of each.
    const ProgramResult ordinary = runToolsInProcess({"--z=35-40j", "--match=7.1M", "--json"}, "");
    ASSERT_EQ(ordinary.code, 0) << ordinary.err;
    const Json ordinaryJson = Json::parse(ordinary.out);
    for (const Json& solution : ordinaryJson[0]["solutions"]) {
        EXPECT_EQ(solution["practical"], true);
    }
    const ProgramResult tiny = runToolsInProcess({"--z=1e-5", "--match=7.1M", "--json"}, "");
    bool impractical = false;
    const Json tinyJson = Json::parse(tiny.out);
    for (const Json& solution : tinyJson[0]["solutions"]) {
        impractical = impractical || solution["practical"] == false;
    }
    EXPECT_TRUE(impractical) << tiny.out;
}

TEST(AnalysisTools, SeveralInputsKeepTheirOrder) {
    TemporaryFolder folder;
    std::vector<std::string> args = {"--report", "--json"};
    for (int i = 0; i < 12; ++i) {
        const std::string name = (folder / ("f" + std::to_string(i) + ".s1p")).string();
        writeFile(name, "# MHZ Z RI R 50\n" + std::to_string(i + 1) + " 1 0\n" +
                            std::to_string(i + 2) + " 1.1 0.1\n");
        args.push_back(name);
    }
    const ProgramResult r = runToolsInProcess(args, "");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json json = Json::parse(r.out);
    ASSERT_EQ(json.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(json[size_t(i)]["file"], args[size_t(i) + 2]);
        EXPECT_EQ(json[size_t(i)]["freq_min_Hz"], (i + 1) * 1e6);
    }
}

// An input that cannot be read is said on standard error and leaves nothing in the answers:
// the JSON stays one valid array of the others, the text has no empty answer.
TEST(AnalysisTools, AnUnreadableInputAmongOthers) {
    const Sweep sweep;
    const std::string missing = (sweep.folder / "missing.s1p").string();
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"--report", "--json"}, {"--match=7.1M", "--json"}}) {
        std::vector<std::string> args = asked;
        args.insert(args.end(), {missing, sweep.path(), missing, sweep.path()});
        const ProgramResult r = runToolsInProcess(args, "");
        EXPECT_EQ(r.code, 1) << asked[0];
        EXPECT_NE(r.err.find("missing.s1p: No such file or directory"), std::string::npos);
        const Json json = Json::parse(r.out);  // throws on broken JSON
        ASSERT_EQ(json.size(), 2u) << r.out;
        EXPECT_EQ(json[0]["file"], sweep.path());
    }
    const ProgramResult text = runToolsInProcess({"--report", missing, sweep.path()}, "");
    EXPECT_EQ(text.out.rfind(sweep.path() + "\n", 0), 0u) << text.out;
}

// The checks beside the report in JSON: each check's expression, verdict and worst value; a
// band outside the sweep has no worst value.
TEST(AnalysisTools, ChecksInTheReportsJson) {
    const Sweep sweep;
    const ProgramResult r = sweep.run(
        {"--report", "--json", "--check=vswr<=2@7.0M:7.2M", "--check=vswr<=2@14M:14.35M"});
    EXPECT_EQ(r.code, 1);
    const Json checks = Json::parse(r.out)[0]["checks"];
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0]["expression"], "vswr<=2@7.0M:7.2M");
    EXPECT_EQ(checks[0]["pass"], true);
    EXPECT_EQ(checks[0]["band_in_sweep"], true);
    EXPECT_LE(checks[0]["worst"].get<double>(), 2.0);
    EXPECT_GE(checks[0]["worst_freq_Hz"].get<double>(), 7.0e6);
    EXPECT_EQ(checks[1]["pass"], false);
    EXPECT_EQ(checks[1]["band_in_sweep"], false);
    EXPECT_TRUE(checks[1]["worst"].is_null());
    EXPECT_TRUE(checks[1]["worst_freq_Hz"].is_null());
}

// Several inputs in text: the reports apart by an empty line; a limit given twice once.
TEST(AnalysisTools, TextReportsOfSeveralInputs) {
    const Sweep sweep;
    const ProgramResult r =
        runToolsInProcess({"--report", "--vswr=2,2", sweep.path(), sweep.path()}, "");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> shown = linesOf(r.out);
    const auto blank = std::find(shown.begin(), shown.end(), "");
    ASSERT_NE(blank, shown.end()) << r.out;
    EXPECT_EQ(*(blank + 1), sweep.path());
    EXPECT_EQ(std::count(shown.begin(), blank, shown.front()), 1);
    EXPECT_EQ(std::count_if(
                  shown.begin(), blank,
                  [](const std::string& l) { return l.find("VSWR <= 2 ") != std::string::npos; }),
              1)
        << r.out;
}

TEST(AnalysisTools, OptionsThatDoNothingAreRefused) {
    const Sweep sweep;
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"--report", "--digits=5"}, "--digits does nothing with --report"},
        {{"--to=5", "--json"}, "--json does nothing with a conversion"},
        {{"--check=vswr<=2@7M:7.2M", "--json"}, "--json does nothing with --check"},
        {{"--match=7.1M", "--vswr=2"}, "--vswr does nothing with --match"},
        {{"--to=5", "--series=E12"}, "--series does nothing with a conversion"},
        {{"--to=5", "--solution=1"}, "--solution names a solution of --match=F"},
        {{"--report", "--freq-unit=Hz"}, "--freq-unit does nothing with --report"},
        {{"--report", "--vswr=1"}, "--vswr takes VSWR limits above 1"},
        {{"--report", "--vswr=2,x"}, "--vswr takes VSWR limits above 1"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = sweep.run(c.args);
        EXPECT_EQ(r.code, 2) << c.said;
        EXPECT_EQ(r.err.rfind(std::string("kelmora: ") + c.said, 0), 0u) << r.err.substr(0, 200);
    }
}

}  // namespace
}  // namespace kelmora
