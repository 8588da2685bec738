// Checks read from FIGURE OP LIMIT @ F1:F2, evaluated over a sweep, and their lines.
#include "analysis/checks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "analysis/check_evaluation.hpp"
#include "analysis/check_output.hpp"

namespace kelmora {
namespace {

using C = std::complex<double>;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Limits and frequencies are compared exactly, so scaling by a unit must give the same double as
// the literal: 14.35M has to equal 14.35e6, not just come near it. The rows also cover figures in
// either case, blanks around every part, a signed limit with an exponent, a band of zero width and
// frequencies without a unit.
TEST(CheckParsing, ReadsEachPart) {
    struct Case {
        const char* text;
        Figure figure;
        Comparison comparison;
        double limit;
        double low;
        double high;
    };
    const Case cases[] = {
        {"vswr<=2@14M:14.35M", Figure::Vswr, Comparison::AtMost, 2.0, 14e6, 14.35e6},
        {"rl>=10@2.4G:2.5G", Figure::ReturnLoss, Comparison::AtLeast, 10.0, 2.4e9, 2.5e9},
        {"r>=40@7M:7.2M", Figure::Resistance, Comparison::AtLeast, 40.0, 7e6, 7.2e6},
        {"x<=5@7.0M:7.2M", Figure::Reactance, Comparison::AtMost, 5.0, 7e6, 7.2e6},
        {" X < -5 @ 7 MHz : 7.2MHz ", Figure::Reactance, Comparison::Below, -5.0, 7e6, 7.2e6},
        {"VSWR>1.5@14M:14M", Figure::Vswr, Comparison::Above, 1.5, 14e6, 14e6},
        {"Q<=+3e1@1k:2k", Figure::Q, Comparison::AtMost, 30.0, 1e3, 2e3},
        {"ml<0.1@100:200", Figure::MismatchLoss, Comparison::Below, 0.1, 100.0, 200.0},
    };
    for (const Case& c : cases) {
        const CheckReading reading = parseCheck(c.text);
        // Stops the test here on a failed reading, because the check is dereferenced below.
        ASSERT_TRUE(reading.check.has_value()) << c.text << ": " << reading.error;
        EXPECT_TRUE(reading.error.empty());
        const Check& check = *reading.check;
        EXPECT_EQ(check.figure, c.figure) << c.text;
        EXPECT_EQ(check.comparison, c.comparison) << c.text;
        EXPECT_EQ(check.limit, c.limit) << c.text;
        EXPECT_EQ(check.lowHz, c.low) << c.text;
        EXPECT_EQ(check.highHz, c.high) << c.text;
    }
    // The stored expression loses the blanks and the tab at its ends, since output lines repeat
    // it.
    EXPECT_EQ(parseCheck("  vswr<=2@14M:14.35M\t").check->expression, "vswr<=2@14M:14.35M");
}

TEST(CheckParsing, ErrorsNameTheProblem) {
    struct Case {
        const char* text;
        const char* problem;  // a part of the message
    };
    // Each row breaks one rule. In "vswr<==2" the comparison takes "<=" and leaves "=2" as the
    // limit, and 1e999 is refused because it overflows a double. A lower-case m is refused as
    // ambiguous, while equal band edges, accepted above, differ from the reversed 2M:1M here.
    const Case cases[] = {
        {"", "the check is empty"},
        {"vswr<=2", "no '@'"},
        {"vswr<=2@1M:2M@3M", "more than one '@'"},
        {"vswr=2@1M:2M", "no comparison"},
        {"<=2@1M:2M", "no figure"},
        {"vsrw<=2@1M:2M", "unknown figure 'vsrw'"},
        {"5<=2@1M:2M", "unknown figure '5'"},
        {"vswr<=@1M:2M", "no limit"},
        {"vswr<=two@1M:2M", "the limit 'two' is not a number"},
        {"vswr<=inf@1M:2M", "the limit 'inf' is not a number"},
        {"vswr<==2@1M:2M", "the limit '=2' is not a number"},
        {"vswr<=1e999@1M:2M", "the limit '1e999' is not a number"},
        {"vswr<=2@1M", "not two frequencies"},
        {"vswr<=2@1M:2M:3M", "not two frequencies"},
        {"vswr<=2@1m:2M", "milli or mega"},
        {"vswr<=2@:2M", "the frequency is empty"},
        {"vswr<=2@1M:2X", "unknown unit"},
        {"vswr<=2@-1M:1M", "negative"},
        {"vswr<=2@2M:1M", "write the lower frequency first"},
    };
    for (const Case& c : cases) {
        const CheckReading reading = parseCheck(c.text);
        EXPECT_FALSE(reading.check.has_value()) << c.text;
        EXPECT_NE(reading.error.find(c.problem), std::string::npos)
            << c.text << " gave: " << reading.error;
    }
    // A result of 0 from rfind started at position 0 means that the message begins with this text,
    // so it quotes the whole check and not only the bad part.
    EXPECT_EQ(parseCheck("vsrw<=2@1M:2M").error.rfind("check 'vsrw<=2@1M:2M': ", 0), 0u);
}

TEST(CheckParsing, Comparisons) {
    // The value sits on the limit, which is where the strict and the inclusive comparisons part.
    EXPECT_TRUE(meetsComparison(2.0, Comparison::AtMost, 2.0));
    EXPECT_FALSE(meetsComparison(2.0, Comparison::Below, 2.0));
    EXPECT_TRUE(meetsComparison(2.0, Comparison::AtLeast, 2.0));
    EXPECT_FALSE(meetsComparison(2.0, Comparison::Above, 2.0));
    for (Comparison c :
         {Comparison::AtMost, Comparison::AtLeast, Comparison::Below, Comparison::Above}) {
        // NaN has to fail all four. A comparison coded as the negation of its opposite would let
        // it through, since !(NaN > 1.0) is true.
        EXPECT_FALSE(meetsComparison(NaN, c, 1.0));
    }
    EXPECT_EQ(comparisonSymbol(Comparison::AtLeast), ">=");
}

// Impedance points at 1 to 6 MHz.
const SweepForm IMPEDANCE{ValueForm::Impedance, 50.0};
// R and X both rise by 10 from point to point, so the extreme among the points of a band is at its
// first or last one: from 2 to 5 MHz, R runs from 40 to 70.
const std::vector<SweepPoint> SWEEP = {{1e6, {30.0, -20.0}}, {2e6, {40.0, -10.0}},
                                       {3e6, {50.0, 0.0}},   {4e6, {60.0, 10.0}},
                                       {5e6, {70.0, 20.0}},  {6e6, {80.0, 30.0}}};

// The impedance at f between points i and i + 1, linear in G against z0, written out here.
C impedanceBetween(size_t i, double f, double z0) {
    // Needs i + 1 to be an index of SWEEP, so i is at most 4.
    const C za = SWEEP[i].value;
    const C zb = SWEEP[i + 1].value;
    const C ga = (za - z0) / (za + z0);
    const C gb = (zb - z0) / (zb + z0);
    // The fraction of the way from point i to the next: for i = 3 and 4.5 MHz it is (4.5 - 4) / (5
    // - 4) = 0.5.
    const double t = (f - SWEEP[i].frequencyHz) / (SWEEP[i + 1].frequencyHz - SWEEP[i].frequencyHz);
    const C g = ga + t * (gb - ga);
    // Solves G = (z - z0) / (z + z0) for z. G = 1 would divide by zero, but the finite impedances
    // of SWEEP do not give it.
    return z0 * (1.0 + g) / (1.0 - g);
}

// A check read from text that the test knows to be right.
Check checkOf(const char* text) { return *parseCheck(text).check; }

TEST(CheckEvaluation, PointsInTheBandAndInterpolatedEdges) {
    // R 65 at the 4.5 MHz edge is the largest value of r in 1.5 to 4.5 MHz; X at the 2.5 MHz
    // edge the smallest of x in 2.5 to 3.5 MHz.
    const double r45 = impedanceBetween(3, 4.5e6, 50.0).real();
    const double x25 = impedanceBetween(1, 2.5e6, 50.0).imag();
    // The edge must exceed the 60 ohm of the point at 4 MHz, or the cases below would not show
    // that an interpolated edge can be the worst value.
    ASSERT_GT(r45, 60.0);
    ASSERT_LT(x25, 0.0);
    struct Case {
        const char* text;
        bool pass;
        double worst;
        double worstHz;
    };
    // The worst value is the one nearest to failing, or furthest beyond the limit, and is expected
    // for passing checks too: the smallest in the band for >=, the largest for <=. Interpolating
    // in G gives about 64.94 ohm at 4.5 MHz and not the plain mean of 60 and 70, so that row takes
    // its expected result from r45.
    const Case cases[] = {
        {"r>=35@2M:5M", true, 40.0, 2e6},
        {"r>=45@2M:5M", false, 40.0, 2e6},
        {"r<=70@2M:5M", true, 70.0, 5e6},
        {"r<70@2M:5M", false, 70.0, 5e6},
        {"r<=65@1.5M:4.5M", r45 <= 65.0, r45, 4.5e6},
        {"r<=80@1.5M:4.5M", true, r45, 4.5e6},
        {"x>0@2.5M:3.5M", false, x25, 2.5e6},
        {"vswr<1.0001@3M:3M", true, 1.0, 3e6},
        {"r>=0@1M:6M", true, 30.0, 1e6},
    };
    std::vector<Check> checks;
    for (const Case& c : cases) checks.push_back(checkOf(c.text));
    const std::vector<CheckResult> results = evaluateChecks(IMPEDANCE, SWEEP, {}, checks);
    ASSERT_EQ(results.size(), checks.size());
    // Results are paired with cases by index, which relies on evaluateChecks keeping the order of
    // the checks.
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].bandInSweep) << cases[i].text;
        EXPECT_EQ(results[i].pass, cases[i].pass) << cases[i].text;
        EXPECT_NEAR(results[i].worstValue, cases[i].worst, 1e-12) << cases[i].text;
        // The frequency is compared exactly, because an edge is reported as it was asked for; only
        // the value carries rounding.
        EXPECT_EQ(results[i].worstHz, cases[i].worstHz) << cases[i].text;
    }
}

