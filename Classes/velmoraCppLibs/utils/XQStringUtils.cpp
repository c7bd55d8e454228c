/*
 * Tests texts against lists, splits them and builds new ones. The list tests differ in the
 * condition they hand to the list's own search, which stops at the first entry that passes.
 * Reading a version chains the helpers: split, pad, join and parse.
 */
#include "velmoraCppLibs/utils/XQStringUtils.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/core/Random.h"
#include "velmoraCppLibs/utils/XQNumberUtils.h"

namespace {

constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Relies on the table starting with its 52 letters.
constexpr std::string_view kLetters = kLettersAndDigits.substr(0, 52);

constexpr std::size_t kVersionPieces = 3;
constexpr int kVersionPieceWidth = 3;

int getLeadingNumber(const std::string& text) {
    // Parsing stops at the first character that does not belong to the number, so "3b" gives 3 and
    // "b3" gives 0. The clamp keeps a large number from changing its value when narrowed to int.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

}  // namespace

bool XQStringUtils::hasInVector(std::string_view text, TextList list) {
    return list.any([text](std::string_view entry) { return text.find(entry) != std::string_view::npos; });
}

bool XQStringUtils::hasPrefixInVector(std::string_view text, TextList list) {
    return list.any([text](std::string_view entry) { return text.starts_with(entry); });
}

bool XQStringUtils::hasSuffixInVector(std::string_view text, TextList list) {
    return list.any([text](std::string_view entry) { return text.ends_with(entry); });
}

bool XQStringUtils::hasPrefixOnlyInVector(std::string_view text, TextList list) {
    // rfind gives the last place, so 0 means that the entry starts the text and does not occur
    // later: "aba" fails with "a".
    return list.any([text](std::string_view entry) { return text.rfind(entry) == 0; });
}

bool XQStringUtils::hasSuffixOnlyInVector(std::string_view text, TextList list) {
    return list.any([text](std::string_view entry) {
        // The size test must come first, as the subtraction is unsigned: for an entry one longer
        // than the text it would wrap to npos, which is also what a failed find gives.
        return entry.size() <= text.size() && text.find(entry) == text.size() - entry.size();
    });
}

std::vector<std::string> XQStringUtils::getSplitVector(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // min turns npos into the end of the text. "a,,b," gives "a", "" and "b", as the last
        // comma moves start to the end and stops the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> XQStringUtils::getSplitVector(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // An empty separator would be found at start itself and never move it on, so the whole
        // text is taken at once.
        const std::size_t end =
            separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::string XQStringUtils::getReplaceString(std::string_view text, std::string_view from,
                                            std::string_view to) {
    std::string result(text);
    // An empty text is found at every position, and the loop below would not end.
    if (from.empty()) return result;
    // The search resumes behind the inserted text, so replacing "a" by "aa" turns "aba" into
    // "aabaa" and stops.
    for (auto at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string XQStringUtils::getCompositeFileSuffix(std::string_view name, std::string_view suffix) {
    // The last dot counts. Without one, min turns npos into the end, and the suffix is appended.
    return std::string(name).insert(std::min(name.rfind('.'), name.size()), suffix);
}

std::string XQStringUtils::getCompositeMethodNamePrefix(std::string_view name, std::string_view prefix) {
    std::string result(prefix);
    // Everything before the first letter is dropped, digits included; a name without letters gives
    // the prefix alone.
    const std::size_t letter = name.find_first_of(kLetters);
    if (letter == std::string_view::npos) return result;
    return result.append(getUpperString(name.substr(letter, 1))).append(name.substr(letter + 1));
}

std::string XQStringUtils::getUpperString(std::string_view text) {
    std::string result(text);
    // A plain char may be negative, and toupper is undefined for that, hence the cast to unsigned
    // char.
    for (char& byte : result) byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
    return result;
}

std::string XQStringUtils::getLowerString(std::string_view text) {
    std::string result(text);
    for (char& byte : result) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return result;
}

std::string XQStringUtils::getEngRandomChar() {
    return std::string(kLettersAndDigits.substr(engine::randomBelow(kLettersAndDigits.size()), 1));
}

std::string XQStringUtils::getEngRandomUpperChar() {
    // The case is changed after the draw, so a digit can still come out.
    return getUpperString(getEngRandomChar());
}

std::string XQStringUtils::getEngRandomLowerChar() {
    return getLowerString(getEngRandomChar());
}

int XQStringUtils::getVersionAsInt(std::string_view version) {
    const std::vector<std::string> pieces = getSplitVector(version, ".");
    if (pieces.size() < kVersionPieces) return 0;
    std::string digits;
    for (std::size_t i = 0; i < kVersionPieces; ++i) {
        // "1.2.3" is joined as "001002003"; pieces after the third are ignored. Results compare in
        // version order while each number is within 0 to 999, as a wider one shifts those before
        // it.
        digits += XQNumberUtils::getFillZeroString(getLeadingNumber(pieces[i]), kVersionPieceWidth);
    }
    return getLeadingNumber(digits);
}
