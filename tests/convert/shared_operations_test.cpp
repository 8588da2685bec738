// The operations both conversions share: the angle of a complex number, the change of the
// reference impedance, the impedance of a reflection coefficient and the clean-up of the
// internal pair.
#include <gtest/gtest.h>

#include <cmath>

#include "convert/conversion.hpp"
#include "shown_value.hpp"

namespace kelmora {
namespace {

using testing::settingsAtGhz;
using testing::showsAs;

constexpr double PI_HELD = 3.1415925;  // the pi of the angle rule, in single precision

struct AngleCase {
    float y;  // imaginary part
    float x;  // real part
    double radians;
};

TEST(PhaseAngle, FollowsItsFourStepsInOrder) {
    const AngleCase cases[] = {
        {0.0f, 1.0f, 0.0},
        {1.0f, 1.0f, std::atan(1.0)},
        {-1.0f, 1.0f, std::atan(-1.0)},
        {3.0f, 4.0f, std::atan(0.75)},
        {1.0f, -1.0f, std::atan(-1.0) + PI_HELD},
        {-1.0f, -1.0f, std::atan(1.0) + PI_HELD},
        {0.0f, -1.0f, PI_HELD},  // the negative real axis: pi as held, not -pi
        {-0.0f, -1.0f, PI_HELD},
        {1.0f, 0.0f, PI_HELD / 2},
        {-1.0f, 0.0f, -PI_HELD / 2},
        {0.0f, 0.0f, 0.0},
        // Both parts above 1e8: the open-circuit pair has the angle 0, whatever the sign of y.
        {2e8f, 2e8f, 0.0},
        {-2e8f, 2e8f, 0.0},
        {1e9f, 1e9f, 0.0},
        // Only the size of a positive real part is looked at: these go on to steps 2 and 3.
        {2e8f, -2e8f, std::atan(-1.0) + PI_HELD},
        {1e8f, 2e8f, std::atan(0.5)},
        {2e8f, 1e8f, std::atan(2.0)},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "y " << c.y << ", x " << c.x);
        EXPECT_NEAR(phaseAngle(c.y, c.x), c.radians, 2e-7);
    }
}

TEST(PhaseAngle, OnTheAxesUsesPiAsHeldInSinglePrecision) {
    EXPECT_EQ(phaseAngle(0.0f, -1.0f), 3.1415925f);
    EXPECT_EQ(phaseAngle(0.0f, -1e30f), 3.1415925f);
    EXPECT_EQ(phaseAngle(5.0f, 0.0f), 3.1415925f / 2);
    EXPECT_EQ(phaseAngle(-5.0f, 0.0f), -3.1415925f / 2);
}

TEST(PhaseAngle, LiesBetweenMinusHalfPiAndThreeHalvesPiByTheSignOfTheRealPart) {
    const float parts[] = {-100.0f, -3.0f, -1.0f, -0.5f, 0.5f, 1.0f, 3.0f, 100.0f};
    const double halfPi = PI_HELD / 2;
    for (float y : parts) {
        for (float x : parts) {
            SCOPED_TRACE(::testing::Message() << "y " << y << ", x " << x);
            const float angle = phaseAngle(y, x);
            if (x > 0) {
                EXPECT_GT(angle, -halfPi);
                EXPECT_LT(angle, halfPi);
            } else {
                EXPECT_GT(angle, halfPi);
                EXPECT_LT(angle, 3 * halfPi);
            }
        }
    }
}

struct ReferenceCase {
    float otherReference;
    float magnitude;
    float angleDegrees;
    int direction;
    const char* magnitudeShown;
    double radians;  // the angle as phaseAngle gives it
};

TEST(ChangeReference, CarriesTheCoefficientBetweenFiftyOhmsAndTheOtherReference) {
    const ReferenceCase cases[] = {
        // Zo = 50: the magnitude unchanged, the angle as phaseAngle gives it (not brought
        // into -pi..pi: -150 degrees comes back as 210).
        {50, 0.5f, 90, +1, "0.5", PI_HELD / 2},
        {50, 0.5f, 90, -1, "0.5", PI_HELD / 2},
        {50, 0.3f, -30, +1, "0.3", -30 / 57.29578},
        {50, 0.3f, -30, -1, "0.3", -30 / 57.29578},
        {50, 0.8f, 200, +1, "0.8", 200 / 57.29578},
        {50, 0.6f, -150, -1, "0.6", 210 / 57.29578},
        // Zo = 75, towards Zo: 25 ohms has -1/3 against 50 and -0.5 against 75; the short
        // circuit is -1 against both; 75 ohms (0.2 against 50) is 0 against 75.
        {75, 1.0f / 3.0f, 180, +1, "0.5", PI_HELD},
        {75, 1.0f, 180, +1, "1", PI_HELD},
        {75, 0.2f, 0, +1, "0", 0.0},
        // Zo = 75, back to 50 ohms: 50 ohms is -0.2 against 75, 75 ohms is 0 against 75,
        // 25 ohms is -0.5 against 75.
        {75, 0.0f, 0, -1, "0.2", 0.0},
        {75, 0.5f, 180, -1, "0.3333333", PI_HELD},
        // Against Zo = 0 every impedance but the short circuit has the coefficient 1.
        {0, 0.5f, 90, +1, "1", 0.0},
        {0, 0.2f, 0, +1, "1", 0.0},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "Zo " << c.otherReference << ": " << c.magnitude << " at " << c.angleDegrees
                     << ", direction " << c.direction);
        const ValuePair g = changeReference(c.magnitude, c.angleDegrees, c.direction,
                                            settingsAtGhz(c.otherReference));
        EXPECT_TRUE(showsAs(g.value1, c.magnitudeShown));
        if (std::strtod(c.magnitudeShown, nullptr) != 0.0) {
            EXPECT_NEAR(g.value2, c.radians, 1e-6);
        }
    }
}