TEST(CheckEvaluation, ABandNotWithinTheSweepFails) {
    // The bands overlap the low end, overlap the high end, lie above, lie below and enclose the
    // sweep. R is positive at all points, so r>=0 can fail here only because of the band.
    const char* outside[] = {"r>=0@0.5M:2M", "r>=0@5M:7M", "r>=0@7M:8M", "r>=0@0:0.5M",
                             "r>=0@0.5M:7M"};
    std::vector<Check> checks;
    for (const char* text : outside) checks.push_back(checkOf(text));
    for (const CheckResult& result : evaluateChecks(IMPEDANCE, SWEEP, {}, checks)) {
        EXPECT_FALSE(result.bandInSweep);
        EXPECT_FALSE(result.pass);
        // The ends of the sweep are filled in even for a failed band, as the output line names
        // them.
        EXPECT_EQ(result.sweepLowHz, 1e6);
        EXPECT_EQ(result.sweepHighHz, 6e6);
    }
    const std::vector<CheckResult> empty =
        evaluateChecks(IMPEDANCE, std::vector<SweepPoint>{}, {}, checks);
    EXPECT_FALSE(empty[0].pass);
    // With no points there are no ends to report, and NaN stands for that.
    EXPECT_TRUE(std::isnan(empty[0].sweepLowHz));
}

