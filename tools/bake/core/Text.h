// Small string helpers for the content readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trim(std::string_view text);

// The trimmed, non-empty pieces between separators; they point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

// Empty unless the whole of `text`, blanks aside, is one number.
std::optional<double> parseNumber(std::string_view text);

// 0 unless the text is a whole number from 1 to `most`.
int parseCount(std::string_view text, int most = 1'000'000);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// A short digest that changes when `bytes` change.
std::string digest(std::string_view bytes);

}  // namespace bake
