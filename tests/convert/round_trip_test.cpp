// Every notation read back: a pair written in any of the ten notations and read again as the
// input of that notation gives the impedance it was written from, within single precision,
// over a grid of impedances and two other references. The one intended exception is the
// parallel capacitance below 0.01 pF, which the output cleans to 0: read back, such a point
// keeps its parallel resistance and loses its reactance.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "convert/conversion.hpp"

namespace kelmora {
namespace {

inline constexpr float RESISTANCES[] = {1.0f, 12.5f, 50.0f, 180.0f, 2000.0f};
inline constexpr float REACTANCES[] = {-700.0f, -50.0f, -2.0f, 0.0f, 3.0f, 45.0f, 900.0f};
inline constexpr float OTHER_REFERENCES[] = {75.0f, 300.0f};

// The pair read back should lie within this part of |Z| (and a tiny absolute slack): the
// reflection notations amplify the single-precision rounding by 1/(1 - |G|) near the rim.
inline constexpr double RELATIVE_TOLERANCE = 2e-4;
inline constexpr double ABSOLUTE_TOLERANCE = 1e-4;

ConversionSettings settingsAt1Ghz(float otherReference) {
    ConversionSettings s;
    s.frequencyFactor = 1.0f;
    s.otherReference = otherReference;
    return s;
}

TEST(RoundTrip, EveryNotationReadBackGivesTheImpedanceItWasWrittenFrom) {
    for (float zo : OTHER_REFERENCES) {
        const ConversionSettings s = settingsAt1Ghz(zo);
        for (const ImpedanceFormat& format : FORMAT_CATALOGUE) {
            const Notation notation = notationOf(format.code);
            for (float r : RESISTANCES) {
                for (float x : REACTANCES) {
                    SCOPED_TRACE(::testing::Message() << "code " << format.code << ", Zo " << zo
                                                      << ", Z " << r << " + j" << x);
                    const ValuePair written = convertOutput(1.0f, r, x, notation, s);
                    const InternalPair back =
                        convertInput(1.0f, written.value1, written.value2, notation, s);
                    const std::complex<double> z(r, x);
                    // Cp = B / w, B = -X / |Z|^2; below 0.01 pF the output writes 0.
                    const double cp = -double(x) / std::norm(z) / (2e9 * M_PI) * 1e12;
                    if (notation == Notation::ParallelRC && std::fabs(cp) < 0.01 && x != 0.0f) {
                        EXPECT_EQ(written.value2, 0.0f);
                        EXPECT_NEAR(back.r, std::norm(z) / r,
                                    RELATIVE_TOLERANCE * std::norm(z) / r);
                        EXPECT_EQ(back.x, 0.0f);
                        continue;
                    }
                    const double tolerance = RELATIVE_TOLERANCE * std::abs(z) + ABSOLUTE_TOLERANCE;
                    EXPECT_LE(std::abs(std::complex<double>(back.r, back.x) - z), tolerance);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelmora
