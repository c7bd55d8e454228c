// Works out an attribute value that is keyed by frame, such as "1: 0 0; 9: 4 -6 out".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake {

// Empty when `keys` is not a list of "frame: value" in rising order.
std::optional<std::string> evaluateKeys(std::string_view keys, double frame);

}  // namespace bake