TEST(CheckEvaluation, ANaNNeverMeetsAndIsTheWorst) {
    std::vector<SweepPoint> sweep = SWEEP;
    // Index 2 is the point at 3 MHz, inside the first check's band and outside the second's.
    sweep[2].value = C(NaN, NaN);
    const Check checks[] = {checkOf("r<=1000@1M:6M"), checkOf("r>=0@1M:2M")};
    const std::vector<CheckResult> results = evaluateChecks(IMPEDANCE, sweep, {}, checks);
    // Every other point has R of at most 80, so NaN alone makes this check fail. A plain search
    // for the maximum could pass over it, as comparisons with NaN are false.
    EXPECT_FALSE(results[0].pass);
    EXPECT_TRUE(std::isnan(results[0].worstValue));
    EXPECT_EQ(results[0].worstHz, 3e6);
    EXPECT_TRUE(results[1].pass);
}

TEST(CheckEvaluation, NamedFiguresAndEdgesUseTheNamedReference) {
    // 75 ohms everywhere: matched against a named reference of 75 ohms, VSWR 1.5 against 50.
    const std::vector<SweepPoint> sweep = {{1e6, {75.0, 0.0}}, {2e6, {75.0, 0.0}}};
    // The band from 1.5 to 1.7 MHz holds no sweep point, so its figures come from interpolated
    // edges alone; the second band has one interpolated edge and one point.
    const Check checks[] = {checkOf("vswr<=1.01@1.5M:1.7M"), checkOf("rl>=30@1.2M:2M")};
    FigureReferences at75;
    at75.named = 75.0;
    for (const CheckResult& result : evaluateChecks(IMPEDANCE, sweep, at75, checks)) {
        EXPECT_TRUE(result.pass);
    }
    const std::vector<CheckResult> at50 = evaluateChecks(IMPEDANCE, sweep, {}, checks);
    EXPECT_FALSE(at50[0].pass);
    // 75 / 50 = 1.5.
    EXPECT_NEAR(at50[0].worstValue, 1.5, 1e-12);
    EXPECT_FALSE(at50[1].pass);
    // G is (75 - 50) / (75 + 50) = 0.2, a return loss of about 13.98 dB, well short of the 30
    // asked for.
    EXPECT_NEAR(at50[1].worstValue, -20.0 * std::log10(25.0 / 125.0), 1e-12);
}

