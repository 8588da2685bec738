// Values written for people to read beside a chart.
#include "text/readout_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

namespace kelmora {
namespace {

constexpr SignificantForm GENERAL = SignificantForm::General;
constexpr SignificantForm READOUT = SignificantForm::Readout;

TEST(ReadoutText, ReadoutNumbersAndValuesTheCallerGave) {
    EXPECT_EQ(readoutNumber(48.2134), "48.21");
    EXPECT_EQ(readoutNumber(1.5, 3), "1.50");
    EXPECT_EQ(compactText(50.0), "50");
    EXPECT_EQ(compactText(75.25), "75.25");
    EXPECT_EQ(compactText(1.0 / 3.0), "0.333333");
    EXPECT_EQ(compactText(-0.0), "0");
}

}  // namespace
}  // namespace kelmora
