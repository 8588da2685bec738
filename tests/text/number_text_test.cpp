// The numbers the file tools and readouts write: significant digits exactly as printf's %.*g
// writes the same double or in the readout's form, the shortest text that reads back as the
// same double, fixed decimals, and the words for the values that are no numbers.
#include "text/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "text/digit_words.hpp"

namespace kelmora {
namespace {

std::string significant(double value, int digits) {
    char text[NUMBER_TEXT_CAPACITY];
    return std::string(text, writeSignificant(text, value, digits));
}

std::string shortest(double value) {
    char text[NUMBER_TEXT_CAPACITY];
    return std::string(text, writeShortest(text, value));
}

// What printf writes, the reference (minus zero written as 0).
std::string printfG(double value, int digits) {
    if (value == 0.0) return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

TEST(SignificantDigits, TableOfCases) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 10, "0.5"},
        {-60.85, 10, "-60.85"},
        {165.96, 10, "165.96"},
        {1.0 / 3.0, 10, "0.3333333333"},
        {2.0 / 3.0, 4, "0.6667"},
        {1234567890123.0, 10, "1.23456789e+12"},
        {9999999999.5, 10, "1e+10"},
        {0.000123456789012, 10, "0.000123456789"},
        {0.0000123456789012, 10, "1.23456789e-05"},
        {100.0, 1, "1e+02"},
        {0.0, 10, "0"},
        {-0.0, 10, "0"},
        {1e300, 10, "1e+300"},
        {5e-324, 10, "4.940656458e-324"},
        {std::numeric_limits<double>::infinity(), 10, "inf"},
        {-std::numeric_limits<double>::infinity(), 10, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), 10, "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), 10, "nan"},
        {0.15, 1, "0.1"},  // 0.1499999999999999944...: the exact value rounds down
        {0.25, 1, "0.2"},  // printf rounds a true tie to even
        {2.5, 1, "2"},
        {0.35, 1, "0.3"},                   // 0.34999999999999997...
        {1.0000000005, 10, "1.000000001"},  // 1.00000000050000004...
        {1.0000000004, 10, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.digits);
        EXPECT_EQ(significant(c.value, c.digits), c.text);
    }
}

TEST(SignificantDigits, EqualPrintfOverManyValuesAndEveryPrecision) {
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<uint64_t> bits;
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        double value = 0.0;
        switch (i % 4) {
            case 0: {  // any bit pattern
                const uint64_t b = bits(random);
                std::memcpy(&value, &b, sizeof value);
                break;
            }
            case 1:  // values of measurements
                value = unit(random) * std::pow(10.0, exponent(random));
                break;
            case 2: {  // decimals with few digits, where ties of the shortest digits lie
                const long long n = (long long)(bits(random) % 2000000) - 1000000;
                value = double(n) / std::pow(10.0, double(exponent(random) % 8 + 8));
                break;
            }
            default: {  // values a hair away from a decimal with few digits
                value =
                    std::nextafter(double(int(bits(random) % 20000)) / 200.0, (i & 8) ? 1e9 : -1e9);
                break;
            }
        }
        if (!std::isfinite(value)) continue;
        const int digits = 1 + i % 17;
        ASSERT_EQ(significant(value, digits), printfG(value, digits))
            << "value " << value << ", " << digits << " digits";
    }
}

TEST(ShortestText, ReadsBackAsTheSameDouble) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {100000002.0, "100000002"},
        {100.000002, "100.000002"},
        {7.1e6, "7100000"},
        {1e-7, "1e-07"},
        {1e16, "1e+16"},
        {0.125, "0.125"},
        {-2.5e-3, "-0.0025"},
        {-0.0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortest(c.value), c.text) << c.value;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> hertz(0.0, 1e12);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::round(hertz(random)) / ((i % 3 == 0) ? 1e6 : 1.0);
        const std::string text = shortest(value);
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, value) << text;
    }
}

// The string writer: the file tools' %g with its digits held to 1 to 17, printf's own signs
// where asked, and the readout's form with every digit shown.
TEST(SignificantText, EachFormAndSigns) {
    struct Case {
        double value;
        int digits;
        SignificantForm form;
        NumberSigns signs;
        const char* text;
    };
    constexpr SignificantForm GENERAL = SignificantForm::General;
    constexpr SignificantForm READOUT = SignificantForm::Readout;
    constexpr NumberSigns PLAIN = NumberSigns::Plain;
    constexpr NumberSigns PRINTF = NumberSigns::Printf;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {48.9, 5, GENERAL, PLAIN, "48.9"},
        {1.0234567, 5, GENERAL, PLAIN, "1.0235"},
        {-0.0, 5, GENERAL, PLAIN, "0"},
        {123456.0, 5, GENERAL, PLAIN, "1.2346e+05"},
        {inf, 5, GENERAL, PLAIN, "inf"},
        {0.5, 0, GENERAL, PLAIN, "0.5"},                         // held to one digit
        {1.0 / 3.0, 40, GENERAL, PLAIN, "0.33333333333333331"},  // held to seventeen
        {-0.0, 6, GENERAL, PRINTF, "-0"},
        {-nan, 3, GENERAL, PRINTF, "-nan"},
        {-nan, 3, GENERAL, PLAIN, "nan"},
        {123456.0, 3, GENERAL, PRINTF, "1.23e+05"},
        // The readout: fixed from 1e-4 up to a million, all the whole digits shown there.
        {48.2134, 4, READOUT, PLAIN, "48.21"},
        {0.125, 4, READOUT, PLAIN, "0.1250"},
        {1234.6, 4, READOUT, PLAIN, "1235"},
        {9.99996, 4, READOUT, PLAIN, "10.00"},
        {-19.054, 4, READOUT, PLAIN, "-19.05"},
        {0.0909091, 4, READOUT, PLAIN, "0.09091"},
        {0.0, 4, READOUT, PLAIN, "0.000"},
        {-0.0, 4, READOUT, PLAIN, "0.000"},
        {-0.0, 4, READOUT, PRINTF, "-0.000"},
        {123456.0, 4, READOUT, PLAIN, "123456"},
        {999999.7, 4, READOUT, PLAIN, "1.000e+06"},
        {2.5e7, 4, READOUT, PLAIN, "2.500e+07"},
        {3e-5, 4, READOUT, PLAIN, "3.000e-05"},
        {1.5, 3, READOUT, PLAIN, "1.50"},
        {inf, 4, READOUT, PLAIN, "inf"},
        {-inf, 4, READOUT, PLAIN, "-inf"},
        {nan, 4, READOUT, PLAIN, "nan"},
        {-nan, 4, READOUT, PLAIN, "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.digits << " digits, form "
                                          << int(c.form) << ", signs " << int(c.signs));
        EXPECT_EQ(significantText(c.value, c.digits, c.form, c.signs), c.text);
    }
}

