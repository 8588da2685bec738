// Reading the numbers of data files through fast_float: faster than the C++ library's
// from_chars for the numbers of measured data (bench/number_text_bench.cpp), and inline, as
// the speed is in the call as much as in the reading.
#pragma once

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace kelmora {

// Reads a double as std::from_chars does in the general format: the same result, the same
// end, the same errors, out of range included.
inline std::from_chars_result readDouble(const char* first, const char* last, double& value) {
    double read = 0.0;
    const fast_float::from_chars_result result = fast_float::from_chars(first, last, read);
    // Zero and infinity may be a number beyond the range, which fast_float takes without a
    // word, and the two readers end a NaN's text differently: the library's reader decides
    // those. Every other result is the same correctly rounded double.
    if (result.ec != std::errc() || read == 0.0 || !std::isfinite(read)) {
        return std::from_chars(first, last, value);
    }
    value = read;
    return {result.ptr, result.ec};
}

}  // namespace kelmora
