// Two-port S-parameters: from Z and Y, renormalised and reversed, against the same network's
// S worked out here from its chain matrix; and read between the frequencies of a sweep.
#include "precise/two_port.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "support/network_model.hpp"

namespace kelmora {
namespace {

using testing_support::cascade;
using testing_support::Chain;
using testing_support::lineChain;
using testing_support::scatteringOf;
using testing_support::seriesChain;
using testing_support::shuntChain;

// A network with a Z and a Y matrix: a series element, a line, a shunt element.
Chain network() {
    const double w = 2.0 * std::numbers::pi * 50e6;
    return cascade(
        cascade(seriesChain({12.0, w * 30e-9}), lineChain(0.4, 0.8, 93.0, 0.5, 1e8, 50e6)),
        shuntChain({0.004, w * 8e-12}));
}

void expectNear(const TwoPortMatrix& a, const std::array<Complex, 4>& b) {
    for (size_t i = 0; i < 4; ++i) EXPECT_LT(std::abs(a[i] - b[i]), 1e-13) << i;
}

TEST(TwoPort, ScatteringOfImpedancesAndAdmittances) {
    const Chain n = network();
    const Complex det = n.a * n.d - n.b * n.c;
    const TwoPortMatrix z = {n.a / n.c, 1.0 / n.c, det / n.c, n.d / n.c};
    const TwoPortMatrix y = {n.d / n.b, -1.0 / n.b, -det / n.b, n.a / n.b};
    for (const std::array<double, 2> reference :
         {std::array{50.0, 50.0}, std::array{75.0, 75.0}, std::array{50.0, 75.0}}) {
        const auto expected = scatteringOf(n, reference[0], reference[1]);
        expectNear(scatteringOfImpedances(z, reference), expected);
        expectNear(scatteringOfAdmittances(y, reference), expected);
    }
}

TEST(TwoPort, RenormalisedAndReversed) {
    const Chain n = network();
    const auto s50 = scatteringOf(n, 50.0, 50.0);
    expectNear(renormalised(s50, {50.0, 50.0}, {75.0, 25.0}), scatteringOf(n, 75.0, 25.0));
    expectNear(renormalised(scatteringOf(n, 75.0, 25.0), {75.0, 25.0}, {50.0, 50.0}), s50);
    // The network turned end for end: [D B; C A] for a reciprocal one.
    const Chain turned = {n.d, n.b, n.c, n.a};
    expectNear(reversed(s50), scatteringOf(turned, 50.0, 50.0));
}

TEST(TwoPort, BetweenFrequenciesLinearInEachPart) {
    const TwoPortMatrix a = {Complex(0.1, 0.2), {0.3, 0.4}, {0.5, 0.6}, {0.7, 0.8}};
    const TwoPortMatrix b = {Complex(0.5, -0.2), {0.7, 0.0}, {0.1, 0.2}, {-0.1, 0.4}};
    const TwoPortMatrix c = {Complex(9.0), {9.0}, {9.0}, {9.0}};
    // A joint at 2 MHz: the first point at its frequency, the later one above it.
    const std::vector<TwoPortPoint> points = {{1e6, a}, {2e6, b}, {2e6, c}, {4e6, a}};
    expectNear(twoPortAt(points, 1e6), a);
    expectNear(twoPortAt(points, 2e6), b);
    expectNear(twoPortAt(points, 4e6), a);
    const TwoPortMatrix quarter = twoPortAt(points, 1.25e6);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_LT(std::abs(quarter[i] - (0.75 * a[i] + 0.25 * b[i])), 1e-15);
    const TwoPortMatrix above = twoPortAt(points, 3e6);
    for (size_t i = 0; i < 4; ++i) EXPECT_LT(std::abs(above[i] - (c[i] + a[i]) / 2.0), 1e-15);
    // Followed with a hint, finer and coarser than the points and back again: the same.
    size_t hint = 0;
    for (const double hz : {1e6, 1.1e6, 1.5e6, 2e6, 2e6, 2.5e6, 4e6, 1.2e6, 3.9e6, 2e6, 1e6}) {
        const TwoPortMatrix hinted = twoPortAt(points, hz, hint);
        const TwoPortMatrix found = twoPortAt(points, hz);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(hinted[i], found[i]) << hz;
    }
}

}  // namespace
}  // namespace kelmora
