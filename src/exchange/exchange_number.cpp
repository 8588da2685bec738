#include "exchange/exchange_number.hpp"

#include <charconv>

namespace kelmora {

ExchangeNumber::ExchangeNumber(float value) {
    if (value == 0.0f) value = 0.0f;  // minus zero has no sign
    // The shortest text that reads back as the same float: never more than nine
    // significant digits, and "1.8" rather than "1.79999995".
    const auto result = std::to_chars(text_, text_ + EXCHANGE_NUMBER_CAPACITY, value);
    length_ = int(result.ptr - text_);
}

}  // namespace kelmora
