// Group delay (gd) as a user asks for it: rows of a long sweep written on every core in
// batches that overlap by the aperture, values at asked frequencies, checks and a chart.
// Expected values come from the unwrapped phase worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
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

constexpr double PI = std::numbers::pi;

// A parallel resonator at 7 MHz behind 5 m of 50-ohm line (vf 0.66): its delay changes
// along the sweep, fast near the resonance.
Z resonatorBehindLine(double f) {
    const double w = 2.0 * PI * f;
    const double l = 1e-6;
    const double c = 1.0 / (std::pow(2.0 * PI * 7e6, 2) * l);
    const Z load = 1.0 / (Z(1.0 / 300.0, 0.0) + Z(0.0, w * c) + 1.0 / Z(0.0, w * l));
    const double t = std::tan(w * 5.0 / (0.66 * 299792458.0));
    return 50.0 * (load + Z(0.0, 50.0 * t)) / (50.0 + Z(0.0, t) * load);
}

struct Sweep {
    std::vector<double> hertz;
    std::vector<Z> impedances;
};

Sweep sweepOf(double first, double step, size_t count) {
    Sweep sweep;
    for (size_t k = 0; k < count; ++k) {
        sweep.hertz.push_back(first + double(k) * step);
        sweep.impedances.push_back(resonatorBehindLine(sweep.hertz.back()));
    }
    return sweep;
}

std::string fileOf(const Sweep& sweep) {
    std::string text = "# HZ Z RI R 50\n";
    char line[128];
    for (size_t k = 0; k < sweep.hertz.size(); ++k) {
        std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", sweep.hertz[k],
                      sweep.impedances[k].real() / 50.0, sweep.impedances[k].imag() / 50.0);
        text += line;
    }
    return text;
}

// The group delay in ns at every point against `zo`: the phase of G unwrapped point by point,
// differenced across the aperture, one-sided at the ends.
std::vector<double> expectedDelays(const Sweep& sweep, double zo, size_t aperture) {
    std::vector<double> phase;
    for (const Z& z : sweep.impedances) {
        const Z g = (z - zo) / (z + zo);
        double angle = std::atan2(g.imag(), g.real());
        if (!phase.empty()) {
            while (angle - phase.back() > PI) angle -= 2.0 * PI;
            while (angle - phase.back() < -PI) angle += 2.0 * PI;
        }
        phase.push_back(angle);
    }
    std::vector<double> delays;
    const size_t n = phase.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t low = k >= aperture ? k - aperture : 0;
        const size_t high = std::min(n - 1, k + aperture);
        delays.push_back(-(phase[high] - phase[low]) /
                         (2.0 * PI * (sweep.hertz[high] - sweep.hertz[low])) * 1e9);
    }
    return delays;
}

double lastNumber(const std::string& row) { return std::stod(row.substr(row.rfind(',') + 1)); }

class Files {
public:
    explicit Files(const Sweep& sweep) { writeFile(folder / "res.s1p", fileOf(sweep)); }
    ProgramResult run(std::vector<std::string> args) const {
        args.push_back((folder / "res.s1p").string());
        return runToolsInProcess(args, "");
    }
    TemporaryFolder folder;
};

// Every row of a sweep of several batches, whatever the aperture, against the unwrapped phase,
// against 50 ohms and against --zo.
TEST(GroupDelayTools, EveryRowOfALongSweep) {
    const Sweep sweep = sweepOf(6e6, 200.0, 10007);
    const Files files(sweep);
    for (const size_t aperture : {1u, 4u, 300u}) {
        for (const double zo : {50.0, 75.0}) {
            SCOPED_TRACE(::testing::Message() << "aperture " << aperture << " zo " << zo);
            std::vector<std::string> args = {"--to=gd", "--aperture=" + std::to_string(aperture)};
            if (zo != 50.0) args.push_back("--zo=75");
            const ProgramResult r = files.run(args);
            ASSERT_EQ(r.code, 0) << r.err;
            const std::vector<std::string> lines = linesOf(r.out);
            ASSERT_EQ(lines.size(), sweep.hertz.size() + 1);
            EXPECT_EQ(lines[0], zo == 50.0 ? "freq_Hz,in_R_ohm,in_X_ohm,GD_ns"
                                           : "freq_Hz,in_R_ohm,in_X_ohm,GD_Zo75_ns");
            const std::vector<double> want = expectedDelays(sweep, zo, aperture);
            size_t wrong = 0;
            for (size_t k = 0; k < want.size(); ++k) {
                const double got = lastNumber(lines[k + 1]);
                if (!(std::fabs(got - want[k]) <= 1e-6 * (std::fabs(want[k]) + 1.0))) {
                    if (++wrong < 5) ADD_FAILURE() << "row " << k << ": " << got << " " << want[k];
                }
            }
            EXPECT_EQ(wrong, 0u);
        }
    }
}

// At asked frequencies gd lies on the straight line between the values of the points around;
// checks take it at every point of their band and at the band's edges the same way.
TEST(GroupDelayTools, ValuesBetweenPointsAndChecks) {
    const Sweep sweep = sweepOf(6e6, 10e3, 201);
    const Files files(sweep);
    const std::vector<double> delays = expectedDelays(sweep, 50.0, 2);
    // 6.5025 MHz lies a quarter of the way from point 50 to point 51.
    const ProgramResult at = files.run({"--to=gd", "--aperture=2", "--at=6.5025M,7M"});
    ASSERT_EQ(at.code, 0) << at.err;
    const std::vector<std::string> lines = linesOf(at.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lastNumber(lines[1]), 0.75 * delays[50] + 0.25 * delays[51], 1e-6);
    EXPECT_NEAR(lastNumber(lines[2]), delays[100], 1e-6);

    // The largest delay over a band, and a limit just above and just below it.
    double worst = 0.0;
    for (size_t k = 40; k <= 160; ++k) worst = std::max(worst, delays[k]);
    for (const double limit : {worst * 1.0001, worst * 0.9999}) {
        const std::string check = "--check=gd<=" + std::to_string(limit) + "@6.4M:7.6M";
        const ProgramResult r = files.run({check, "--aperture=2"});
        EXPECT_EQ(r.code, limit > worst ? 0 : 1) << r.out;
        EXPECT_EQ(r.out.substr(0, 4), limit > worst ? "PASS" : "FAIL") << r.out;
    }
    // An edge between two points: the line between their values.
    const ProgramResult edge = files.run({"--check=gd>=-1000@6.5025M:6.5025M", "--aperture=2"});
    EXPECT_NE(edge.out.find("worst "), std::string::npos) << edge.out;
    const double said = std::stod(edge.out.substr(edge.out.find("worst ") + 6));
    EXPECT_NEAR(said, 0.75 * delays[50] + 0.25 * delays[51], 1e-3 * std::fabs(said));
}

// The chart draws gd as any figure; --aperture is refused where no gd is asked for.
TEST(GroupDelayTools, ChartAndTheApertureWhereItDoesNothing) {
    const Sweep sweep = sweepOf(6e6, 10e3, 201);
    const Files files(sweep);
    const ProgramResult chart = files.run({"--plot=gd", "--color=never"});
    ASSERT_EQ(chart.code, 0) << chart.err;
    EXPECT_NE(chart.out.find("GD (ns)"), std::string::npos);
    EXPECT_EQ(chart.out.find("not finite"), std::string::npos);
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"--to=5", "--aperture=3"}, "--aperture does nothing here: it is the aperture of gd"},
        {{"--report", "--aperture=3"}, "--aperture does nothing with --report"},
        {{"--to=gd", "--aperture=0"}, "--aperture takes a number of points from 1 to 10000"},
        {{"--to=gd", "--aperture=10001"}, "--aperture takes a number of points from 1 to 10000"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = files.run(c.args);
        EXPECT_EQ(r.code, 2) << c.said;
        EXPECT_EQ(r.err.rfind(std::string("kelmora: ") + c.said, 0), 0u) << r.err;
    }
    EXPECT_EQ(files.run({"--check=gd<=1e6@6.1M:7.9M", "--aperture=3"}).code, 0);
    EXPECT_EQ(files.run({"--plot=vswr,gd", "--aperture=3", "--color=never"}).code, 0);
}

}  // namespace
}  // namespace kelmora
