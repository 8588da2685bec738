// The digit expansion the number notations start from: exact 16-digit rounding (ties to the
// even digit) of the float's binary value, and digit for digit the same as the reference
// expansion through the library over a broad spread of floats: a stride through every
// finite bit pattern, the floats around every power of ten and every binade edge, whole
// runs of floats whose 17-digit expansion ends in a tie, and decimal answers as typed.
#include "fields/decimal_digits.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "decimal_digits_reference.hpp"
#include "fields/number_format.hpp"
#include "number_format_reference.hpp"

namespace kelmora {
namespace {

float fromBits(uint32_t bits) { return std::bit_cast<float>(bits); }

std::string digitsOf(const DecimalDigits& d) { return std::string(d.digit, size_t(d.count)); }
std::string digitsOf(const reference::Expansion& d) {
    return std::string(d.digit, size_t(d.count));
}

// Compares the fast expansion with the reference for one value; returns false (after
// reporting it) on a difference.
bool matchesReference(float value) {
    const DecimalDigits fast = decimalDigits(value);
    const reference::Expansion slow = reference::decimalDigits(value);
    if (reference::sameDigits(fast, slow)) return true;
    ADD_FAILURE() << "value bits 0x" << std::hex << std::bit_cast<uint32_t>(value) << std::dec
                  << ": " << (fast.negative ? "-" : "") << "0." << digitsOf(fast) << "E"
                  << fast.exponent << " against " << (slow.negative ? "-" : "") << "0."
                  << digitsOf(slow) << "E" << slow.exponent;
    return false;
}

// Compares every float from `first` to `last` (bit patterns of positive finite floats) in
// steps of `step`, and the negative of each; stops at the first few differences.
int countDifferences(uint32_t first, uint32_t last, uint32_t step) {
    int differences = 0;
    for (uint64_t bits = first; bits <= last && differences < 5; bits += step) {
        const float value = fromBits(uint32_t(bits));
        if (!matchesReference(value)) ++differences;
        if (!matchesReference(-value)) ++differences;
    }
    return differences;
}

struct DigitsCase {
    uint32_t bits;
    const char* digits;  // all 16, trailing zeros dropped; the first 8 are kept
    int exponent;
};

TEST(DecimalDigits, ExactSixteenDigitRounding) {
    const DigitsCase cases[] = {
        {0x3DCCCCCD, "1000000014901161", 0},    // 0.1f = .100000001490116119...
        {0x3F400000, "75", 0},                  // 0.75: trailing zeros dropped
        {0x501502F9, "1", 11},                  // 1e10, exact
        {0x44802001, "1025000122070312", 4},    // 1025.0001220703125: a tie, kept even
        {0x44802003, "1025000366210938", 4},    // 1025.0003662109375: a tie, up to even
        {0x33800000, "5960464477539062", -7},   // 2^-24 = 5.9604644775390625E-8: a tie
        {0x449A5225, "1234567016601562", 4},    // 1234.567f
        {0x5A0E1BCA, "1000000027256422", 17},   // 1e16f = 10000000272564224
        {0x2B8CBCCC, "9999999960041972", -12},  // 1e-12f: the general expansion
        {0x7F7FFFFF, "3402823466385289", 39},   // the largest float
        {0x00800000, "1175494350822288", -37},  // the smallest normal float
        {0x00000001, "1401298464324817", -44},  // the smallest subnormal float
    };
    for (const DigitsCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bits 0x" << std::hex << c.bits);
        // The reference expansion itself, and the kept digits of the fast one.
        const reference::Expansion whole = reference::decimalDigits(fromBits(c.bits));
        EXPECT_EQ(digitsOf(whole), c.digits);
        EXPECT_EQ(whole.exponent, c.exponent);
        std::string kept = std::string(c.digits).substr(0, KEPT_DIGITS);
        while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
        const DecimalDigits d = decimalDigits(fromBits(c.bits));
        EXPECT_EQ(digitsOf(d), kept);
        EXPECT_EQ(d.exponent, c.exponent);
        EXPECT_FALSE(d.negative);
        const DecimalDigits negative = decimalDigits(-fromBits(c.bits));
        EXPECT_EQ(digitsOf(negative), kept);
        EXPECT_TRUE(negative.negative);
    }
}

TEST(DecimalDigits, ZeroHasOneDigitAndNoSign) {
    for (const float zero : {0.0f, -0.0f}) {
        const DecimalDigits d = decimalDigits(zero);
        EXPECT_EQ(digitsOf(d), "0");
        EXPECT_EQ(d.exponent, 0);
        EXPECT_FALSE(d.negative);
    }
}

TEST(DecimalDigits, SameAsReferenceThroughAllFloats) {
    // A prime stride through every positive finite bit pattern, from several starts so that
    // every low mantissa bit pattern is met.
    for (uint32_t start = 1; start <= 7; ++start) {
        EXPECT_EQ(countDifferences(start, 0x7F7FFFFF, 7919), 0) << "start " << start;
    }
}

TEST(DecimalDigits, SameAsReferenceAroundPowersOfTenAndBinadeEdges) {
    for (int power = -45; power <= 38; ++power) {
        const float nearest = std::nextafter(float(std::pow(10.0L, power)), 0.0f);
        const uint32_t bits = std::bit_cast<uint32_t>(nearest);
        const uint32_t first = bits > 2000 ? bits - 2000 : 1;
        const uint32_t last = std::min<uint32_t>(bits + 2000, 0x7F7FFFFF);
        EXPECT_EQ(countDifferences(first, last, 1), 0) << "around 1E" << power;
    }
    for (uint32_t field = 0; field < 0xFF; ++field) {
        const uint32_t edge = field << 23;
        const uint32_t first = edge > 64 ? edge - 64 : 1;
        EXPECT_EQ(countDifferences(first, std::min<uint32_t>(edge + 64, 0x7F7FFFFF), 1), 0)
            << "binade " << field;
    }
}

TEST(DecimalDigits, SameAsReferenceOnTies) {
    // From 512 to 4096 a float with an odd last mantissa bit has an expansion of exactly 17
    // digits ending in 5: a tie at the 16th digit, for every one of them. Every odd float of
    // [1024, 2048) and a stride through its neighbours.
    EXPECT_EQ(countDifferences(std::bit_cast<uint32_t>(1024.0f) + 1,
                               std::bit_cast<uint32_t>(2048.0f), 2 * 13),
              0);
    EXPECT_EQ(countDifferences(std::bit_cast<uint32_t>(512.0f) + 1,
                               std::bit_cast<uint32_t>(4096.0f), 2 * 101 + 0),
              0);
    // Small binary powers: 2^-k has k significant digits ending in 5.
    for (int k = 1; k <= 149; ++k) {
        EXPECT_TRUE(matchesReference(std::ldexp(1.0f, -k))) << "2^-" << k;
        EXPECT_TRUE(matchesReference(std::ldexp(3.0f, -k))) << "3 x 2^-" << k;
    }
}

TEST(DecimalDigits, SameAsReferenceOnTypedAnswers) {
    // Answers as typed: up to four decimals over several decades, read to the nearest float.
    int differences = 0;
    for (int scale = -6; scale <= 9 && differences == 0; ++scale) {
        for (int n = 0; n <= 20000 && differences < 5; ++n) {
            const float value = float(double(n) * std::pow(10.0, scale - 4));
            if (!matchesReference(value)) ++differences;
        }
    }
    EXPECT_EQ(differences, 0);
}

// Every field shape the layouts use, and every digit count around them.
struct FieldShape {
    char notation;  // 'F' fixed, 'G' general, 'E' exponent
    int width;
    int digits;  // decimals of a fixed field, significant digits otherwise
};

std::string written(const FieldShape& shape, float value) {
    char field[MAX_FIELD_WIDTH];
    switch (shape.notation) {
        case 'F':
            formatFixed(field, value, shape.width, shape.digits);
            break;
        case 'G':
            formatGeneral(field, value, shape.width, shape.digits);
            break;
        default:
            formatExponent(field, value, shape.width, shape.digits);
            break;
    }
    return std::string(field, size_t(shape.width));
}

std::string referenceField(const FieldShape& shape, float value) {
    switch (shape.notation) {
        case 'F':
            return reference::fixed(value, shape.width, shape.digits);
        case 'G':
            return reference::general(value, shape.width, shape.digits);
        default:
            return reference::exponent(value, shape.width, shape.digits);
    }
}

std::vector<FieldShape> fieldShapes() {
    std::vector<FieldShape> shapes = {{'F', 9, 3},  {'F', 11, 3}, {'F', 6, 1}, {'F', 5, 3},
                                      {'G', 12, 4}, {'G', 11, 3}, {'E', 10, 3}};
    for (int digits = 0; digits <= 8; ++digits) shapes.push_back({'F', 20, digits});
    for (int digits = 1; digits <= MAX_KEPT_DIGITS; ++digits) {
        shapes.push_back({'G', 16, digits});
        shapes.push_back({'E', 16, digits});
    }
    return shapes;
}

// Compares every field shape for `value`; returns the number of differences (reported).
int fieldDifferences(const std::vector<FieldShape>& shapes, float value) {
    int differences = 0;
    for (const FieldShape& shape : shapes) {
        const std::string fast = written(shape, value);
        const std::string slow = referenceField(shape, value);
        if (fast != slow) {
            ADD_FAILURE() << "value bits 0x" << std::hex << std::bit_cast<uint32_t>(value)
                          << std::dec << " as " << shape.notation << shape.width << "."
                          << shape.digits << ": [" << fast << "] against [" << slow << "]";
            ++differences;
        }
    }
    return differences;
}

TEST(NumberFields, SameBytesAsReferenceFormatting) {
    const std::vector<FieldShape> shapes = fieldShapes();
    int differences = 0;
    // A stride through every finite float, both signs.
    for (uint64_t bits = 1; bits <= 0x7F7FFFFF && differences < 5; bits += 104729) {
        differences += fieldDifferences(shapes, fromBits(uint32_t(bits)));
        differences += fieldDifferences(shapes, -fromBits(uint32_t(bits)));
    }
    // Values whose shown digits end in a rounding tie (x.5 in the last kept place, as exact as
    // a float holds it), their neighbours, and carries through nines.
    for (int n = 0; n < 2500 && differences < 5; ++n) {
        for (const double scale : {1e-4, 1e-3, 1e-2, 1e-1, 1.0, 10.0, 1e3, 1e5}) {
            const float tie = float((n + 0.5) * scale);
            differences += fieldDifferences(shapes, tie);
            differences += fieldDifferences(shapes, std::nextafter(tie, 0.0f));
            differences += fieldDifferences(shapes, std::nextafter(tie, 1e30f));
            differences += fieldDifferences(shapes, -tie);
        }
        differences += fieldDifferences(shapes, float(1.0 - n * 8e-7));
        differences += fieldDifferences(shapes, float(9999.0 + n * 4e-4));
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace kelmora
