// Numbers for the JSON answers, null where JSON has no number.
#include "text/json_number.hpp"

#include <cmath>

namespace kelmora {

nlohmann::ordered_json jsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

}  // namespace kelmora
