// Numbers for the JSON answers: JSON's null where it has no number.
#include "text/json_number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelmora {
namespace {

TEST(JsonNumber, NullForTheValuesJsonHasNoNumberFor) {
    EXPECT_EQ(jsonNumber(7.1e6).dump(), "7100000.0");
    EXPECT_EQ(jsonNumber(-0.5).dump(), "-0.5");
    for (double none :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        EXPECT_TRUE(jsonNumber(none).is_null()) << none;
    }
}

}  // namespace
}  // namespace kelmora
