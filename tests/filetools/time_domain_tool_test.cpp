// The time domain as a user runs it (--tdr): its CSV, the line on standard error, the report
// of a cable's steps, the sweeps it refuses and the options that do nothing with it. The
// sweeps are worked out here from the transmission-line formula.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <regex>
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
using testing_support::readFile;
using testing_support::runToolsInProcess;
using testing_support::TemporaryFolder;
using testing_support::wholeLinesOf;
using testing_support::writeFile;
using Z = std::complex<double>;

constexpr double PI = std::numbers::pi;
constexpr double C = 299792458.0;

// The input impedance of `metres` of lossless line of `zc` ohms and velocity factor `vf`
// ended in `load`, at f hertz.
Z lineInput(Z load, double zc, double metres, double vf, double f) {
    const double t = std::tan(2.0 * PI * f * metres / (vf * C));
    return zc * (load + Z(0.0, zc * t)) / (zc + Z(0.0, t) * load);
}

// A Touchstone file of S against 50 ohms in Hz: `count` points from `first` in steps of
// `step`, the impedance `z(f)`.
std::string sweepFile(double first, double step, size_t count, const std::function<Z(double)>& z) {
    std::string text = "! a cable\n# HZ S RI R 50\n";
    char line[128];
    for (size_t k = 0; k < count; ++k) {
        const double f = first + double(k) * step;
        const Z g = (z(f) - 50.0) / (z(f) + 50.0);
        std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", f, g.real(), g.imag());
        text += line;
    }
    return text;
}

// 3 m of 50-ohm line, 1 m of 35-ohm line (a crushed stretch), 4 m of 50-ohm line, open.
Z faultyCable(double f) {
    Z z = lineInput(Z(1e15, 0.0), 50.0, 4.0, 0.66, f);
    z = lineInput(z, 35.0, 1.0, 0.66, f);
    return lineInput(z, 50.0, 3.0, 0.66, f);
}

class Cable {
public:
    Cable() { add("cable.s1p", sweepFile(1e6, 1e6, 500, faultyCable)); }
    void add(const std::string& name, const std::string& text) { writeFile(folder / name, text); }
    std::string path(const std::string& name = "cable.s1p") const {
        return (folder / name).string();
    }
    ProgramResult run(std::vector<std::string> args) const {
        for (std::string& a : args) {
            if (!a.empty() && a[0] == '@') a = path(a.substr(1));
        }
        return runToolsInProcess(args, "");
    }
    TemporaryFolder folder;
};

// The rows: named columns, LF line ends, from 0 to the end of the record's first half, the
// distance at the velocity factor, Z from rho against the reference; the line that says what
// the transform assumed, once.
TEST(TimeDomainTool, RowsOfACable) {
    const Cable cable;
    for (const double vf : {0.66, 0.8}) {
        for (const double zo : {50.0, 75.0}) {
            SCOPED_TRACE(::testing::Message() << "vf " << vf << " zo " << zo);
            std::vector<std::string> args = {"--tdr", "@cable.s1p"};
            if (vf != 0.66) args.push_back("--vf=0.8");
            if (zo != 50.0) args.push_back("--zo=75");
            const ProgramResult r = cable.run(args);
            ASSERT_EQ(r.code, 0) << r.err;
            const std::vector<std::string> lines = wholeLinesOf(r.out);
            ASSERT_EQ(lines.size(), 1001u);  // 2000 samples, the first half
            EXPECT_EQ(lines[0], "time_ns,distance_m,rho,Z_ohm,impulse");
            EXPECT_EQ(r.out.find('\r'), std::string::npos);
            for (size_t m : {0u, 1u, 60u, 120u, 999u}) {
                const std::vector<double> row = numbersOf(lines[m + 1]);
                ASSERT_EQ(row.size(), 5u);
                EXPECT_NEAR(row[0], 0.5 * double(m), 1e-9 * row[0]);  // 1 / (2000 x 1 MHz)
                EXPECT_NEAR(row[1], 0.5e-9 * double(m) * C * vf / 2.0, 1e-9 * row[1]);
                if (m < 150) {  // before the open end, where rho is written well away from 1
                    EXPECT_NEAR(row[3], zo * (1.0 + row[2]) / (1.0 - row[2]), 1e-8 * row[3]);
                }
            }
            // The crushed stretch, against the analysis reference.
            const double crushed = numbersOf(lines[1 + size_t(2.0 * 3.5 / (0.66 * C) / 0.5e-9)])[3];
            EXPECT_NEAR(crushed, 35.0, zo == 50.0 ? 0.7 : 2.0);
            const std::string said = "kelmora: " + cable.path() + ": low-pass, resolution 2 ns (" +
                                     (vf == 0.66 ? "19.8 cm at vf 0.66), range 500 ns (49.5 m)"
                                                 : "24 cm at vf 0.8), range 500 ns (60 m)") +
                                     ", window kaiser 6, DC 1 (extended from the two lowest "
                                     "points)\n";
            EXPECT_EQ(r.err, said);
        }
    }
}

// The report: the steps, largest first, where they are, and what the line ends in; as JSON.
TEST(TimeDomainTool, ReportOfACable) {
    const Cable cable;
    const ProgramResult r = cable.run({"--tdr", "--report", "@cable.s1p"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = wholeLinesOf(r.out);
    ASSERT_EQ(lines.size(), 7u) << r.out;
    EXPECT_EQ(lines[0], cable.path());
    EXPECT_EQ(lines[1],
              "  time domain  low-pass, window kaiser 6, DC 1 (extended from the two lowest "
              "points)");
    EXPECT_EQ(lines[2], "  reference    50 ohm, vf 0.66, resolution 19.8 cm, range 49.5 m");
    // The open end at 8 m (the level after it short of 1 by what the crushed stretch lets
    // through), then the two ends of the crushed stretch at 3 and 4 m.
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(  steps        8\.00 m  80\.8\d ns  )"
                                                      R"(49\.\d\d ohm to 1\d\d\d ohm)")))
        << lines[3];
    EXPECT_TRUE(
        std::regex_match(lines[4], std::regex(R"(               3\.0\d m  30\.\d\d ns  )"
                                              R"((49\.\d\d|50\.\d\d?) ohm to 35(\.\d+)? ohm)")))
        << lines[4];
    EXPECT_TRUE(std::regex_match(lines[5], std::regex(R"(               4\.0\d m  40\.\d\d ns  )"
                                                      R"(35(\.\d+)? ohm to (49|50)\.\d+ ohm)")))
        << lines[5];
    EXPECT_EQ(lines[6], "  far end      open");

    const ProgramResult json = cable.run({"--tdr", "--report", "--json", "@cable.s1p"});
    ASSERT_EQ(json.code, 0) << json.err;
    const nlohmann::json report = nlohmann::json::parse(json.out);
    ASSERT_EQ(report.size(), 1u);
    const nlohmann::json& steps = report[0]["steps"];
    ASSERT_EQ(steps.size(), 3u);
    const double cell = 2e-9 * C * 0.66 / 2.0;
    EXPECT_NEAR(steps[0]["distance_m"].get<double>(), 8.0, cell);
    EXPECT_TRUE(steps[0]["after_ohm"].get<double>() > 500.0);
    EXPECT_NEAR(steps[1]["distance_m"].get<double>(), 3.0, cell);
    EXPECT_NEAR(steps[1]["before_ohm"].get<double>(), 50.0, 1.0);
    EXPECT_NEAR(steps[1]["after_ohm"].get<double>(), 35.0, 0.7);
    EXPECT_NEAR(steps[2]["distance_m"].get<double>(), 4.0, cell);
    EXPECT_EQ(report[0]["far_end_rho"], 1.0);
    EXPECT_TRUE(report[0]["far_end_ohm"].is_null());
    EXPECT_EQ(report[0]["mode"], "lowpass");
    EXPECT_EQ(report[0]["dc_given"], false);
}

// A cable measured through 2 m of line: removed first (--line), its faults stand where they
// are; the report says what was removed.
TEST(TimeDomainTool, CorrectionsComeBeforeTheTransform) {
    Cable cable;
    cable.add("behind.s1p", sweepFile(1e6, 1e6, 500, [](double f) {
                  return lineInput(faultyCable(f), 50.0, 2.0, 0.66, f);
              }));
    const ProgramResult measured = cable.run({"--tdr", "--report", "--json", "@behind.s1p"});
    const ProgramResult corrected =
        cable.run({"--tdr", "--report", "--json", "--line=2m", "@behind.s1p"});
    ASSERT_EQ(corrected.code, 0) << corrected.err;
    const double cell = 2e-9 * C * 0.66 / 2.0;
    const nlohmann::json before = nlohmann::json::parse(measured.out)[0];
    const nlohmann::json after = nlohmann::json::parse(corrected.out)[0];
    ASSERT_EQ(before["steps"].size(), 3u);
    ASSERT_EQ(after["steps"].size(), 3u);
    EXPECT_NEAR(before["steps"][0]["distance_m"].get<double>(), 10.0, cell);
    EXPECT_NEAR(after["steps"][0]["distance_m"].get<double>(), 8.0, cell);
    EXPECT_NEAR(after["steps"][1]["distance_m"].get<double>(), 3.0, cell);
    ASSERT_EQ(after["corrections"].size(), 1u);
    EXPECT_EQ(after["corrections"][0]["length_m"], 2.0);
    const ProgramResult text = cable.run({"--tdr", "--report", "--line=2m", "@behind.s1p"});
    EXPECT_EQ(wholeLinesOf(text.out)[0], cable.path("behind.s1p") + " after --line=2m,vf=0.66");
}

// Band-pass takes any uniform sweep and gives the envelope alone; --dc, --window and --pad
// say what the transform takes.
TEST(TimeDomainTool, BandPassAndTheTransformsOptions) {
    Cable cable;
    cable.add("band.s1p", sweepFile(100e6, 1e6, 400, faultyCable));
    const ProgramResult band =
        cable.run({"--tdr=bandpass", "--window=hann", "--pad=8", "@band.s1p"});
    ASSERT_EQ(band.code, 0) << band.err;
    const std::vector<std::string> lines = wholeLinesOf(band.out);
    EXPECT_EQ(lines[0], "time_ns,distance_m,impulse_mag");
    EXPECT_EQ(lines.size(), 1u + 1600u);  // 8 x 400 samples, the first half
    EXPECT_EQ(band.err, "kelmora: " + cable.path("band.s1p") +
                            ": band-pass, resolution 5 ns (49.5 cm at vf 0.66), range 500 ns "
                            "(49.5 m), window hann\n");
    // The open end's envelope peaks at 8 m.
    double peak = 0.0;
    double where = 0.0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<double> row = numbersOf(lines[i]);
        if (row[2] > peak) {
            peak = row[2];
            where = row[1];
        }
    }
    EXPECT_NEAR(where, 8.0, 0.1);
    const ProgramResult given = cable.run({"--tdr", "--dc=-0.25", "--window=rect", "@cable.s1p"});
    ASSERT_EQ(given.code, 0) << given.err;
    EXPECT_NE(given.err.find("window rect, DC -0.25 (given)\n"), std::string::npos) << given.err;
    EXPECT_NEAR(numbersOf(wholeLinesOf(given.out).back())[2], -0.25, 1e-6);
}

