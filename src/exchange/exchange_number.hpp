// Numbers in the files exchanged with other tools (Touchstone, CSV): at most nine significant
// digits, as many as it takes to read back the same single-precision value, "." as the
// decimal point, no thousands separators, whatever the locale.
#pragma once

#include <string_view>

namespace kelmora {

inline constexpr int EXCHANGE_NUMBER_CAPACITY = 24;

// A number written for exchange: the fewest digits that read back as the same float, in the
// shorter of fixed and exponent notation ("0.5", "1000", "1.8", "1e+09", "1.2345679e-05");
// minus zero is written "0".
class ExchangeNumber {
public:
    explicit ExchangeNumber(float value);
    std::string_view view() const { return {text_, size_t(length_)}; }

private:
    char text_[EXCHANGE_NUMBER_CAPACITY];
    int length_;
};

}  // namespace kelmora
