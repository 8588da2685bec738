// L-networks matching a load to a resistive source.
#include "analysis/matching.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

namespace kelmora {
namespace {

using C = std::complex<double>;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double F = 7.1e6;

// The impedance seen through the elements at f, worked out here: a series L adds jwL, a
// series C -j/(wC); a shunt C adds jwC to the admittance, a shunt L -j/(wL).
C seenThrough(const std::vector<MatchElement>& elements, C load, double f, bool nearest) {
    const double w = 2.0 * std::numbers::pi * f;
    C z = load;
    for (const MatchElement& e : elements) {
        const double v = nearest ? e.nearest : e.value;
        const bool inductor = e.kind == ElementKind::Inductor;
        if (e.position == ElementPosition::Series) {
            z += inductor ? C(0.0, w * v) : C(0.0, -1.0 / (w * v));
        } else {
            z = 1.0 / (1.0 / z + (inductor ? C(0.0, -1.0 / (w * v)) : C(0.0, w * v)));
        }
    }
    return z;
}

// VSWR against zo, worked out here.
double vswrAgainst(C z, double zo) {
    const double m = std::abs((z - zo) / (z + zo));
    return (1.0 + m) / (1.0 - m);
}

TEST(Matching, EverySolutionOnEachSideOfTheUnitCircles) {
    struct Case {
        C load;
        double zo;
        size_t solutions;  // 2 with a shunt element at the load when G_L <= 1/Zo, 2 with a
                           // series one when R_L <= Zo
    };
    const Case cases[] = {
        {{100.0, 50.0}, 50.0, 2},  // R > Zo, G < 1/Zo
        {{200.0, -100.0}, 50.0, 2},
        {{20.0, -10.0}, 50.0, 2},  // R < Zo, G = 0.04 > 1/Zo
        {{5.0, 3.0}, 50.0, 2},
        {{25.0, -30.0}, 50.0, 4},  // R < Zo, G = 0.0164 < 1/Zo: all four
        {{10.0, 30.0}, 50.0, 4},
        {{300.0, 0.0}, 75.0, 2},   // a resistance above Zo
        {{12.5, 0.0}, 75.0, 2},    // a resistance below Zo
        {{1e-3, 1e3}, 50.0, 4},    // nearly lossless
        {{50.0, 40.0}, 50.0, 2},   // on the circle R = Zo
        {{40.0, -20.0}, 50.0, 2},  // on the circle G = 1/Zo: Y = 0.02 + j0.01
    };
    for (const Case& c : cases) {
        const MatchResult result = matchLoad(c.load, F, c.zo);
        ASSERT_EQ(result.status, MatchStatus::Solved) << c.load;
        ASSERT_EQ(result.solutions.size(), c.solutions) << c.load;
        for (size_t i = 0; i < result.solutions.size(); ++i) {
            const std::vector<MatchElement>& elements = result.solutions[i].elements;
            ASSERT_FALSE(elements.empty());
            if (elements.size() == 2) {
                EXPECT_NE(elements[0].position, elements[1].position);
            }
            for (const MatchElement& e : elements) EXPECT_GT(e.value, 0.0);
            const C seen = seenThrough(elements, c.load, F, false);
            EXPECT_LT(vswrAgainst(seen, c.zo) - 1.0, 1e-9) << c.load << " solution " << i;
            EXPECT_LT(std::abs(inputImpedance(result.solutions[i], c.load, F) - seen),
                      1e-9 * std::abs(seen));
        }
        // The families in order: a shunt element at the load first, when there is one.
        const double g = (1.0 / c.load).real();
        if (c.solutions == 4 || g < 1.0 / c.zo) {
            EXPECT_EQ(result.solutions[0].elements[0].position, ElementPosition::Shunt);
        }
        // No two solutions alike.
        for (size_t i = 0; i < result.solutions.size(); ++i) {
            for (size_t j = i + 1; j < result.solutions.size(); ++j) {
                const auto& a = result.solutions[i].elements;
                const auto& b = result.solutions[j].elements;
                bool same = a.size() == b.size();
                for (size_t k = 0; same && k < a.size(); ++k) {
                    same = a[k].position == b[k].position && a[k].kind == b[k].kind &&
                           std::fabs(a[k].value / b[k].value - 1.0) < 1e-9;
                }
                EXPECT_FALSE(same) << c.load << " solutions " << i << " and " << j;
            }
        }
    }
}

TEST(Matching, ALoadOnACircleNeedsOneElementOnce) {
    const double w = 2.0 * std::numbers::pi * F;
    struct Case {
        C load;
        ElementPosition position;
        ElementKind kind;
        double value;
    };
    const Case cases[] = {
        // 50 + j40 against 50: a series capacitor of reactance -40 ohms.
        {{50.0, 40.0}, ElementPosition::Series, ElementKind::Capacitor, 1.0 / (w * 40.0)},
        {{50.0, -5.0}, ElementPosition::Series, ElementKind::Inductor, 5.0 / w},
        // 40 - j20: Y = 0.02 + j0.01, a shunt inductor of susceptance -0.01 S.
        {{40.0, -20.0}, ElementPosition::Shunt, ElementKind::Inductor, 1.0 / (w * 0.01)},
    };
    for (const Case& c : cases) {
        const MatchResult result = matchLoad(c.load, F, 50.0);
        size_t single = 0;
        for (const MatchSolution& solution : result.solutions) {
            if (solution.elements.size() != 1) continue;
            ++single;
            EXPECT_EQ(solution.elements[0].position, c.position) << c.load;
            EXPECT_EQ(solution.elements[0].kind, c.kind) << c.load;
            EXPECT_NEAR(solution.elements[0].value / c.value, 1.0, 1e-14) << c.load;
        }
        EXPECT_EQ(single, 1u) << c.load;
    }
    // Near the circles but not on them: two elements, however small the second.
    for (const C load : {C(50.001, 40.0), C(49.999, 40.0)}) {
        for (const MatchSolution& solution : matchLoad(load, F, 50.0).solutions) {
            const C seen = seenThrough(solution.elements, load, F, false);
            EXPECT_LT(vswrAgainst(seen, 50.0) - 1.0, 1e-9) << load;
        }
    }
}

TEST(Matching, ElementValuesFollowTheirReactances) {
    // 100 + j50 against 50: Y = 0.008 - j0.004. The shunt element brings the susceptance to
    // +-b with b^2 = g/Zo - g^2, then the series element adds the reactance b Zo / g.
    const MatchResult result = matchLoad({100.0, 50.0}, F, 50.0);
    ASSERT_EQ(result.solutions.size(), 2u);
    const double w = 2.0 * std::numbers::pi * F;
    const double g = 0.008;
    const double b = std::sqrt(g / 50.0 - g * g);
    // +: a shunt capacitor of b + 0.004 S and a series inductor of b Zo/g ohms.
    const MatchSolution& plus = result.solutions[0];
    EXPECT_EQ(plus.elements[0].kind, ElementKind::Capacitor);
    EXPECT_NEAR(plus.elements[0].value / ((b + 0.004) / w), 1.0, 1e-12);
    EXPECT_EQ(plus.elements[1].kind, ElementKind::Inductor);
    EXPECT_NEAR(plus.elements[1].value / (b * 50.0 / g / w), 1.0, 1e-12);
    // -: a shunt inductor of -b + 0.004 = -0.0058 S and a series capacitor.
    const MatchSolution& minus = result.solutions[1];
    EXPECT_EQ(minus.elements[0].kind, ElementKind::Inductor);
    EXPECT_NEAR(minus.elements[0].value / (1.0 / (w * (b - 0.004))), 1.0, 1e-12);
    EXPECT_EQ(minus.elements[1].kind, ElementKind::Capacitor);
    EXPECT_NEAR(minus.elements[1].value / (1.0 / (w * b * 50.0 / g)), 1.0, 1e-12);
}

TEST(Matching, TheNearestPartsAndTheirVswr) {
    for (ESeries series : {ESeries::E12, ESeries::E24, ESeries::E96}) {
        const C load(25.0, -30.0);
        const MatchResult result = matchLoad(load, F, 50.0, series);
        EXPECT_EQ(result.series, series);
        for (const MatchSolution& solution : result.solutions) {
            for (const MatchElement& e : solution.elements) {
                EXPECT_EQ(e.nearest, nearestESeriesValue(e.value, series));
            }
            const double expected =
                vswrAgainst(seenThrough(solution.elements, load, F, true), 50.0);
            EXPECT_NEAR(solution.vswrNearest, expected, 1e-12);
            EXPECT_GE(solution.vswrNearest, 1.0);
        }
    }
}

TEST(Matching, RefusalsAndTheMatchedLoad) {
    struct Case {
        C load;
        double frequency;
        double zo;
        MatchStatus status;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // No resistance, or so little beside the reactance that it is the rounding of one.
        {{0.0, 10.0}, F, 50.0, MatchStatus::NoResistance},
        {{1.0658e-14, -45.02}, F, 50.0, MatchStatus::NoResistance},
        {{1.0658e-14, -45.02}, F, 75.0, MatchStatus::NoResistance},
        {{1e-7, -45.02}, F, 50.0, MatchStatus::Solved},
        {{-5.0, 3.0}, F, 50.0, MatchStatus::LoadNotPassive},
        {{NaN, 3.0}, F, 50.0, MatchStatus::LoadNotPassive},
        {{50.0, NaN}, F, 50.0, MatchStatus::LoadNotPassive},
        {{inf, 0.0}, F, 50.0, MatchStatus::LoadNotPassive},
        {{25.0, 0.0}, 0.0, 50.0, MatchStatus::FrequencyNotPositive},
        {{25.0, 0.0}, -F, 50.0, MatchStatus::FrequencyNotPositive},
        {{25.0, 0.0}, NaN, 50.0, MatchStatus::FrequencyNotPositive},
        {{25.0, 0.0}, F, 0.0, MatchStatus::ReferenceNotPositive},
        {{25.0, 0.0}, F, -50.0, MatchStatus::ReferenceNotPositive},
        {{50.0, 0.0}, F, 50.0, MatchStatus::AlreadyMatched},
        {{75.0, 0.0}, F, 75.0, MatchStatus::AlreadyMatched},
        // |G| below 0.001 is matched already (a VSWR below 1.002): |G| = 1e-6 / 100 is, as is
        // 0.09 / 100.09; 0.11 / 100.11 is not.
        {{50.0, 1e-6}, F, 50.0, MatchStatus::AlreadyMatched},
        {{50.09, 0.0}, F, 50.0, MatchStatus::AlreadyMatched},
        {{50.11, 0.0}, F, 50.0, MatchStatus::Solved},
    };
    for (const Case& c : cases) {
        const MatchResult result = matchLoad(c.load, c.frequency, c.zo);
        EXPECT_EQ(result.status, c.status) << c.load << " " << c.frequency << " " << c.zo;
        if (c.status != MatchStatus::Solved) {
            EXPECT_TRUE(result.solutions.empty());
        }
    }
}

TEST(Matching, ThroughOneElement) {
    const double w = 2.0 * std::numbers::pi * F;
    const MatchElement shuntC{ElementPosition::Shunt, ElementKind::Capacitor, 100e-12, 120e-12};
    const C z(30.0, 40.0);
    const C expected = 1.0 / (1.0 / z + C(0.0, w * 120e-12));
    EXPECT_LT(std::abs(throughElement(z, shuntC, F, true) - expected), 1e-12);
    const MatchElement seriesL{ElementPosition::Series, ElementKind::Inductor, 1e-6, 1.2e-6};
    EXPECT_LT(std::abs(throughElement(z, seriesL, F, false) - (z + C(0.0, w * 1e-6))), 1e-12);
    EXPECT_EQ(elementPositionName(ElementPosition::Shunt), "shunt");
    EXPECT_EQ(elementKindName(ElementKind::Capacitor), "C");
}

}  // namespace
}  // namespace kelmora
