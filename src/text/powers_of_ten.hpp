// Powers of ten for the number readers and writers of the file tools.
#pragma once

#include <cstdint>

namespace kelmora {

// 10^k for -22 <= k <= 22 at [k + 22], correctly rounded: exact from 10^0 up, as every power
// of ten up to 10^22 is a double.
inline constexpr double POWERS_OF_TEN[45] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
    1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
    1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};

// The largest power of ten a double holds exactly.
inline constexpr int MAX_EXACT_POWER_OF_TEN = 22;

// 10^k for 0 <= k <= MAX_EXACT_POWER_OF_TEN, exact.
inline constexpr const double* EXACT_POWERS_OF_TEN = POWERS_OF_TEN + MAX_EXACT_POWER_OF_TEN;

// 10^k for 0 <= k <= 19 as whole numbers.
inline constexpr uint64_t WHOLE_POWERS_OF_TEN[20] = {1ULL,
                                                     10ULL,
                                                     100ULL,
                                                     1000ULL,
                                                     10000ULL,
                                                     100000ULL,
                                                     1000000ULL,
                                                     10000000ULL,
                                                     100000000ULL,
                                                     1000000000ULL,
                                                     10000000000ULL,
                                                     100000000000ULL,
                                                     1000000000000ULL,
                                                     10000000000000ULL,
                                                     100000000000000ULL,
                                                     1000000000000000ULL,
                                                     10000000000000000ULL,
                                                     100000000000000000ULL,
                                                     1000000000000000000ULL,
                                                     10000000000000000000ULL};

}  // namespace kelmora
