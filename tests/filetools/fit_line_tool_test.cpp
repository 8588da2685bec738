// Fitting a feedline as a user runs it: a synthetic lossy cable, open or shorted at its far
// end (support/network_model.hpp), gives its delay and loss within 0.1 % in the printed line,
// and that line pasted into --line turns the same open into a point at the rim's right.
#include <gtest/gtest.h>

#include <charconv>
#include <complex>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "support/network_model.hpp"
#include "support/tools_in_process.hpp"

namespace kelmora {
namespace {

using testing_support::lineChain;
using testing_support::ProgramResult;
using testing_support::reflectionAgainst;
using testing_support::runToolsInProcess;
using testing_support::TemporaryFolder;
using testing_support::writeFile;
using Json = nlohmann::json;

constexpr double C = testing_support::LIGHT_M_PER_S;
// The cable of the line "delay 5.1234 ns one way, 1.0137 m at vf 0.66, loss 0.213 dB at
// 100 MHz".
constexpr double CABLE_M = 5.1234e-9 * 0.66 * C;

std::string shortest(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A cable of `lengthM` at velocity factor 0.66 with `lossDb` one way at 100 MHz, its far end
// open (or shorted), swept from 1 MHz to 199 MHz (centre 100 MHz) against 50 ohms.
std::string cableFile(double lengthM, double lossDb, bool open) {
    std::string text = "! cable\n# HZ S RI R 50\n";
    for (int i = 0; i <= 396; ++i) {
        const double hz = 1e6 + 0.5e6 * i;
        const auto line = lineChain(lengthM, 0.66, 50.0, lossDb, 100e6, hz);
        const std::complex<double> g =
            reflectionAgainst(open ? line.a / line.c : line.b / line.d, 50.0);
        text += shortest(hz) + " " + shortest(g.real()) + " " + shortest(g.imag()) + "\n";
    }
    return text;
}

class FitLineTool : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(folder / "open.s1p", cableFile(CABLE_M, 0.213, true));
        writeFile(folder / "short.s1p", cableFile(4.2, 1.1, false));
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    TemporaryFolder folder;
};

TEST_F(FitLineTool, PrintsTheLineWithinATenthOfAPerCent) {
    struct Case {
        const char* file;
        const char* end;
        double lengthM;
        double lossDb;
    };
    for (const Case& c : {Case{"open.s1p", "--fit-line=open", CABLE_M, 0.213},
                          Case{"short.s1p", "--fit-line=short", 4.2, 1.1}}) {
        const ProgramResult r = runToolsInProcess({c.end, path(c.file)}, "");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(r.out, m,
                                     std::regex("delay ([0-9.]+) ns one way, ([0-9.]+) m at vf "
                                                "0.66, loss ([0-9.]+) dB at 100 MHz\n")))
            << r.out;
        const double delay = c.lengthM / (0.66 * C);
        EXPECT_NEAR(std::stod(m[1]) * 1e-9 / delay, 1.0, 1e-3) << r.out;
        EXPECT_NEAR(std::stod(m[2]) / c.lengthM, 1.0, 1e-3) << r.out;
        EXPECT_NEAR(std::stod(m[3]) / c.lossDb, 1.0, 1e-3) << r.out;
    }
    // The issue's own line, to the digit.
    EXPECT_EQ(runToolsInProcess({"--fit-line=open", path("open.s1p")}, "").out,
              "delay 5.1234 ns one way, 1.0137 m at vf 0.66, loss 0.213 dB at 100 MHz\n");
    // Another velocity factor: the same delay, another length.
    EXPECT_EQ(runToolsInProcess({"--fit-line=open", "--vf=0.82", path("open.s1p")}, "").out,
              "delay 5.1234 ns one way, 1.2595 m at vf 0.82, loss 0.213 dB at 100 MHz\n");
}

TEST_F(FitLineTool, ItsLinePastedIntoLineFlattensTheOpen) {
    const ProgramResult fit =
        runToolsInProcess({"--fit-line=open", "--json", path("open.s1p")}, "");
    ASSERT_EQ(fit.code, 0) << fit.err;
    const Json json = Json::parse(fit.out)[0];
    const std::string line = json["line"];
    EXPECT_EQ(line, "--line=1.0137m,vf=0.66,loss=0.213dB@100MHz");
    EXPECT_EQ(json["file"], path("open.s1p"));
    EXPECT_EQ(json["termination"], "open");
    EXPECT_NEAR(json["delay_s"].get<double>() / 5.1234e-9, 1.0, 1e-9);
    EXPECT_NEAR(json["loss_dB"].get<double>() / 0.213, 1.0, 1e-9);
    EXPECT_EQ(json["loss_freq_Hz"], 100e6);
    // S11 magnitude and angle of the open once the fitted line is removed.
    const ProgramResult flat = runToolsInProcess({"--to=2", line, path("open.s1p")}, "");
    ASSERT_EQ(flat.code, 0) << flat.err;
    std::istringstream rows(flat.out);
    std::string row;
    std::getline(rows, row);
    int count = 0;
    while (std::getline(rows, row)) {
        const std::vector<std::string> fields = [&] {
            std::vector<std::string> f;
            std::istringstream cells(row);
            for (std::string cell; std::getline(cells, cell, ',');) f.push_back(cell);
            return f;
        }();
        ASSERT_EQ(fields.size(), 5u) << row;
        EXPECT_NEAR(std::stod(fields[3]), 1.0, 1e-3) << row;
        EXPECT_NEAR(std::stod(fields[4]), 0.0, 0.05) << row;
        ++count;
    }
    EXPECT_EQ(count, 397);
}

TEST_F(FitLineTool, SeveralInputsEachNamedAndWhatIsNoLineRefused) {
    const std::string antenna = KELMORA_TEST_DATA "/../examples/ant.s1p";
    const ProgramResult r =
        runToolsInProcess({"--fit-line=short", path("short.s1p"), antenna, path("open.s1p")}, "");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "kelmora: " + antenna +
                         ": the phase does not fall steadily with frequency: not an open or a "
                         "short at the end of a line (or its points too far apart to follow it)\n");
    const std::string output = r.out;
    EXPECT_EQ(output.rfind(path("short.s1p") + ": delay 21.227 ns one way, 4.2 m at vf 0.66", 0),
              0u)
        << output;
    EXPECT_NE(output.find("\n" + path("open.s1p") + ": delay 5.1234 ns"), std::string::npos)
        << output;
    // Only what fits a line goes with it.
    for (const char* other : {"--to=5", "--zo=75", "--report", "--vswr=2"}) {
        const ProgramResult refused = runToolsInProcess({"--fit-line=open", other, antenna}, "");
        EXPECT_EQ(refused.code, 2) << other;
        EXPECT_NE(refused.err.find("does nothing with --fit-line"), std::string::npos)
            << refused.err;
    }
    for (const char* bad : {"--fit-line=opened", "--vf=0", "--vf=1.5"}) {
        const ProgramResult refused = runToolsInProcess({"--fit-line=open", bad, antenna}, "");
        EXPECT_EQ(refused.code, 2) << bad;
    }
    EXPECT_EQ(runToolsInProcess({"--vf=0.8", "--to=5", antenna}, "").code, 2);
}

}  // namespace
}  // namespace kelmora
