// The notation catalogue: headings byte for byte, which notations need the other reference, the
// shared constants and the angular frequency of a point.
#include <gtest/gtest.h>

#include <string>

#include "convert/conversion.hpp"
#include "convert/notations.hpp"

namespace kelmora {
namespace {

// Checks the notation catalogue against a hand-written copy and pins the lookups built on the same
// codes. EXPECTED_CATALOGUE is walked in step with FORMAT_CATALOGUE, so a swapped, missing or
// reworded entry fails at its index. The lookups by code are then asked for the same answers, and
// codes outside 1 to 10 are tried separately. The shared constants and angularFrequency are
// compared exactly, because the expected values of the conversion tests rest on them.
struct CatalogueEntry {
    int16_t code;
    const char* firstHeading;
    const char* secondHeading;
    bool usesOtherReference;
};

// The ten notations, headings byte for byte.
constexpr CatalogueEntry EXPECTED_CATALOGUE[] = {
    {1, "S11/dB  ", "@S11/deg", false}, {2, "S11 abs ", "@S1l/deg", false},
    {3, "Z/Ohm   ", "@Z/deg  ", false}, {4, "Y/mS    ", "@Y/deg  ", false},
    {5, "R/Ohm   ", "X/Ohm   ", false}, {6, "G/mS    ", "B/mS    ", false},
    {7, "Rp/Ohm  ", "Cp/pF   ", false}, {8, "Rs/Ohm  ", "Ls/nH   ", false},
    {9, "VSWR    ", "@S11/deg", false}, {10, "r |Zo   ", "@r|Zo/dg", true},
};

TEST(FormatCatalogue, HoldsTheTenNotationsInCodeOrderWithEightCharacterHeadings) {
    // ASSERT stops the test on a wrong size, so the loop below cannot index past the ten expected
    // entries.
    ASSERT_EQ(FORMAT_CATALOGUE.size(), 10u);
    for (size_t i = 0; i < FORMAT_CATALOGUE.size(); ++i) {
        const CatalogueEntry& want = EXPECTED_CATALOGUE[i];
        const ImpedanceFormat& got = FORMAT_CATALOGUE[i];
        SCOPED_TRACE(want.code);
        EXPECT_EQ(got.code, want.code);
        EXPECT_EQ(std::string(got.firstHeading), want.firstHeading);
        EXPECT_EQ(std::string(got.secondHeading), want.secondHeading);
        EXPECT_EQ(got.firstHeading.size(), 8u);
        EXPECT_EQ(got.secondHeading.size(), 8u);
        EXPECT_EQ(got.usesOtherReference, want.usesOtherReference);
        // The lookups take the code, not the index, so they must agree with the entry at index
        // code - 1.
        EXPECT_EQ(needsOtherReference(want.code), want.usesOtherReference);
        EXPECT_EQ(std::string(formatHeading(want.code, 1)), want.firstHeading);
        EXPECT_EQ(std::string(formatHeading(want.code, 2)), want.secondHeading);
    }
}

TEST(FormatCatalogue, CodesOutsideOneToTenHaveNoNotation) {
    for (int16_t code : {int16_t(-1), int16_t(0), int16_t(11), int16_t(32767)}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(isKnownFormat(code));
        // A heading is still returned for an unknown code, and it keeps the eight-character width
        // of the known ones.
        EXPECT_EQ(formatHeading(code, 1).size(), 8u);
        EXPECT_EQ(formatHeading(code, 2).size(), 8u);
    }
    EXPECT_TRUE(isKnownFormat(1));
    EXPECT_TRUE(isKnownFormat(10));
}

TEST(FormatCatalogue, SharedConstantsHaveTheirSinglePrecisionValues) {
    EXPECT_EQ(SYSTEM_REFERENCE, 50.0f);
    EXPECT_EQ(DEG_PER_RAD, 57.29578f);
    // The single-precision value nearest to 2 pi x 1e9; neighbouring floats are 512 apart here, so
    // the last digits differ from the exact product.
    EXPECT_EQ(OMEGA_PER_GHZ, 6283185152.0f);
    EXPECT_EQ(OMEGA_AT_ZERO, 0.001f);
    EXPECT_EQ(INFINITE_MARK, 1e9f);
    // Ten times INFINITE_MARK: a short circuit reads 1e10 as VSWR but 1e9 as an admittance.
    EXPECT_EQ(INFINITE_VSWR, 1e10f);
}

struct OmegaCase {
    float frequency;
    float factor;
    float omega;
};

// A zero product, whether from the frequency or the factor, gives OMEGA_AT_ZERO, so a later
// division by omega stays defined. A negative frequency keeps its sign.
TEST(AngularFrequency, IsFrequencyTimesFactorTimesOmegaPerGhzAndNeverZero) {
    // 1000 MHz is 1 GHz: 1000 x 0.001 rounds to exactly 1 in single precision.
    constexpr OmegaCase CASES[] = {
        {1.0f, 1.0f, 6283185152.0f},  {1000.0f, 0.001f, 6283185152.0f},
        {2.0f, 1.0f, 12566370304.0f}, {-1.0f, 1.0f, -6283185152.0f},
        {0.0f, 1.0f, 0.001f},         {0.0f, 0.001f, 0.001f},
        {5.0f, 0.0f, 0.001f},         {-0.0f, 1.0f, 0.001f},
    };
    for (const OmegaCase& c : CASES) {
        SCOPED_TRACE(::testing::Message() << c.frequency << " x " << c.factor);
        ConversionSettings s;
        s.frequencyFactor = c.factor;
        EXPECT_EQ(angularFrequency(c.frequency, s), c.omega);
    }
}

}  // namespace
}  // namespace kelmora
