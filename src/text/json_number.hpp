// Numbers for the JSON answers: JSON has no NaN or infinity, so those are written as null.
// The answers are ordered_json objects, so that their keys keep the order they are written in.
#pragma once

#include <nlohmann/json.hpp>

namespace kelmora {

// `value` as a JSON number, or null when it is NaN or infinite.
nlohmann::ordered_json jsonNumber(double value);

}  // namespace kelmora
