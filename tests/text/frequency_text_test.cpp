// Frequencies read from engineers' text and written back for people, and the units that suit
// them.
#include "text/frequency_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace kelmora {
namespace {

// Pins down both directions between frequency text and hertz, and the choice of unit that the
// written forms share. Parsing is checked against exact doubles and against a kind of error for
// refused text; formatting is checked in its shortest, rounded, nine-digit and step-limited forms.
// A seeded random test joins the two by parsing what formatFrequency wrote and demanding the
// identical double. The tests keep no state between them, so they can run in any order.
TEST(FrequencyText, ReadsTheWaysEngineersWriteFrequencies) {
    // The expected values are C++ literals: the compiler rounds them correctly, as the reader
    // must.
    struct Case {
        const char* text;
        double hertz;
    };
    // The unit adds to a written exponent: "1.5e-3G" is 1.5 with -3 + 9 = 6, hence 1.5e6. A value
    // too small for a double reads as 0 and is accepted, and a zero stays zero whatever its
    // exponent.
    const Case cases[] = {
        {"7100000", 7100000.0},
        {"7.1e6", 7.1e6},
        {"7.1E6", 7.1e6},
        {"7.1M", 7.1e6},
        {"7.1MHz", 7.1e6},
        {"7.1MHZ", 7.1e6},
        {"7.1Mhz", 7.1e6},
        {"7.1 MHz", 7.1e6},
        {"500k", 500e3},
        {"500K", 500e3},
        {"500kHz", 500e3},
        {"500KHZ", 500e3},
        {"2.4G", 2.4e9},
        {"2.4g", 2.4e9},
        {"2.4GHz", 2.4e9},
        {"2.4ghz", 2.4e9},
        {"50Hz", 50.0},
        {"50 Hz", 50.0},
        {"50hz", 50.0},
        {"0", 0.0},
        {".5M", 0.5e6},
        {"5.M", 5e6},
        {"1.5e-3G", 1.5e6},
        {"7.1e+6", 7.1e6},
        {"14.35M", 14.35e6},
        {"4.1M", 4.1e6},
        {"8.2MHz", 8.2e6},
        {"16.4M", 16.4e6},
        {"2.01M", 2.01e6},
        {"0.000001G", 1e3},
        {"1e-400", 0.0},
        {"0e999999999999", 0.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"123456789012345678901234567890k", 123456789012345678901234567890e3},
    };
    for (const Case& c : cases) {
        const FrequencyReading reading = parseFrequency(c.text);
        // The assertion ends the test at the first refused text, so hertz is compared only for a
        // reading that succeeded.
        ASSERT_TRUE(reading.ok()) << c.text;
        EXPECT_EQ(reading.hertz, c.hertz) << c.text;
    }
}

TEST(FrequencyText, ShiftsTheDecimalExponentRatherThanMultiplying) {
    // Multiplying the double of 4.1 by 1e6 misses the double of 4.1e6 by one unit in the last
    // place; the reader must land on the latter.
    const double four_point_one = 4.1;
    // Guards the premise: if the product equalled the literal, the next check would pass for a
    // multiplying reader too and prove nothing.
    ASSERT_NE(four_point_one * 1e6, 4.1e6);
    EXPECT_EQ(parseFrequency("4.1M").hertz, 4.1e6);
    const double eight_point_two = 8.2;
    ASSERT_NE(eight_point_two * 1e6, 8.2e6);
    EXPECT_EQ(parseFrequency("8.2 MHz").hertz, 8.2e6);
}

TEST(FrequencyText, RefusesWithTheKindOfProblem) {
    struct Case {
        const char* text;
        FrequencyError error;
    };
    // The kind depends on how far the reading gets. "-0" is negative by its sign although its
    // value is zero, while "-M" has no number behind the sign. "0x10" reads as 0 followed by the
    // unknown unit "x10", and "7.1e" as 7.1 followed by "e". "1e308G" is a finite number until the
    // unit makes it 1e317. A small m is refused in front of any spelling of Hz, yet "mhz" is
    // accepted as a unit's name by frequencyUnitNamed.
    const Case cases[] = {
        {"", FrequencyError::Empty},
        {"-5", FrequencyError::Negative},
        {"-7.1M", FrequencyError::Negative},
        {"-0", FrequencyError::Negative},
        {"-M", FrequencyError::NotANumber},
        {"inf", FrequencyError::NotFinite},
        {"Infinity", FrequencyError::NotFinite},
        {"nan", FrequencyError::NotFinite},
        {"1e400", FrequencyError::NotFinite},
        {"1e308G", FrequencyError::NotFinite},
        {"7.1m", FrequencyError::AmbiguousMilli},
        {"7.1mHz", FrequencyError::AmbiguousMilli},
        {"7.1mhz", FrequencyError::AmbiguousMilli},
        {"7.1mHZ", FrequencyError::AmbiguousMilli},
        {"7.1 m", FrequencyError::AmbiguousMilli},
        {"M", FrequencyError::NotANumber},
        {".", FrequencyError::NotANumber},
        {"e6", FrequencyError::NotANumber},
        {"+5", FrequencyError::NotANumber},
        {" 5", FrequencyError::NotANumber},
        {"0x10", FrequencyError::UnknownUnit},
        {"7.1x", FrequencyError::UnknownUnit},
        {"7.1MM", FrequencyError::UnknownUnit},
        {"7.1Mz", FrequencyError::UnknownUnit},
        {"7.1T", FrequencyError::UnknownUnit},
        {"7.1e", FrequencyError::UnknownUnit},
        {"7.1e+", FrequencyError::UnknownUnit},
        {"7.1 ", FrequencyError::UnknownUnit},
        {"7.1  MHz", FrequencyError::UnknownUnit},
        {"7.1MHz ", FrequencyError::UnknownUnit},
        {"7.1.2", FrequencyError::UnknownUnit},
        {"7,1M", FrequencyError::UnknownUnit},
    };
    for (const Case& c : cases) {
        const FrequencyReading reading = parseFrequency(c.text);
        EXPECT_FALSE(reading.ok()) << c.text;
        // Compared as integers, so a failure prints the two kinds as plain numbers.
        EXPECT_EQ(int(reading.error), int(c.error)) << c.text;
    }
}

TEST(FrequencyText, MessagesNameTheTextAndTheProblem) {
    EXPECT_EQ(frequencyErrorMessage(FrequencyError::Empty, ""), "the frequency is empty");
    const std::string milli = frequencyErrorMessage(FrequencyError::AmbiguousMilli, "7.1m");
    // Only fragments are matched from here on, so the wording around them may change as long as
    // the quoted text and the problem remain.
    EXPECT_NE(milli.find("'7.1m'"), std::string::npos);
    EXPECT_NE(milli.find("milli or mega"), std::string::npos);
    EXPECT_NE(frequencyErrorMessage(FrequencyError::Negative, "-5").find("negative"),
              std::string::npos);
    EXPECT_NE(frequencyErrorMessage(FrequencyError::UnknownUnit, "7x").find("'7x'"),
              std::string::npos);
}

TEST(FrequencyText, WritesInTheUnitThatSuitsWithTheShortestDigits) {
    struct Case {
        double hertz;
        const char* text;
    };
    // The unit is the largest that leaves at least one whole unit, and GHz is the last, so 1e14
    // becomes 100000 GHz. No rounding happens here, which keeps 999999.9 in kHz. Very large and
    // very small values fall back to an exponent in plain Hz, as 2.5e15 and 1.5e-7 show.
    const Case cases[] = {
        {7.1e6, "7.1 MHz"},
        {14.35e6, "14.35 MHz"},
        {2.4e9, "2.4 GHz"},
        {500e3, "500 kHz"},
        {50.0, "50 Hz"},
        {0.0, "0 Hz"},
        {1e3, "1 kHz"},
        {999.5, "999.5 Hz"},
        {999999.9, "999.9999 kHz"},
        {1e6, "1 MHz"},
        {123456789012.0, "123.456789012 GHz"},
        {0.5, "0.5 Hz"},
        {0.001, "0.001 Hz"},
        {1.5e-7, "1.5e-7 Hz"},
        {2.5e15, "2.5e15 Hz"},
        {-7.1e6, "-7.1 MHz"},
        {4.1e6, "4.1 MHz"},
        {1e14, "100000 GHz"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFrequency(c.hertz), c.text) << c.hertz;
}

// The significant digits of a number's text: no point, exponent, leading or trailing zeros.
std::string significantDigits(std::string number) {
    // Without an 'e', find gives npos and substr keeps the whole text.
    number = number.substr(0, number.find('e'));
    std::string digits;
    for (char c : number) {
        // A zero counts once a nonzero digit has been seen: "0.00705" gives "705". The trailing
        // zeros go afterwards, so "100000" and "1e+14" both give "1" and can be compared across
        // units.
        if (c != '.' && (c != '0' || !digits.empty())) digits.push_back(c);
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

TEST(FrequencyText, WrittenFrequenciesReadBackExactlyWithTheShortestDigits) {
    // Doubles spread over the magnitudes of frequencies, from a fixed seed.
    std::mt19937_64 bits(12345);
    // Taking the floor gives whole exponents from -4 to 15, so the values run from 1e-4 to just
    // under 1e16 and reach past the GHz range into the exponent form.
    std::uniform_real_distribution<double> exponent(-4.0, 16.0);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        const double hertz = mantissa(bits) * std::pow(10.0, std::floor(exponent(bits)));
        const std::string text = formatFrequency(hertz);
        const FrequencyReading reading = parseFrequency(text);
        ASSERT_TRUE(reading.ok()) << text;
        // Exact equality is intended: a tolerance would hide a digit lost in writing or a wrong
        // rounding in reading.
        ASSERT_EQ(reading.hertz, hertz) << text;
        // The digits are those of the shortest text that reads back to the value in hertz.
        char shortest[64];
        // Without a precision, to_chars writes the fewest digits that read back to the same
        // double. It adds no terminating null, so the string below is built up to end.ptr.
        const auto end =
            std::to_chars(shortest, shortest + 64, hertz, std::chars_format::scientific);
        ASSERT_EQ(significantDigits(text.substr(0, text.find(' '))),
                  significantDigits(std::string(shortest, end.ptr)))
            << text;
    }
}

TEST(FrequencyText, WritesRoundedToSignificantDigits) {
    struct Case {
        double hertz;
        int digits;
        const char* text;
    };
    // The unit has to be chosen after rounding: 999.96 to four digits is 1000, written as 1 kHz
    // rather than 1000 Hz. Whole digits beyond the precision become zeros, as in 120 kHz for
    // 123456 to two digits.
    const Case cases[] = {
        {7051234.5, 5, "7.0512 MHz"},
        {7051234.5, 3, "7.05 MHz"},
        {14.35e6, 6, "14.35 MHz"},
        {999999.6, 4, "1 MHz"},  // the rounding carries into the next unit
        {999.96, 4, "1 kHz"},
        {123456.0, 2, "120 kHz"},
        {0.0, 5, "0 Hz"},
        {std::numeric_limits<double>::quiet_NaN(), 5, "nan Hz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFrequency(c.hertz, c.digits), c.text) << c.hertz << " " << c.digits;
    }
}

TEST(FrequencyText, ReadoutInTheUnitThatSuitsItToNineDigits) {
    struct Case {
        double hertz;
        const char* text;
    };
    // The ninth digit is rounded and trailing zeros are dropped: 14.01234567 MHz has ten digits
    // and ends in 457. Values that are not finite are written in plain Hz.
    const Case cases[] = {
        {7.15e6, "7.15 MHz"},
        {2.40003e9, "2.40003 GHz"},
        {500.0, "500 Hz"},
        {3.5e3, "3.5 kHz"},
        {7.0e6, "7 MHz"},
        {14.0123456e6, "14.0123456 MHz"},
        {14.01234567e6, "14.0123457 MHz"},
        {std::numeric_limits<double>::quiet_NaN(), "nan Hz"},
        {-std::numeric_limits<double>::infinity(), "-inf Hz"},
    };
    for (const Case& c : cases) EXPECT_EQ(readoutFrequency(c.hertz), c.text) << c.hertz;
}

TEST(FrequencyUnit, SuitsTheRange) {
    struct Case {
        double hertz;
        const char* unit;
    };
    // The magnitude decides, so -7e6 still gets MHz. Zero, NaN and infinity have no fitting scale
    // and take Hz.
    const Case cases[] = {{500.0, "Hz"},   {999.0, "Hz"},   {1e3, "kHz"},  {3.5e3, "kHz"},
                          {14.2e6, "MHz"}, {2.4e9, "GHz"},  {-7e6, "MHz"}, {0.0, "Hz"},
                          {NAN, "Hz"},     {INFINITY, "Hz"}};
    for (const Case& c : cases) {
        EXPECT_EQ(frequencyUnitFor(c.hertz).name, c.unit) << c.hertz;
    }
    EXPECT_EQ(frequencyUnitFor(14.2e6).hertz(), 1e6);
    EXPECT_EQ(frequencyUnitFor(14.2e6).prefix(), "M");
    EXPECT_EQ(frequencyUnitFor(14.2).prefix(), "");
}

TEST(FrequencyUnit, ByExponentAndByName) {
    struct Case {
        int exponent;
        const char* unit;
    };
    // An exponent between two units takes the lower one, 4 giving kHz; beyond either end the
    // nearest unit is used, 12 giving GHz and -3 giving Hz.
    const Case cases[] = {{0, "Hz"},  {3, "kHz"},  {6, "MHz"}, {9, "GHz"},
                          {4, "kHz"}, {12, "GHz"}, {-3, "Hz"}};
    for (const Case& c : cases) {
        EXPECT_EQ(frequencyUnitOfExponent(c.exponent).name, c.unit) << c.exponent;
    }
    for (const char* name : {"MHz", "MHZ", "mhz"}) {
        // The optional must hold a unit before the next line dereferences it.
        ASSERT_TRUE(frequencyUnitNamed(name).has_value()) << name;
        EXPECT_EQ(frequencyUnitNamed(name)->exponent, 6) << name;
    }
    EXPECT_EQ(frequencyUnitNamed("hz")->exponent, 0);
    // Only a full unit name matches, whatever its case: a bare prefix, an unlisted unit or a
    // trailing blank gives no unit.
    for (const char* other : {"", "M", "THz", "MHz ", "Hertz"}) {
        EXPECT_FALSE(frequencyUnitNamed(other).has_value()) << other;
    }
}

// A marker's frequency to the digits that tell it from its neighbours: no noise digits of an
// interpolation, no digits lost where the points are close.
TEST(FrequencyText, ToTheStepOfTheSweep) {
    struct Case {
        double hertz;
        double step;
        const char* text;
    };
    // The last digit kept stands at the power of ten at or below the step. A step of 25e3 keeps
    // tens of kilohertz, so 7.0812345 MHz becomes 7.08; 5e6 keeps whole megahertz, so 14.35
    // becomes 14. A step of zero or NaN sets no limit, and the digits are written in full.
    const Case cases[] = {
        {29.7508139e6, 1e3, "29.751 MHz"},
        {29.7508139e6, 1.3e3, "29.751 MHz"},
        {29.7508139e6, 10e3, "29.75 MHz"},
        {7.1e6, 10e3, "7.1 MHz"},
        {7.0812345e6, 25e3, "7.08 MHz"},
        {2.4e9 + 1300.0, 500.0, "2.4000013 GHz"},
        {14.35e6, 5e6, "14 MHz"},
        {7.0812345e6, 0.0, "7.0812345 MHz"},
        {7.0812345e6, NAN, "7.0812345 MHz"},
        {500.0, 1.0, "500 Hz"},
        {7.001e6, 1e3, "7.001 MHz"},
        {7.0e6, 1e3 * (1 - 1e-15), "7 MHz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frequencyToStep(c.hertz, c.step), c.text) << c.hertz << " " << c.step;
    }
}

}  // namespace
}  // namespace kelmora
