/*
 * Splits the text into keys, finds the two around the wanted frame and blends their values number
 * by number. Blending needs values of the same shape: the text around the numbers must match, or
 * the earlier value holds until the next key. For "1: 0 0; 9: 4 -6 out" at frame 5, the ratio is
 * 0.5, "out" makes it 0.75, and the result is "3 -4.5".
 */
#include "bake/pictures/KeyedValue.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/core.h>

#include "bake/core/Text.h"

namespace bake {
namespace {

struct Ease {
    std::string_view word;
    double (*apply)(double);
};

// Each curve starts at 0, and all but "step" end at 1. "back" overshoots on the way, with about
// 1.09 at half time, while "step" holds the earlier value. The leading space keeps a word from
// matching the tail of a longer one.
constexpr Ease kEases[] = {
    {" in", [](double t) { return t * t; }},
    {" out", [](double t) { return t * (2 - t); }},
    {" smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {" back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
    {" step", [](double) { return 0.0; }},
};

// The ease shapes the way to this key from the one before, so on the first key it has no effect.
// `value` points into the caller's text.
struct Key {
    double frame = 0;
    std::string_view value;
    const Ease* ease = nullptr;
};

std::optional<Key> parseKey(std::string_view text) {
    const size_t colon = text.find(':');
    const std::optional<double> frame = parseNumber(text.substr(0, colon));
    // Without a colon, the whole text was tried as a number above, so a lone number must be turned
    // down here.
    if (colon == std::string_view::npos || !frame) return std::nullopt;
    const std::string_view value = trim(text.substr(colon + 1));
    for (const Ease& ease : kEases) {
        if (value.ends_with(ease.word)) {
            return Key{*frame, trim(value.substr(0, value.size() - ease.word.size())), &ease};
        }
    }
    return Key{*frame, value};
}

// A value taken apart: `form` is its text without separators, with a mark in place of each number.
struct Pattern {
    static constexpr char kMark = '\1';
    std::string form;
    std::vector<double> numbers;
};

Pattern takeApart(std::string_view value) {
    Pattern pattern;
    const char* end = value.data() + value.size();
    for (const char* at = value.data(); at < end;) {
        double number = 0;
        const auto [stop, error] = std::from_chars(at, end, number);
        if (error == std::errc()) {
            pattern.form += Pattern::kMark;
            pattern.numbers.push_back(number);
            at = stop;
        } else {
            // Separators are dropped, so "4,-6" and "4 -6" have the same form.
            if (*at != ' ' && *at != ',') pattern.form += *at;
            ++at;
        }
    }
    return pattern;
}

std::string blend(std::string_view from, std::string_view to, double ratio) {
    const Pattern start = takeApart(from);
    const Pattern end = takeApart(to);
    // The digits of a "#" colour would be read as one decimal number, so such values are never
    // blended.
    if (start.form != end.form || from.find('#') != std::string_view::npos) return std::string(from);
    std::string value;
    size_t index = 0;
    char previous = 0;
    for (const char character : start.form) {
        if (character == Pattern::kMark) {
            // Two numbers in a row lost their separator and would otherwise run together.
            if (previous == Pattern::kMark) value += ' ';
            const double first = start.numbers[index];
            value += fmt::format("{:.5g}", first + (end.numbers[index] - first) * ratio);
            ++index;
        } else {
            value += character;
        }
        previous = character;
    }
    return value;
}

}  // namespace

std::optional<std::string> evaluateKeys(std::string_view keys, double frame) {
    std::vector<Key> parsed;
    for (const std::string_view text : split(keys, ';')) {
        const std::optional<Key> key = parseKey(text);
        // Frames must rise strictly, which also keeps the division below from meeting zero.
        if (!key || (!parsed.empty() && key->frame <= parsed.back().frame)) return std::nullopt;
        parsed.push_back(*key);
    }
    if (parsed.empty()) return std::nullopt;

    // The first key after `frame`; a key on the frame itself counts as the earlier one, with ratio
    // 0.
    const auto next = std::ranges::upper_bound(parsed, frame, {}, &Key::frame);
    if (next == parsed.begin()) return std::string(next->value);
    const Key& last = *(next - 1);
    if (next == parsed.end()) return std::string(last.value);
    const double ratio = (frame - last.frame) / (next->frame - last.frame);
    return blend(last.value, next->value, next->ease ? next->ease->apply(ratio) : ratio);
}

}  // namespace bake
