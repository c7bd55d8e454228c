// Numbers in text, the same in every locale.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The number that the text begins with, after any white space; 0 when there is none.
int parseInt(std::string_view text);
float parseFloat(std::string_view text);

// Fills the one integer conversion of a printf-style pattern such as "dust_%02i.png".
std::string formatNumbered(std::string_view pattern, int number);

}  // namespace engine
