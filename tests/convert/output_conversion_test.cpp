// convertOutput: from the internal pair (R, X) to a pair in any notation.
#include <gtest/gtest.h>

#include "convert/conversion.hpp"
#include "shown_value.hpp"

namespace kelmora {
namespace {

using testing::settingsAtGhz;
using testing::showsAs;

// Feeds internal pairs R, X to convertOutput and checks the two values in each notation. Tables of
// OutputCase rows go through expectOutputCases, which uses one frequency and one set of settings
// for the whole table. Results known only as limits, ranges or exact marks are checked by direct
// calls. The cases turn on three rules: results without a finite value become marks, tiny or
// unwanted negative ones are cleaned to 0 in some notations, and reflection angles are turned into
// one range while polar angles are not.
struct OutputCase {
    float r;
    float x;
    int16_t format;
    const char* value1;
    const char* value2;
};

// The caller passes frequency and settings, so rows that need another frequency or Zo belong in
// another table. The strings are compared through showsAs, while the trace identifies the row that
// failed.
void expectOutputCases(const OutputCase* cases, size_t count, float frequency,
                       const ConversionSettings& s) {
    for (size_t i = 0; i < count; ++i) {
        const OutputCase& c = cases[i];
        SCOPED_TRACE(::testing::Message()
                     << "R " << c.r << ", X " << c.x << " in code " << c.format);
        const ValuePair v = convertOutput(frequency, c.r, c.x, notationOf(c.format), s);
        EXPECT_TRUE(showsAs(v.value1, c.value1));
        EXPECT_TRUE(showsAs(v.value2, c.value2));
    }
}

// Six internal pairs in every notation but 5 at 1 GHz with Zo = 75 ohms; the values known
// only as inequalities follow in the next tests.
TEST(ConvertOutput, SixPairsInEveryNotationAtOneGigahertzAgainstSeventyFiveOhms) {
    // The 30 + j40 rows can be followed by hand: (Z - 50)/(Z + 50) = (-20 + j40)/(80 + j40) =
    // j0.5, hence -6.0206 dB at 90 degrees and VSWR 1.5/0.5 = 3. |Z|^2 is 2500, so G = 30/2500 =
    // 12 mS, B = -16 mS and Rp = 2500/30 = 83.33334. The negative B makes Cp negative: -0.016
    // S/omega = -2.546479 pF. The open pair is expected at angle 0, although two equal parts would
    // lie at 45 degrees.
    const OutputCase cases[] = {
        // The short circuit.
        {0, 0, 1, "0", "180"},
        {0, 0, 2, "1", "180"},
        {0, 0, 3, "0", "0"},
        {0, 0, 4, "1e9", "0"},
        {0, 0, 6, "1e9", "1e9"},
        {0, 0, 7, "0", "1.591549e8"},
        {0, 0, 8, "0", "0"},
        {0, 0, 9, "1e10", "180"},
        // The open circuit.
        {1e9f, 1e9f, 3, "1.414214e9", "0"},
        {1e9f, 1e9f, 4, "0", "0"},
        {1e9f, 1e9f, 6, "0", "0"},
        {1e9f, 1e9f, 7, "2e9", "0"},
        {1e9f, 1e9f, 8, "1e9", "1.591549e8"},
        // The match (its decibel value has no finite result).
        {50, 0, 2, "0", "0"},
        {50, 0, 3, "50", "0"},
        {50, 0, 4, "20", "0"},
        {50, 0, 6, "20", "0"},
        {50, 0, 7, "50", "0"},
        {50, 0, 8, "50", "0"},
        {50, 0, 9, "1", "0"},
        {50, 0, 10, "0.2", "180"},
        // 30 + j40.
        {30, 40, 1, "-6.0206", "90"},
        {30, 40, 2, "0.5", "90"},
        {30, 40, 3, "50", "53.1301"},
        {30, 40, 4, "20", "-53.1301"},
        {30, 40, 6, "12", "-16"},
        {30, 40, 7, "83.33334", "-2.546479"},
        {30, 40, 8, "30", "6.366198"},
        {30, 40, 9, "3", "90"},
        {30, 40, 10, "0.5358439", "117.512"},
        // 0 + j50.
        {0, 50, 1, "0", "89.99998"},
        {0, 50, 2, "1", "89.99998"},
        {0, 50, 3, "50", "90"},
        {0, 50, 4, "20", "-90"},
        {0, 50, 6, "0", "-20"},
        {0, 50, 7, "1e9", "-3.183099"},
        {0, 50, 8, "0", "7.957747"},
        {0, 50, 9, "1e10", "89.99998"},
        {0, 50, 10, "1", "112.6198"},
        // 25 + j0.
        {25, 0, 1, "-9.542425", "180"},
        {25, 0, 2, "0.3333333", "180"},
        {25, 0, 3, "25", "0"},
        {25, 0, 4, "40", "0"},
        {25, 0, 6, "40", "0"},
        {25, 0, 7, "25", "0"},
        {25, 0, 8, "25", "0"},
        {25, 0, 9, "2", "180"},
        {25, 0, 10, "0.5", "180"},
    };
    // Zo = 75 affects only the code 10 rows: 50 ohms gives (50 - 75)/(50 + 75) = -0.2, shown as
    // 0.2 at 180, while codes 1, 2 and 9 stay tied to 50 ohms and see a match.
    expectOutputCases(cases, std::size(cases), 1.0f, settingsAtGhz(75.0f));
}

TEST(ConvertOutput, ShortCircuitAgainstSeventyFiveOhmsIsMagnitudeOneJustBelow180) {
    const ValuePair v = convertOutput(1.0f, 0.0f, 0.0f, notationOf(10), settingsAtGhz(75.0f));
    EXPECT_TRUE(showsAs(v.value1, "1"));
    // Strictly below 180, whereas the same short circuit in codes 1, 2 and 9 shows 180; a table
    // row could not express this difference.
    EXPECT_LT(v.value2, 180.0f);
    EXPECT_GT(v.value2, 179.99f);
}

// The open circuit is stored as the finite pair 1e9, 1e9, so its reflection is computed rather
// than replaced by a mark. The magnitude is about 1 - 100 x 1e9/2e18 = 1 - 5e-8, which single
// precision still tells apart from 1.
TEST(ConvertOutput, OpenCircuitReflectionValuesLieJustShortOfTheirLimits) {
    const ConversionSettings s = settingsAtGhz(75.0f);
    // Its reflection magnitude lies within 1e-7 of 1, so its angle is exactly 0.
    const ValuePair db = convertOutput(1.0f, 1e9f, 1e9f, notationOf(1), s);
    EXPECT_LT(db.value1, 0.0f);
    EXPECT_GT(db.value1, -1e-5f);
    EXPECT_EQ(db.value2, 0.0f);
    const ValuePair s11 = convertOutput(1.0f, 1e9f, 1e9f, notationOf(2), s);
    EXPECT_LT(s11.value1, 1.0f);
    EXPECT_GE(s11.value1, 1.0f - 1e-7f);
    EXPECT_EQ(s11.value2, 0.0f);
    const ValuePair vswr = convertOutput(1.0f, 1e9f, 1e9f, notationOf(9), s);
    // With a magnitude of about 1 - 6e-8, (1 + m)/(1 - m) is near 3e7: large, but short of the
    // mark that stands for a magnitude of exactly 1.
    EXPECT_GT(vswr.value1, 1e7f);
    EXPECT_LT(vswr.value1, INFINITE_VSWR);
    EXPECT_EQ(vswr.value2, 0.0f);
    const ValuePair zo = convertOutput(1.0f, 1e9f, 1e9f, notationOf(10), s);
    EXPECT_LT(zo.value1, 1.0f);
    EXPECT_GT(zo.value1, 0.9999f);
    EXPECT_EQ(zo.value2, 0.0f);
}

// With R = 0, Z - 50 and Z + 50 are equally long, so the magnitude must come out as exactly 1 and
// not merely near it. Then 1 - m is 0 and VSWR takes its mark, and (R^2 + X^2)/R divides by 0, so
// the parallel resistance takes INFINITE_MARK.
TEST(ConvertOutput, PureReactanceHasMagnitudeOneInfiniteVswrAndInfiniteParallelResistance) {
    const ConversionSettings s = settingsAtGhz(75.0f);
    for (float x : {-30.0f, 0.5f, 1000.0f}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(convertOutput(1.0f, 0.0f, x, notationOf(9), s).value1, INFINITE_VSWR);
        EXPECT_EQ(convertOutput(1.0f, 0.0f, x, notationOf(1), s).value1, 0.0f);
        EXPECT_EQ(convertOutput(1.0f, 0.0f, x, notationOf(2), s).value1, 1.0f);
        EXPECT_EQ(convertOutput(1.0f, 0.0f, x, notationOf(7), s).value1, INFINITE_MARK);
    }
    // 0 - j30: the angle 2 atan(0.6) + 180 = 241.93 is turned by 360.
    EXPECT_NEAR(convertOutput(1.0f, 0.0f, -30.0f, notationOf(1), s).value2, -118.0725, 1e-3);
}

TEST(ConvertOutput, CodeFiveAndUnknownCodesReturnThePairUnchanged) {
    const ConversionSettings s = settingsAtGhz(75.0f);
    // The pairs include the open-circuit marks, a negative resistance and values near the float
    // limit, so cleaning, clamping or squaring on this path would show up in the exact comparison.
    const float pairs[][2] = {{1e9f, 1e9f}, {-20.0f, 5.0f}, {0.0f, 0.0f}, {3e38f, -3e38f}};
    for (int16_t code : {int16_t(5), int16_t(0), int16_t(11), int16_t(-1), int16_t(100)}) {
        for (const auto& p : pairs) {
            SCOPED_TRACE(::testing::Message() << "code " << code << ": " << p[0] << ", " << p[1]);
            const ValuePair v = convertOutput(1.0f, p[0], p[1], notationOf(code), s);
            EXPECT_EQ(v.value1, p[0]);
            EXPECT_EQ(v.value2, p[1]);
        }
    }
}

TEST(ConvertOutput, NegativeResistancePassesIntoTheResultsExceptTheConductance) {
    // For -100 ohms the coefficient is (-100 - 50)/(-100 + 50) = 3 at angle 0. That gives 20
    // log10(3) = 9.542425 dB and VSWR (1 + 3)/(1 - 3) = -2, so a negative VSWR marks a magnitude
    // above 1.
    const OutputCase cases[] = {
        {-100, 0, 3, "100", "180"},    {-100, 0, 6, "0", "0"},  // the conductance -10 is cleaned
        {-100, 0, 9, "-2", "0"},       {-100, 0, 2, "3", "0"},
        {-100, 0, 1, "9.542425", "0"}, {-100, 0, 7, "-100", "0"},
    };
    expectOutputCases(cases, std::size(cases), 1.0f, settingsAtGhz(75.0f));
}

// -10 - j5 lies at 180 + 26.565 = 206.565 degrees and is left there instead of becoming -153.435.
// The admittance angle is the negative of the impedance angle, so -10 + j5 in code 4 gives the
// same number.
TEST(ConvertOutput, PolarAnglesAreNotTurnedByATurn) {
    const ConversionSettings s = settingsAtGhz();
    EXPECT_TRUE(showsAs(convertOutput(1.0f, -10.0f, -5.0f, notationOf(3), s).value2, "206.565"));
    EXPECT_TRUE(showsAs(convertOutput(1.0f, -10.0f, 5.0f, notationOf(4), s).value2, "206.565"));
}

TEST(ConvertOutput, OpenCircuitCapacitanceIsCleanedAtOneGigahertzButNotAtFrequencyZero) {
    const ConversionSettings s = settingsAtGhz();
    // The open pair has B = -1e9/2e18 = -5e-10 S. Divided by omega = 0.001 this is -5e-7 F, or
    // -5e5 pF, too large to be cleaned. At 1 GHz it is about -8e-8 pF and becomes exactly 0.
    EXPECT_TRUE(showsAs(convertOutput(0.0f, 1e9f, 1e9f, notationOf(7), s).value2, "-5e5"));
    EXPECT_EQ(convertOutput(1.0f, 1e9f, 1e9f, notationOf(7), s).value2, 0.0f);
}

TEST(ConvertOutput, FrequencyDependentNotationsUseTheFactor) {
    // 1000 MHz must reproduce the Ls and Cp values of 30 + j40 that the table above expects at 1
    // GHz.
    ConversionSettings mhz = settingsAtGhz();
    mhz.frequencyFactor = 0.001f;
    EXPECT_TRUE(
        showsAs(convertOutput(1000.0f, 30.0f, 40.0f, notationOf(8), mhz).value2, "6.366198"));
    EXPECT_TRUE(
        showsAs(convertOutput(1000.0f, 30.0f, 40.0f, notationOf(7), mhz).value2, "-2.546479"));
    // At frequency 0, omega is 0.001: 40 ohms is 4e13 nH.
    EXPECT_TRUE(showsAs(convertOutput(0.0f, 30.0f, 40.0f, notationOf(8), mhz).value2, "4e13"));
    ConversionSettings noUnit = settingsAtGhz();
    // A zero factor leads to the same omega of 0.001 as frequency 0 does, so the inductance
    // matches the line above even though the frequency is 1.
    noUnit.frequencyFactor = 0.0f;
    EXPECT_TRUE(showsAs(convertOutput(1.0f, 30.0f, 40.0f, notationOf(8), noUnit).value2, "4e13"));
}

// The second value of the reflection notations lies above -180 up to 180 for every R above
// -50 (code 10: every R of 0 or above, Zo above 0); the polar angles from -90 (the negative
// imaginary axis) to below 270.
TEST(ConvertOutput, AngleRangesOfTheSecondValues) {
    // -49 stays just above -50, where R + 50 reaches 0 and the coefficient against 50 ohms is no
    // longer finite at X = 0.
    const float resistances[] = {-49.0f, -10.0f, 0.0f, 0.5f, 25.0f, 50.0f, 75.0f, 1000.0f};
    const float reactances[] = {-1000.0f, -30.0f, -1.0f, 0.0f, 1.0f, 30.0f, 1000.0f};
    const float references[] = {25.0f, 75.0f, 300.0f};
    for (float zo : references) {
        const ConversionSettings s = settingsAtGhz(zo);
        for (float r : resistances) {
            for (float x : reactances) {
                SCOPED_TRACE(::testing::Message() << "R " << r << ", X " << x << ", Zo " << zo);
                for (int16_t code : {int16_t(1), int16_t(2), int16_t(9)}) {
                    const float a = convertOutput(1.0f, r, x, notationOf(code), s).value2;
                    // The range is open at -180 and closed at 180, so each direction has one
                    // value: 25 ohms gives 180, not -180.
                    EXPECT_GT(a, -180.0f);
                    EXPECT_LE(a, 180.0f);
                }
                // Code 10 divides by R + Zo, and -49 with Zo = 25 would make that negative.
                // Keeping R at 0 or above holds the sum positive for each reference in the list.
                if (r >= 0) {
                    const float a = convertOutput(1.0f, r, x, notationOf(10), s).value2;
                    EXPECT_GT(a, -180.0f);
                    EXPECT_LE(a, 180.0f);
                }
                for (int16_t code : {int16_t(3), int16_t(4)}) {
                    const float a = convertOutput(1.0f, r, x, notationOf(code), s).value2;
                    // The negative imaginary axis is given as -90 and not as 270, which is why the
                    // lower bound is included and the upper one is not.
                    EXPECT_GE(a, -90.0f);
                    EXPECT_LT(a, 270.0f);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelmora
