// The SI prefix that writes a magnitude with one to three whole digits.
#include "text/si_prefix.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora {
namespace {

TEST(SiPrefix, WritesOneToThreeWholeDigits) {
    struct Case {
        double magnitude;
        const char* letter;
    };
    const Case cases[] = {{400000.0, "k"}, {999.0, ""},    {1000.0, "k"}, {-2.5e6, "M"},
                          {1.2e9, "G"},    {3e12, "T"},    {5e15, "T"},   {0.02, "m"},
                          {1e-3, "m"},     {4e-5, "u"},    {3e-10, "p"},  {1e-15, "p"},
                          {0.0, ""},       {INFINITY, ""}, {NAN, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(siPrefixFor(c.magnitude).letter, c.letter) << c.magnitude;
    }
}

}  // namespace
}  // namespace kelmora
