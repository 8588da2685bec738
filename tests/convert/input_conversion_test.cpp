// convertInput: from a typed pair in any notation to the internal pair (R, X) in ohms.
#include <gtest/gtest.h>

#include "convert/conversion.hpp"
#include "shown_value.hpp"

namespace kelmora {
namespace {

using testing::settingsAtGhz;
using testing::showsAs;

// Feeds typed pairs to convertInput and compares the resulting R and X with known values. Most
// tests are tables of InputCase rows that expectInputCases converts one by one, each with its own
// frequency and other reference, and matches against the shown digits. Tests that need another
// frequency factor, a tolerance or a comparison of two notations call convertInput directly.
// Together they separate the notations whose small or negative results are cleaned to 0 from those
// that pass such values through.
struct InputCase {
    const char* what;
    float frequency;  // GHz (factor 1.0)
    float value1;
    float value2;
    int16_t format;
    float otherReference;
    const char* r;
    const char* x;
};

// Expectations do not stop the loop, so one run reports each failing row; the trace names the row,
// since the file position of the failure is the same for all of them.
void expectInputCases(const InputCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const InputCase& c = cases[i];
        SCOPED_TRACE(::testing::Message()
                     << c.what << ": code " << c.format << ", " << c.value1 << ", " << c.value2
                     << " at " << c.frequency << " GHz, Zo " << c.otherReference);
        const InternalPair z = convertInput(c.frequency, c.value1, c.value2, notationOf(c.format),
                                            settingsAtGhz(c.otherReference));
        EXPECT_TRUE(showsAs(z.r, c.r));
        EXPECT_TRUE(showsAs(z.x, c.x));
    }
}

// Z = Zo (1 + r)/(1 - r) divides by zero at r = 1, so both parts become INFINITE_MARK whatever Zo
// is. 0 dB is the magnitude 1, and 360 degrees must reach the same case although the angle is
// rounded in radians.
TEST(ConvertInput, ReflectionNotationsGiveTheOpenCircuitAtMagnitudeOneAndAngleZero) {
    const InputCase cases[] = {
        {"S11 magnitude 1", 1, 1, 0, 2, 0, "1e9", "1e9"},
        {"S11 of 0 dB", 1, 0, 0, 1, 0, "1e9", "1e9"},
        {"against Zo = 75", 1, 1, 0, 10, 75, "1e9", "1e9"},
        {"against Zo = 0.5", 1, 1, 0, 10, 0.5f, "1e9", "1e9"},
        {"against Zo = 1000", 1, 1, 0, 10, 1000, "1e9", "1e9"},
        {"angle 360", 1, 1, 360, 2, 0, "1e9", "1e9"},
    };
    expectInputCases(cases, std::size(cases));
}

TEST(ConvertInput, ReflectionAndPolarNotations) {
    // Worked rows: 0.5 at 90 is r = j0.5, so 50 (1 + j0.5)/(1 - j0.5) = 30 + j40. VSWR 2 is the
    // magnitude (2 - 1)/(2 + 1) = 1/3, so 50 x (4/3)/(2/3) = 100. 100 ohms at 120 degrees has R =
    // -50, which is cleaned to 0 while X = 86.60254 stays. 20 mS at 90 inverts to 50 ohms at -90.
    const InputCase cases[] = {
        // The short circuit: the reactance left by the sine of the single-precision angle
        // is cleaned to 0.
        {"S11 1 at 180", 1, 1, 180, 2, 0, "0", "0"},
        {"S11 0.5 at 90", 1, 0.5f, 90, 2, 0, "30", "40"},
        {"S11 0.2 at 180", 1, 0.2f, 180, 2, 0, "33.33333", "0"},
        // A magnitude above 1 describes a negative resistance: cleaned to 0.
        {"S11 1.5 at 0", 1, 1.5f, 0, 2, 0, "0", "0"},
        {"VSWR 1 at 0", 1, 1, 0, 9, 0, "50", "0"},
        {"VSWR 1 at 45", 1, 1, 45, 9, 0, "50", "0"},
        {"VSWR 1 at 180", 1, 1, 180, 9, 0, "50", "0"},
        {"VSWR 1 at -90", 1, 1, -90, 9, 0, "50", "0"},
        {"VSWR 2 at 0", 1, 2, 0, 9, 0, "100", "0"},
        // VSWR 0.5 is VSWR 2 at the opposite angle.
        {"VSWR 0.5 at 0", 1, 0.5f, 0, 9, 0, "25", "0"},
        {"|Z| 100 at 120", 1, 100, 120, 3, 0, "0", "86.60254"},
        {"|Z| 10 at 150", 1, 10, 150, 3, 0, "0", "5"},
        {"|Y| 20 mS at 90", 1, 20, 90, 4, 0, "0", "-50"},
        {"|Y| 10 mS at -150", 1, 10, -150, 4, 0, "0", "50"},
        {"|Y| 20 mS at 0", 1, 20, 0, 4, 0, "50", "0"},
        {"against Zo = 75: 0.2 at 180", 1, 0.2f, 180, 10, 75, "50", "0"},
        {"against Zo = 75: magnitude 0", 1, 0, 0, 10, 75, "75", "0"},
        {"against Zo = 75: magnitude 0 at 77", 1, 0, 77, 10, 75, "75", "0"},
        {"against Zo = 75: 0.5 at 180", 1, 0.5f, 180, 10, 75, "25", "0"},
    };
    expectInputCases(cases, std::size(cases));
}

// A negative resistance survives here, unlike in the polar and reflection notations. G = B = 10 mS
// gives 1000/(10 + j10) = 50 - j50, and 1 nH at 1 GHz gives 6.283185 ohms. At frequency 0 omega is
// 0.001, which leaves 1e-12 ohms for the same inductance.
TEST(ConvertInput, RectangularNotationsAndUnknownCodesAreNotCleaned) {
    const InputCase cases[] = {
        {"R/X", 1, -20, 5, 5, 0, "-20", "5"},
        {"code 0", 1, -20, 5, 0, 0, "-20", "5"},
        {"code 11", 1, -20, 5, 11, 0, "-20", "5"},
        {"code -1", 1, 3e30f, -1e-30f, -1, 0, "3e30", "-1e-30"},
        {"code 0, open pair", 1, 1e9f, 1e9f, 0, 0, "1e9", "1e9"},
        {"G/B 10, 10", 1, 10, 10, 6, 0, "50", "-50"},
        {"G/B -10, 0", 1, -10, 0, 6, 0, "-100", "0"},
        {"Rp 100 with Cp 1 pF", 1, 100, 1, 7, 0, "71.69568", "-45.04772"},
        {"Rp 100 with Cp 0", 1, 100, 0, 7, 0, "100", "0"},
        {"Rs/Ls 10, 1 nH", 1, 10, 1, 8, 0, "10", "6.283185"},
        {"Rs/Ls at frequency 0", 0, 10, 1, 8, 0, "10", "1e-12"},
        {"Rs/Ls tiny", 1, -3, 1e-7f, 8, 0, "-3", "6.283185e-7"},
    };
    expectInputCases(cases, std::size(cases));
}

TEST(ConvertInput, TheFrequencyUnitEntersThroughTheFactor) {
    ConversionSettings mhz = settingsAtGhz();
    // 1000 x 0.001 is 1 GHz, so 1 nH must give the same reactance as in the table above.
    mhz.frequencyFactor = 0.001f;
    const InternalPair z = convertInput(1000.0f, 10.0f, 1.0f, notationOf(8), mhz);
    EXPECT_TRUE(showsAs(z.x, "6.283185"));
    ConversionSettings noUnit = settingsAtGhz();
    // A factor of 0 makes the product 0, and omega falls back to 0.001 just as at frequency 0:
    // 0.001 x 1e-9 H = 1e-12 ohms.
    noUnit.frequencyFactor = 0.0f;
    EXPECT_TRUE(showsAs(convertInput(1.0f, 10.0f, 1.0f, notationOf(8), noUnit).x, "1e-12"));
}

TEST(ConvertInput, AnglesBeyondATurnNegativeMagnitudesAndPositiveDecibelsFollowTheFormulas) {
    const ConversionSettings s = settingsAtGhz();
    struct Case {
        float value1;
        float value2;
        int16_t format;
        float r;
        float x;
    };
    // Nothing is rejected or clamped: angles work modulo a turn, and a negative magnitude adds
    // half a turn. In the last row 480 degrees is 120, so R = -50 is cleaned and X stays.
    const Case cases[] = {
        {0.5f, 450.0f, 2, 30.0f, 40.0f},  // 450 degrees is 90
        {0.5f, -270.0f, 2, 30.0f, 40.0f},
        {-0.5f, 270.0f, 2, 30.0f, 40.0f},  // the magnitude 0.5 at 270 + 180 degrees
        {20.0f * std::log10(0.5f), 90.0f, 1, 30.0f, 40.0f},
        // +6.0206 dB is the magnitude 2: resistance -30 cleaned, reactance kept.
        {6.0206f, 90.0f, 1, 0.0f, 40.0f},
        {100.0f, 480.0f, 3, 0.0f, 86.60254f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "code " << c.format << ", " << c.value1 << ", " << c.value2);
        const InternalPair z = convertInput(1.0f, c.value1, c.value2, notationOf(c.format), s);
        // A tolerance instead of showsAs, because angles beyond a turn and the decibel round trip
        // leave rounding errors in the last digits.
        EXPECT_NEAR(z.r, c.r, 1e-3);
        EXPECT_NEAR(z.x, c.x, 1e-3);
    }
}

// With Zo = 50 the two notations describe the same coefficient, so code 10 must reproduce code 2.
TEST(ConvertInput, AgainstFiftyOhmsTheOtherReferenceNotationEqualsTheS11Notation) {
    const ConversionSettings s = settingsAtGhz(50.0f);
    const float pairs[][2] = {{0.5f, 90}, {0.2f, 180}, {0.3f, -45}, {0.7f, 30}, {0.9f, 200}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(::testing::Message() << p[0] << " at " << p[1]);
        const InternalPair s11 = convertInput(1.0f, p[0], p[1], notationOf(2), s);
        const InternalPair zo = convertInput(1.0f, p[0], p[1], notationOf(10), s);
        // The relative part scales with the result, and the absolute part keeps the check usable
        // where the expected value is 0, as the reactance of 0.2 at 180 is.
        EXPECT_NEAR(zo.r, s11.r, 1e-5 * std::fabs(s11.r) + 1e-4);
        EXPECT_NEAR(zo.x, s11.x, 1e-5 * std::fabs(s11.x) + 1e-4);
    }
    const InternalPair open = convertInput(1.0f, 1.0f, 0.0f, notationOf(10), s);
    // Compared exactly, because the open circuit is a fixed mark and not a computed quotient.
    EXPECT_EQ(open.r, INFINITE_MARK);
    EXPECT_EQ(open.x, INFINITE_MARK);
}

}  // namespace
}  // namespace kelmora
