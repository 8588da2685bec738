// Digits a word at a time, for the writers of numbers: eight digit characters made in one
// 64-bit word, ready to be stored whole.
#pragma once

#include <cstdint>
#include <cstring>

namespace kelmora {

// "00" to "99": two digits at a time.
inline constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two characters of 0 <= k < 100 in the low 16 bits, the first in the lowest byte.
inline uint64_t digitPair(uint64_t k) {
    uint16_t pair = 0;
    std::memcpy(&pair, DIGIT_PAIRS + 2 * k, 2);
    return pair;
}

// 0 <= value < 10^8 as eight digit characters in one word, the first digit in its lowest
// byte (the first in memory). value / 10^6 is taken in fixed point with 48 bits of fraction,
// whose whole part is the first pair; each multiplication of the fraction by 100 brings the
// next pair into the whole part. The constant is rounded up: the excess (below 10^8 x 0.3 /
// 2^48, about 10^-7) grows a hundredfold with each pair and never reaches the next whole
// number, so every value comes out right (make digits-exhaustive checks all 10^8).
inline uint64_t eightDigits(uint32_t value) {
    constexpr uint64_t FRACTION = (uint64_t(1) << 48) - 1;
    uint64_t fixed = uint64_t(value) * 281474977;  // ceil(2^48 / 10^6)
    uint64_t digits = digitPair(fixed >> 48);
    fixed = (fixed & FRACTION) * 100;
    digits |= digitPair(fixed >> 48) << 16;
    fixed = (fixed & FRACTION) * 100;
    digits |= digitPair(fixed >> 48) << 32;
    fixed = (fixed & FRACTION) * 100;
    return digits | digitPair(fixed >> 48) << 48;
}

}  // namespace kelmora
