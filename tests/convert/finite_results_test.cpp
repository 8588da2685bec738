// Inputs and internal pairs whose formulas have no finite result: each conversion returns
// its stand-in, and for every finite argument both conversions return finite
// values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "convert/conversion.hpp"
#include "shown_value.hpp"

namespace kelmora {
namespace {

using testing::settingsAtGhz;
using testing::showsAs;

struct StandInCase {
    const char* what;
    float frequency;  // GHz (factor 1.0)
    float value1;
    float value2;
    int16_t format;
    float otherReference;
    const char* result1;
    const char* result2;
};

TEST(ConvertInput, InputsWithoutAFiniteResultGiveTheirStandIns) {
    const StandInCase cases[] = {
        // An admittance of 0 is the open circuit.
        {"|Y| 0", 1, 0, 0, 4, 0, "1e9", "1e9"},
        {"|Y| 0 at 37", 1, 0, 37, 4, 0, "1e9", "1e9"},
        {"|Y| -0", 1, -0.0f, 0, 4, 0, "1e9", "1e9"},
        {"G = B = 0", 1, 0, 0, 6, 0, "1e9", "1e9"},
        // A parallel resistance of 0 shorts the device.
        {"Rp 0 with Cp 5", 1, 0, 5, 7, 0, "0", "0"},
        {"Rp 0 with Cp 0", 1, 0, 0, 7, 0, "0", "0"},
        {"Rp 1e-45 (conductance overflows)", 1, 1e-45f, 1, 7, 0, "0", "0"},
        // An infinite coefficient against 50 ohms is -50 ohms, which the clean-up makes 0.
        {"VSWR -1", 1, -1, 0, 9, 0, "0", "0"},
        {"VSWR -1 at 90", 1, -1, 90, 9, 0, "0", "0"},
        {"-5 at 0 against Zo = 75", 1, -5, 0, 10, 75, "0", "0"},
        {"1 at 0 against Zo = 0", 1, 1, 0, 10, 0, "0", "0"},
        {"800 dB", 1, 800, 0, 1, 0, "0", "0"},
        {"800 dB at 90", 1, 800, 90, 1, 0, "0", "0"},
        {"700 dB (squared magnitude overflows)", 1, 700, 30, 1, 0, "0", "0"},
        // A reactance beyond the float range is INFINITE_MARK with its sign.
        {"Ls 1e38 nH", 1, 1, 1e38f, 8, 0, "1", "1e9"},
        {"Ls -1e38 nH", 1, 1, -1e38f, 8, 0, "1", "-1e9"},
    };
    for (const StandInCase& c : cases) {
        SCOPED_TRACE(c.what);
        const InternalPair z = convertInput(c.frequency, c.value1, c.value2, notationOf(c.format),
                                            settingsAtGhz(c.otherReference));
        EXPECT_TRUE(showsAs(z.r, c.result1));
        EXPECT_TRUE(showsAs(z.x, c.result2));
    }
}

TEST(ConvertOutput, PairsWithoutAFiniteResultGiveTheirStandIns) {
    const StandInCase cases[] = {
        {"match in dB", 1, 50, 0, 1, 75, "-1e9", "0"},
        // -50 ohms: an infinite coefficient against 50 ohms.
        {"-50 in dB", 1, -50, 0, 1, 75, "1e9", "180"},
        {"-50 as S11", 1, -50, 0, 2, 75, "1e9", "180"},
        {"-50 as VSWR", 1, -50, 0, 9, 75, "-1", "180"},
        // Against Zo, -50 ohms has the coefficient (Zo + 50)/(50 - Zo).
        {"-50 against 75", 1, -50, 0, 10, 75, "5", "180"},
        {"-50 against 25", 1, -50, 0, 10, 25, "3", "0"},
        {"-50 against 0", 1, -50, 0, 10, 0, "1", "0"},
        {"-50 against 50", 1, -50, 0, 10, 50, "1e9", "0"},
        // -Zo ohms: an infinite coefficient against Zo.
        {"-75 against 75", 1, -75, 0, 10, 75, "1e9", "0"},
        {"-100 against 100", 1, -100, 0, 10, 100, "1e9", "0"},
        {"-25 against 25", 1, -25, 0, 10, 25, "1e9", "0"},
        {"-10 against 10", 1, -10, 0, 10, 10, "1e9", "0"},
        // Values beyond the float range: INFINITE_MARK with its sign; representable
        // results of squares that overflow are kept.
        {"|Z| of 3.4e38 + j3.4e38", 1, 3.4e38f, 3.4e38f, 3, 0, "1e9", "0"},
        {"|Z| of -3.4e38", 1, -3.4e38f, 0, 3, 0, "3.4e38", "180"},
        {"|Z| of 2e19", 1, 2e19f, 0, 3, 0, "2e19", "0"},
        {"Rp of 3.4e38 + j3.4e38", 1, 3.4e38f, 3.4e38f, 7, 0, "1e9", "0"},
        {"Rp of -3.4e38 + j3.4e38", 1, -3.4e38f, 3.4e38f, 7, 0, "-1e9", "0"},
        {"Rp of 3e19 + j4e19", 1, 3e19f, 4e19f, 7, 0, "8.333333e19", "0"},
        {"Ls of j3.4e38 at frequency 0", 0, 0, 3.4e38f, 8, 0, "0", "1e9"},
        {"Ls of -j3.4e38 at frequency 0", 0, 0, -3.4e38f, 8, 0, "0", "-1e9"},
        {"G, B of 2e19", 1, 2e19f, 0, 6, 0, "0", "0"},
    };
    for (const StandInCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ValuePair v = convertOutput(c.frequency, c.value1, c.value2, notationOf(c.format),
                                          settingsAtGhz(c.otherReference));
        EXPECT_TRUE(showsAs(v.value1, c.result1));
        EXPECT_TRUE(showsAs(v.value2, c.result2));
    }
}

TEST(ConvertOutput, SquaresBeyondTheFloatRangeStillGiveFiniteReflectionValues) {
    const ConversionSettings s = settingsAtGhz(75.0f);
    for (int16_t code : {int16_t(1), int16_t(2), int16_t(9), int16_t(10)}) {
        SCOPED_TRACE(code);
        // Magnitude within 1e-18 of 1 at angle 0.
        const ValuePair v = convertOutput(1.0f, 3e19f, 4e19f, notationOf(code), s);
        EXPECT_TRUE(std::isfinite(v.value1));
        EXPECT_EQ(v.value2, 0.0f);
    }
    EXPECT_NEAR(convertOutput(1.0f, 3e19f, 4e19f, notationOf(1), s).value1, 0.0, 1e-6);
    EXPECT_NEAR(convertOutput(1.0f, 3e19f, 4e19f, notationOf(2), s).value1, 1.0, 1e-6);
}

// Every finite argument in every notation (and codes outside 1..10), at every frequency,
// factor and other reference of the table: both conversions return finite values.
TEST(FiniteResults, BothConversionsAreFiniteForEveryFiniteArgument) {
    const float values[] = {0.0f, -0.0f, 1e-45f, -1e-45f, 1e-40f,  -1e-40f,  1e-30f,  -1e-30f,
                            1.0f, -1.0f, 1e30f,  -1e30f,  3.4e38f, -3.4e38f, FLT_MAX, -FLT_MAX};
    const float frequencies[] = {0.0f, 1e-3f, 1.0f, 1e6f, 3.4e38f};
    const float factors[] = {0.001f, 1.0f};
    const float references[] = {0.0f, 50.0f, 75.0f, 1e30f};
    int failures = 0;
    std::string first;
    auto check = [&](bool finite, const char* which, int code, float f, float factor, float zo,
                     float a, float b) {
        if (finite) return;
        if (failures++ == 0) {
            first = ::testing::PrintToString(which) + " code " + std::to_string(code) +
                    " frequency " + std::to_string(f) + " factor " + std::to_string(factor) +
                    " Zo " + std::to_string(zo) + " pair " + std::to_string(a) + ", " +
                    std::to_string(b);
        }
    };
    for (float zo : references) {
        for (float factor : factors) {
            ConversionSettings s = settingsAtGhz(zo);
            s.frequencyFactor = factor;
            for (float f : frequencies) {
                for (int16_t code = -1; code <= 11; ++code) {
                    for (float a : values) {
                        for (float b : values) {
                            const InternalPair z = convertInput(f, a, b, notationOf(code), s);
                            check(std::isfinite(z.r) && std::isfinite(z.x), "input", code, f,
                                  factor, zo, a, b);
                            const ValuePair v = convertOutput(f, a, b, notationOf(code), s);
                            check(std::isfinite(v.value1) && std::isfinite(v.value2), "output",
                                  code, f, factor, zo, a, b);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << "first: " << first;
}

}  // namespace
}  // namespace kelmora