// printf's own signs: the General form is printf's %g byte for byte.
TEST(SignificantText, PrintfSignsEqualPrintf) {
    std::mt19937_64 random(99);
    std::uniform_int_distribution<uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const uint64_t b = bits(random);
        double value = 0.0;
        std::memcpy(&value, &b, sizeof value);
        if (i % 5 == 0) value = -0.0;
        const int digits = 1 + i % 17;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*g", digits, value);
        ASSERT_EQ(significantText(value, digits, SignificantForm::General, NumberSigns::Printf),
                  expected)
            << value << " with " << digits;
    }
}

TEST(LastShownPlace, ThePlaceOfTheLastDigitWritten) {
    struct Case {
        double value;
        int digits;
        SignificantForm form;
        int place;
    };
    const Case cases[] = {
        {48.2134, 4, SignificantForm::General, -2}, {48.2134, 4, SignificantForm::Readout, -2},
        {50.0, 4, SignificantForm::Readout, -2},     // 50.00
        {50.0, 5, SignificantForm::General, -3},     // 50 to five digits: 50.000
        {1.0, 4, SignificantForm::Readout, -3},      // 1.000
        {9.99996, 4, SignificantForm::Readout, -2},  // 10.00: the rounding carries
        {123456.0, 4, SignificantForm::Readout, 0},  // 123456: every whole digit
        {123456.0, 5, SignificantForm::General, 1},  // 1.2346e+05
        {2.5e7, 4, SignificantForm::Readout, 4},     // 2.500e+07
        {-3e-5, 4, SignificantForm::Readout, -8},    // -3.000e-05
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastShownPlace(c.value, c.digits, c.form), c.place)
            << c.value << " with " << c.digits << ", form " << int(c.form);
    }
}

TEST(FixedText, DecimalsAsPrintfWithoutTheMinusOfAZero) {
    struct Case {
        double value;
        int decimals;
        NumberSigns signs;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {-0.0, 2, NumberSigns::Plain, "0.00"},
        {-0.001, 2, NumberSigns::Plain, "0.00"},
        {-0.01, 2, NumberSigns::Plain, "-0.01"},
        {7.05, 2, NumberSigns::Plain, "7.05"},
        {2.5, 0, NumberSigns::Plain, "2"},   // a true tie to even, as printf
        {7.0, -3, NumberSigns::Plain, "7"},  // no decimals below none
        {-nan, 2, NumberSigns::Plain, "nan"},
        {-0.0, 2, NumberSigns::Printf, "-0.00"},
        {-0.001, 2, NumberSigns::Printf, "-0.00"},
        {-nan, 2, NumberSigns::Printf, "-nan"},
        {-std::numeric_limits<double>::infinity(), 1, NumberSigns::Plain, "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixedText(c.value, c.decimals, c.signs), c.text)
            << c.value << " with " << c.decimals << " decimals";
    }
    // Beyond the short buffer: every whole digit of the largest double, and many decimals.
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.3f", 1.7976931348623157e308);
    EXPECT_EQ(fixedText(1.7976931348623157e308, 3), expected);
    std::snprintf(expected, sizeof expected, "%.60f", 1.0 / 3.0);
    EXPECT_EQ(fixedText(1.0 / 3.0, 60), expected);
}

// The eight-digit word against printf's digits: the ends of each pair's range, the powers of
// ten and their neighbours, and a stride through the rest (make digits-exhaustive takes all).
TEST(EightDigits, EveryDigitInPlace) {
    std::vector<uint32_t> values = {0, 1, 9, 10, 99, 100, 99999999, 12345678, 87654321};
    for (uint32_t power = 1; power <= 10000000; power *= 10) {
        for (uint32_t v : {power - 1, power, power + 1, 9 * power, 10 * power - 1}) {
            values.push_back(v);
        }
    }
    for (uint32_t v = 0; v < 100000000; v += 9973) values.push_back(v);
    for (uint32_t value : values) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%08u", unsigned(value));
        const uint64_t word = eightDigits(value);
        char text[8];
        std::memcpy(text, &word, 8);
        EXPECT_EQ(std::string(text, 8), expected) << value;
    }
}

}  // namespace
}  // namespace kelmora