// Sweeps it cannot take: too few points, not evenly spaced (the first place named), and for
// low-pass one that does not start at its step (the sweep that would do named).
// --plot=tdr: the impedance along the cable against distance (or time), its steps marked and
// listed with their levels, the open end said; in the terminal and as a chart file.
TEST(TimeDomainTool, TheChartOfTheLine) {
    Cable cable;
    const ProgramResult terminal = cable.run({"--plot=tdr", "@cable.s1p"});
    ASSERT_EQ(terminal.code, 0) << terminal.err;
    for (const char* shown : {"Z (ohm) of cable.s1p", "Distance (m)", "note: far end open"}) {
        EXPECT_NE(terminal.out.find(shown), std::string::npos) << shown << "\n" << terminal.out;
    }
    // The crushed stretch from 3 to 4 m and the open at 8 m, in the readout with their levels.
    for (const char* step : {R"(\d step 3\.0\d m)", R"(\d step 4\.0\d m)", R"(\d step 8\.0\d m)",
                             R"(Z (49|50)\.\d+ ohm to 35(\.\d+)? ohm)"}) {
        EXPECT_TRUE(std::regex_search(terminal.out, std::regex(step))) << step << "\n"
                                                                       << terminal.out;
    }
    // The axis runs from 0 to a round value above the line's levels, not to the open's.
    EXPECT_TRUE(std::regex_search(terminal.out, std::regex(R"(\n +0 )"))) << terminal.out;
    EXPECT_EQ(terminal.out.find("e+"), std::string::npos) << terminal.out;
    const ProgramResult time = cable.run({"--plot=tdr", "--time", "@cable.s1p"});
    ASSERT_EQ(time.code, 0) << time.err;
    EXPECT_NE(time.out.find("Time (ns)"), std::string::npos) << time.out;
    EXPECT_TRUE(std::regex_search(time.out, std::regex(R"(\d step 80\.\d+ ns)"))) << time.out;
    // Steps left unmarked when asked.
    const ProgramResult unmarked = cable.run({"--plot=tdr", "--markers=none", "@cable.s1p"});
    EXPECT_EQ(unmarked.out.find(" step "), std::string::npos) << unmarked.out;
    // A chart file, never over an existing one.
    const std::string png = (cable.folder / "line.png").string();
    const ProgramResult file = cable.run({"--plot=tdr", "--output=" + png, "@cable.s1p"});
    ASSERT_EQ(file.code, 0) << file.err;
    EXPECT_EQ(readFile(png).substr(1, 3), "PNG");
    EXPECT_EQ(cable.run({"--plot=tdr", "--output=" + png, "@cable.s1p"}).code, 1);
    // What the chart cannot take.
    cable.add("short.s1p", sweepFile(1e6, 1e6, 7, faultyCable));
    EXPECT_EQ(cable.run({"--plot=tdr", "@short.s1p"}).code, 1);
    const ProgramResult logarithmic = cable.run({"--plot=tdr", "--log-freq", "@cable.s1p"});
    EXPECT_EQ(logarithmic.code, 2);
    EXPECT_NE(logarithmic.err.find("--log-freq does nothing with --plot=tdr"), std::string::npos)
        << logarithmic.err;
    EXPECT_EQ(cable.run({"--plot=vswr", "--time", "@cable.s1p"}).code, 2);
}

TEST(TimeDomainTool, SweepsRefused) {
    Cable cable;
    cable.add("short.s1p", sweepFile(1e6, 1e6, 7, faultyCable));
    std::string uneven = sweepFile(1e6, 1e6, 40, faultyCable);
    uneven.replace(uneven.find("\n13000000 ") + 1, 8, "13100000");
    cable.add("uneven.s1p", uneven);
    cable.add("start.s1p", sweepFile(1e6, 0.5e6, 201, faultyCable));
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const Case cases[] = {
        {{"--tdr", "@short.s1p"}, "the time domain needs at least 8 points; this sweep has 7"},
        {{"--tdr=bandpass", "@uneven.s1p"},
         "the sweep is not uniform: point 13 is at 13.1 MHz, where a step of 1 MHz from 1 MHz "
         "puts 13 MHz"},
        {{"--tdr", "--report", "@start.s1p"},
         "low-pass needs a sweep whose first frequency is its step: this one starts at 1 MHz in "
         "steps of 500 kHz; 201 points from 500 kHz to 100.5 MHz in steps of 500 kHz would do, "
         "or --tdr=bandpass takes it as it is"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = cable.run(c.args);
        EXPECT_EQ(r.code, 1) << c.said;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(": " + c.said + "\n"), std::string::npos) << r.err;
    }
    // The start refused in low-pass is taken by band-pass.
    EXPECT_EQ(cable.run({"--tdr=bandpass", "@start.s1p"}).code, 0);
}

// Several inputs: one CSV with a file column; a refused input ends the rows after those
// before it. --output writes a new file, never over an existing one.
TEST(TimeDomainTool, SeveralInputsAndANewFile) {
    Cable cable;
    cable.add("short.s1p", sweepFile(1e6, 1e6, 7, faultyCable));
    const ProgramResult two = cable.run({"--tdr", "@cable.s1p", "@cable.s1p"});
    ASSERT_EQ(two.code, 0) << two.err;
    const std::vector<std::string> lines = wholeLinesOf(two.out);
    ASSERT_EQ(lines.size(), 2001u);
    EXPECT_EQ(lines[0], "file,time_ns,distance_m,rho,Z_ohm,impulse");
    EXPECT_EQ(lines[1].rfind(cable.path() + ",0,0,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[1001].rfind(cable.path() + ",0,0,", 0), 0u) << lines[1001];
    const ProgramResult refused = cable.run({"--tdr", "@cable.s1p", "@short.s1p"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(wholeLinesOf(refused.out).size(), 1001u);

    const std::string out = cable.path("tdr.csv");
    ASSERT_EQ(cable.run({"--tdr", "--output=" + out, "@cable.s1p"}).code, 0);
    EXPECT_EQ(readFile(out), cable.run({"--tdr", "@cable.s1p"}).out);
    const ProgramResult again = cable.run({"--tdr", "--output=" + out, "@cable.s1p"});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("exists"), std::string::npos) << again.err;
    EXPECT_EQ(cable.run({"--tdr", "--output=" + cable.path("none.csv"), "@short.s1p"}).code, 1);
    EXPECT_FALSE(std::filesystem::exists(cable.path("none.csv")));
}

// What does nothing with the time domain, or takes a value it cannot.
TEST(TimeDomainTool, OptionsRefused) {
    const Cable cable;
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"--tdr=bandpass", "--report"}, "--report does nothing with --tdr=bandpass"},
        {{"--tdr=bandpass", "--dc=0.5"}, "--dc does nothing with --tdr=bandpass"},
        {{"--tdr", "--json"}, "--json does nothing with the rows of --tdr"},
        {{"--tdr", "--report", "--digits=4"}, "--digits does nothing with --tdr --report"},
        {{"--tdr", "--report", "--output=x.csv"}, "--output does nothing with --tdr --report"},
        {{"--tdr", "--to=5"}, "--to does nothing with the rows of --tdr"},
        {{"--tdr", "--plot=vswr"}, "--plot does nothing with the rows of --tdr"},
        {{"--to=5", "--vf=0.7"}, "--vf does nothing with a conversion"},
        {{"--report", "--window=hann"}, "--window does nothing with --report"},
        {{"--tdr=lowpass", "--tdr"}, "--tdr is given twice"},
        {{"--tdr=highpass"}, "--tdr takes lowpass or bandpass"},
        {{"--tdr", "--vf=0"}, "--vf=0: a velocity factor lies above 0 and at most 1"},
        {{"--tdr", "--vf=1.2"}, "--vf=1.2: a velocity factor lies above 0 and at most 1"},
        {{"--tdr", "--dc=1.5"}, "--dc takes a reflection coefficient from -1 to 1"},
        {{"--tdr", "--pad=3"}, "--pad takes a number of samples per sweep point from 4 to 64"},
        {{"--tdr", "--window=kaiser:x"}, "--window takes rect, hann, hamming, kaiser"},
        {{"--tdr", "--output=x.s1p"}, "--tdr writes CSV"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("@cable.s1p");
        const ProgramResult r = cable.run(args);
        EXPECT_EQ(r.code, 2) << c.said;
        EXPECT_EQ(r.err.rfind(std::string("kelmora: ") + c.said, 0), 0u) << r.err.substr(0, 200);
    }
}

}  // namespace
}  // namespace kelmora