// A point that reflects more than it receives (|G| above 1, R below 0) has no finite VSWR:
// never within a VSWR limit, and the worst value, as the report's bands take it.
TEST(CheckEvaluation, APointOfNegativeResistanceIsNeverWithinAVswrLimit) {
    // At -5000 ohm G is -5050 / -4950, about 1.02, and (1 + |G|) / (1 - |G|) comes to -100.
    // Compared as it stands, that would meet vswr<=2, so the evaluation has to treat the point
    // separately.
    const std::vector<SweepPoint> sweep = {
        {1e6, {50.0, 0.0}}, {2e6, {-5000.0, 0.0}}, {3e6, {50.0, 0.0}}};
    // The first band has matched points on both sides of the bad one, the second consists of the
    // bad one alone.
    const Check checks[] = {checkOf("vswr<=2@1M:3M"), checkOf("vswr<=2@2M:2M")};
    const std::vector<CheckResult> results = evaluateChecks(IMPEDANCE, sweep, {}, checks);
    for (const CheckResult& result : results) {
        EXPECT_FALSE(result.pass);
        EXPECT_TRUE(std::isinf(result.worstValue) && result.worstValue > 0.0);
        EXPECT_TRUE(result.worstReflectsMore);
        EXPECT_EQ(result.worstHz, 2e6);
    }
    // Read in words, never as the formula's negative ratio.
    EXPECT_EQ(checkLine(checks[0], results[0]), "FAIL  vswr<=2@1M:3M  worst |G| > 1 at 2 MHz");
}

TEST(CheckEvaluation, StreamingPointByPoint) {
    // The checks are given before any point is known. That 5 to 7 MHz leaves the sweep shows only
    // at finish, once 6 MHz has turned out to be the last point.
    CheckEvaluator evaluator(IMPEDANCE, {}, {checkOf("r>=35@2M:5M"), checkOf("r>=0@5M:7M")});
    for (const SweepPoint& point : SWEEP) evaluator.add(point);
    const std::vector<CheckResult> results = evaluator.finish();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].pass);
    EXPECT_FALSE(results[1].pass);
}

// A value the formula rounds to just beside its limit meets the limit as the exact value
// would: a 25-ohm point has a VSWR of exactly 2, computed as 1.9999999999999998.
TEST(CheckEvaluation, LimitsAreDecidedAsExactlyAsTheValueIsKnown) {
    const std::vector<SweepPoint> quarter = {{1e6, {25.0, 0.0}}, {2e6, {25.0, 0.0}}};
    const double computed = figureValue(Figure::Vswr, IMPEDANCE, quarter[0], {});
    // If the formula gave exactly 2, a plain comparison would satisfy the cases at the limit and
    // they would prove nothing.
    ASSERT_NE(computed, 2.0);  // the rounding this is about
    struct Case {
        const char* expression;
        bool pass;
    };
    // The limits 1.999999 and 2.000001 lie a relative 5e-7 from the value, far outside the 1e-9
    // that counts as equal, so they are decided as ordinary numbers.
    const Case cases[] = {
        {"vswr<=2@1M:2M", true},
        {"vswr>=2@1M:2M", true},
        {"vswr<2@1M:2M", false},
        {"vswr>2@1M:2M", false},
        {"vswr<=1.999999@1M:2M", false},
        {"vswr<2.000001@1M:2M", true},
        {"rl>=9.542425094@1M:2M", true},
        {"r<=25@1M:2M", true},
        {"x<=0@1M:2M", true},
        {"x<0@1M:2M", false},
    };
    for (const Case& c : cases) {
        const CheckReading reading = parseCheck(c.expression);
        ASSERT_TRUE(reading.check.has_value()) << c.expression;
        // The pointer and the count 1 form a range of one check over the one held in reading,
        // which outlives the call.
        const std::vector<CheckResult> results =
            evaluateChecks(IMPEDANCE, quarter, FigureReferences{}, {&*reading.check, 1});
        EXPECT_EQ(results[0].pass, c.pass) << c.expression;
    }
    // A relative 1e-9 either way is the limit; more is not.
    EXPECT_TRUE(meetsComparison(2.0 + 1.9e-9, Comparison::AtMost, 2.0));
    // At a limit of 2 the tolerance is 2 * 1e-9 = 2e-9, so 1.9e-9 is inside it and 2.1e-9 is not.
    EXPECT_FALSE(meetsComparison(2.0 + 2.1e-9, Comparison::AtMost, 2.0));
    // For a strict comparison the tolerance works the other way: a value this close counts as
    // equal to the limit and is therefore not below it.
    EXPECT_FALSE(meetsComparison(2.0 - 1.9e-9, Comparison::Below, 2.0));
    EXPECT_TRUE(meetsComparison(2.0 - 2.1e-9, Comparison::Below, 2.0));
    // Shows that the tolerance is relative: an absolute 1e-9 would make this value equal to 0.
    EXPECT_TRUE(meetsComparison(-1e-300, Comparison::Below, 0.0));
}

