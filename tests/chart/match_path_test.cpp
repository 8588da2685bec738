// Match paths: series elements move along circles of constant resistance, shunt elements
// along circles of constant conductance, from the load to the centre.
#include "chart/match_path.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmora {
namespace {

// The normalised impedance and admittance of a reflection coefficient.
Complex normalisedZ(Complex g) { return (1.0 + g) / (1.0 - g); }
Complex normalisedY(Complex g) { return (1.0 - g) / (1.0 + g); }

struct NetworkCase {
    const char* name;
    Complex load;  // ohms
    std::vector<PathElement> elements;
    double zo;
    bool matches;  // the network takes the load to the centre
};

class MatchNetworks : public ::testing::TestWithParam<NetworkCase> {};

// Walks the path element by element: each arc keeps its circle, samples are close, and the
// path starts at the load and ends where the elements take it.
TEST_P(MatchNetworks, FollowConstantResistanceAndConductanceArcs) {
    const NetworkCase& c = GetParam();
    const std::vector<Complex> path = matchPathReflections(c.load, c.elements, c.zo);
    ASSERT_GE(path.size(), 2u);
    const Complex loadGamma = (c.load - c.zo) / (c.load + c.zo);
    EXPECT_NEAR(std::abs(path.front() - loadGamma), 0.0, 1e-12);
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_LE(std::abs(path[i] - path[i - 1]), MATCH_PATH_STEP + 1e-12) << i;
    }
    // Split the path where each element ends, by working the element values out here.
    Complex z = c.load / c.zo;
    size_t at = 0;
    for (const PathElement& element : c.elements) {
        const Complex start = path[at];
        Complex end;
        if (element.placement == MatchPlacement::Series) {
            z += Complex(0.0, element.value / c.zo);
        } else {
            z = 1.0 / (1.0 / z + Complex(0.0, element.value * c.zo));
        }
        end = (z - 1.0) / (z + 1.0);
        size_t last = at;
        while (last + 1 < path.size() && std::abs(path[last] - end) > 1e-12) ++last;
        ASSERT_NEAR(std::abs(path[last] - end), 0.0, 1e-12) << "element end not on the path";
        for (size_t i = at; i <= last; ++i) {
            if (element.placement == MatchPlacement::Series) {
                EXPECT_NEAR(normalisedZ(path[i]).real(), normalisedZ(start).real(), 1e-9) << i;
            } else {
                EXPECT_NEAR(normalisedY(path[i]).real(), normalisedY(start).real(), 1e-9) << i;
            }
        }
        at = last;
    }
    EXPECT_EQ(at, path.size() - 1);
    if (c.matches) {
        EXPECT_NEAR(std::abs(path.back()), 0.0, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, MatchNetworks,
    ::testing::Values(
        // 25 ohms: series +25 ohms to 25 + j25, whose admittance 1/50 - j/50 S lies on
        // g = 1/50 S, then shunt +1/50 S.
        NetworkCase{"SeriesThenShunt",
                    {25.0, 0.0},
                    {{MatchPlacement::Series, 25.0}, {MatchPlacement::Shunt, 0.02}},
                    50.0,
                    true},
        // 100 ohms: shunt +1/100 S to y = 0.5 + j0.5, whose impedance is 50 - j50 ohms,
        // then series +50 ohms.
        NetworkCase{"ShuntThenSeries",
                    {100.0, 0.0},
                    {{MatchPlacement::Shunt, 0.01}, {MatchPlacement::Series, 50.0}},
                    50.0,
                    true},
        NetworkCase{"AgainstSeventyFive",
                    {30.0, 20.0},
                    {{MatchPlacement::Series, -8.0}, {MatchPlacement::Shunt, 0.004}},
                    75.0,
                    false},
        NetworkCase{"ThreeElements",
                    {10.0, -40.0},
                    {{MatchPlacement::Series, 100.0},
                     {MatchPlacement::Shunt, -0.01},
                     {MatchPlacement::Series, -20.0}},
                    50.0,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchPath, SeriesElementOnAnOpenCircuitLeavesThePoint) {
    const std::vector<PathElement> elements = {{MatchPlacement::Series, 30.0}};
    // An admittance of zero: the impedance is infinite and G = 1.
    const std::vector<Complex> path = matchPathReflections(Complex(INFINITY, 0.0), elements, 50.0);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], Complex(1.0, 0.0));
}

TEST(MatchPath, ShuntElementOnAShortLeavesThePoint) {
    const std::vector<PathElement> elements = {{MatchPlacement::Shunt, 0.02}};
    const std::vector<Complex> path = matchPathReflections(Complex(0.0, 0.0), elements, 50.0);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], Complex(-1.0, 0.0));
}

}  // namespace
}  // namespace kelmora