TEST(ChangeReference, BackFromZoUndoesTowardsZo) {
    const float references[] = {10.0f, 75.0f, 300.0f};
    for (float zo : references) {
        SCOPED_TRACE(zo);
        const ConversionSettings s = settingsAtGhz(zo);
        const ValuePair there = changeReference(0.4f, 60.0f, +1, s);
        const ValuePair back = changeReference(there.value1, there.value2 * DEG_PER_RAD, -1, s);
        EXPECT_NEAR(back.value1, 0.4, 1e-6);
        EXPECT_NEAR(back.value2, 60 / 57.29578, 1e-6);
    }
}

struct ReflectionCase {
    float magnitude;
    float theta;  // radians
    const char* r;
    const char* x;
};

TEST(ReflectionToImpedance, GivesFiftyTimesOnePlusOverOneMinusTheCoefficient) {
    const ReflectionCase cases[] = {
        {1.0f, 0.0f, "1e9", "1e9"},  // the open circuit
        {0.0f, 0.0f, "50", "0"},
        {0.0f, 1.0f, "50", "0"},
        {0.5f, 0.0f, "150", "0"},
        {1.0f / 3.0f, 0.0f, "100", "0"},
        // A negative magnitude acts as the magnitude at the opposite angle.
        {-0.5f, 0.0f, "16.66667", "0"},
        // No clean-up here: the negative resistance of a magnitude above 1 stays.
        {2.0f, 0.0f, "-150", "0"},
    };
    for (const ReflectionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.magnitude << " at " << c.theta);
        const InternalPair z = reflectionToImpedance(c.magnitude, c.theta);
        EXPECT_TRUE(showsAs(z.r, c.r));
        EXPECT_TRUE(showsAs(z.x, c.x));
    }
    const InternalPair z = reflectionToImpedance(0.5f, float(PI_HELD / 2));
    EXPECT_NEAR(z.r, 30.0, 1e-4);
    EXPECT_NEAR(z.x, 40.0, 1e-4);
}

struct CleanCase {
    float r;
    float x;
    float cleanR;
    float cleanX;
};

TEST(CleanInternalPair, ZeroesResistanceBelowTheLimitAndReactanceOfSmallMagnitude) {
    constexpr CleanCase CASES[] = {
        {1e-6f, 1e-6f, 0.0f, 0.0f},     {9.9e-6f, -9.9e-6f, 0.0f, 0.0f},
        {1e-5f, 1e-5f, 1e-5f, 1e-5f},                                   // at the limit: kept
        {1e-5f, -1e-5f, 1e-5f, -1e-5f}, {-250.0f, -5.0f, 0.0f, -5.0f},  // every negative resistance
        {-1e-30f, 3.0f, 0.0f, 3.0f},    {50.0f, 0.0f, 50.0f, 0.0f},
        {1e9f, 1e9f, 1e9f, 1e9f},
    };
    for (const CleanCase& c : CASES) {
        SCOPED_TRACE(::testing::Message() << c.r << ", " << c.x);
        const InternalPair z = cleanInternalPair({c.r, c.x});
        EXPECT_EQ(z.r, c.cleanR);
        EXPECT_EQ(z.x, c.cleanX);
    }
}

}  // namespace
}  // namespace kelmora