TEST(CheckOutput, OneLinePerCheck) {
    const std::vector<Check> checks = {checkOf("r>=35@2M:5M"), checkOf("r>=45@2M:5M"),
                                       checkOf("vswr<=2@7M:8M")};
    const std::vector<CheckResult> results = evaluateChecks(IMPEDANCE, SWEEP, {}, checks);
    // Expressions are padded to the longest, here the 13 characters of the vswr check, so that the
    // text after them lines up.
    EXPECT_EQ(checkLines(checks, results),
              "PASS  r>=35@2M:5M    worst 40 ohm at 2 MHz\n"
              "FAIL  r>=45@2M:5M    worst 40 ohm at 2 MHz\n"
              "FAIL  vswr<=2@7M:8M  band 7 MHz to 8 MHz is outside the sweep (1 MHz to 6 MHz)\n");
    EXPECT_FALSE(allChecksPass(results));
    // A range of only the first result, the one that passes.
    EXPECT_TRUE(allChecksPass(std::vector<CheckResult>(results.begin(), results.begin() + 1)));
    const std::vector<CheckResult> empty =
        evaluateChecks(IMPEDANCE, std::vector<SweepPoint>{}, {}, checks);
    // A line made alone gets no padding, and an empty sweep has its own wording because there are
    // no ends to name.
    EXPECT_EQ(checkLine(checks[0], empty[0]),
              "FAIL  r>=35@2M:5M  band 2 MHz to 5 MHz cannot be checked: the sweep is empty");
}

TEST(CheckOutput, AFailingValueNeverReadsAsPassing) {
    const Check check = checkOf("vswr<=2@1M:2M");
    struct Case {
        double worst;
        bool pass;
        const char* shown;
    };
    // Six significant digits are shown unless a failing value would then read as one that passes,
    // in which case more are added. A passing value needs no such care: 1.9999999 may read 2.
    const Case cases[] = {
        {2.0000001, false, "2.0000001"},    // six digits would read 2, which passes
        {2.00000001, false, "2.00000001"},  // beyond the limit by a relative 5e-9
        {1.9999999, true, "2"},             // rounding up to the limit still meets it
        {2.5, false, "2.5"},
        {1.23456789, true, "1.23457"},
        {INFINITY, false, "inf"},
    };
    for (const Case& c : cases) {
        // Filled in by hand so that value and verdict can be set freely. worstReflectsMore keeps
        // its default, so the infinite value reads "inf" and not "|G| > 1".
        CheckResult result;
        result.pass = c.pass;
        result.bandInSweep = true;
        result.haveWorst = true;
        result.worstValue = c.worst;
        result.worstHz = 1.5e6;
        EXPECT_EQ(checkLine(check, result), std::string(c.pass ? "PASS" : "FAIL") +
                                                "  vswr<=2@1M:2M  worst " + c.shown + " at 1.5 MHz")
            << c.worst;
    }
}

}  // namespace
}  // namespace kelmora
