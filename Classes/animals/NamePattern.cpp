/*
 * Matches names against alternatives parted by "|", where a "*" at either end leaves that end
 * open; elsewhere a star is an ordinary character.
 */
#include "animals/NamePattern.h"

namespace {

bool matchesAlternative(std::string_view name, std::string_view text) {
    const bool isOpenAtStart = text.starts_with('*');
    if (isOpenAtStart) text.remove_prefix(1);
    const bool isOpenAtEnd = text.ends_with('*');
    if (isOpenAtEnd) text.remove_suffix(1);

    if (isOpenAtStart && isOpenAtEnd) return name.find(text) != std::string_view::npos;
    if (isOpenAtStart) return name.ends_with(text);
    return isOpenAtEnd ? name.starts_with(text) : name == text;
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
    while (!pattern.empty()) {
        const auto bar = pattern.find('|');
        if (matchesAlternative(name, pattern.substr(0, bar))) return true;
        // The last alternative has no bar, and npos + 1 would wrap to 0 and loop forever.
        pattern.remove_prefix(bar == std::string_view::npos ? pattern.size() : bar + 1);
    }
    return false;
}
