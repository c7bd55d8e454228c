/*
 * Reads a number from the start of a text, ignoring whatever follows it, and formats one by a
 * printf pattern.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <cmath>

#include <fmt/printf.h>

namespace engine {
namespace {

template <class Number>
Number parseLeading(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    // Stays 0 without digits or when out of range.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

int parseInt(std::string_view text) {
    return parseLeading<int>(text);
}

float parseFloat(std::string_view text) {
    const auto number = parseLeading<float>(text);
    // "inf" and "nan" parse, and become 0 here.
    return std::isfinite(number) ? number : 0;
}

std::string formatNumbered(std::string_view pattern, int number) {
    return fmt::sprintf(pattern, number);
}

}  // namespace engine
