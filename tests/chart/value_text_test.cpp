// Numbers as the readout writes them.
#include "chart/value_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelmora {
namespace {

struct TextCase {
    double value;
    const char* text;
};

TEST(SignificantText, FourDigitsFixedOrWithAnExponent) {
    const std::vector<TextCase> cases = {
        {48.2134, "48.21"},   {0.125, "0.1250"},      {1234.6, "1235"},  {9.99996, "10.00"},
        {-19.054, "-19.05"},  {0.0909091, "0.09091"}, {0.0, "0.000"},    {123456.0, "123456"},
        {2.5e7, "2.500e+07"}, {3e-5, "3.000e-05"},    {INFINITY, "inf"}, {-INFINITY, "-inf"},
        {NAN, "nan"}};
    for (const TextCase& c : cases) EXPECT_EQ(significantText(c.value), c.text) << c.value;
}

TEST(FrequencyText, InTheUnitThatSuitsIt) {
    const std::vector<TextCase> cases = {{7.15e6, "7.15 MHz"}, {2.40003e9, "2.40003 GHz"},
                                         {500.0, "500 Hz"},    {3.5e3, "3.5 kHz"},
                                         {7.0e6, "7 MHz"},     {14.0123456e6, "14.0123456 MHz"},
                                         {NAN, "nan Hz"}};
    for (const TextCase& c : cases) EXPECT_EQ(frequencyText(c.value), c.text) << c.value;
}

TEST(ImpedanceText, SignOfTheReactanceBetweenTheParts) {
    EXPECT_EQ(impedanceText({73.0, 42.5}), "73.00 + j42.50 ohm");
    EXPECT_EQ(impedanceText({25.0, -10.0}), "25.00 - j10.00 ohm");
    EXPECT_EQ(impedanceText({-10.0, -0.0}), "-10.00 - j0.000 ohm");
    EXPECT_EQ(impedanceText({INFINITY, NAN}), "inf + jnan ohm");
}

}  // namespace
}  // namespace kelmora
