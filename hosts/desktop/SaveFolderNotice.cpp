/*
 * Turns the outcome of taking the save folder into what the player reads. describeSaveFolder picks
 * the texts by outcome and builds a line with the path as it is; for the outcomes that stop the
 * start it adds an alert, whose path goes through showPath. The invisible marks that showPath
 * inserts are for the alert's layout, so they stay out of the line.
 */
#include "hosts/desktop/SaveFolderNotice.h"

#include <fmt/core.h>

#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

// A path is a run of its own that keeps its direction, and a line may break only after its separators.
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kEndOfIsolate = "\u2069";
constexpr std::string_view kWordJoiner = "\u2060";
constexpr std::string_view kZeroWidthSpace = "\u200b";

std::string fillIn(const std::string& text, const std::string& path) {
    return XQStringUtils::getReplaceString(text, "%s", path);
}

std::string joinLine(const std::string& message, const kLanguageTextData& texts) {
    return fmt::format("{} {}", message, texts.textSaveFolderHint);
}

}  // namespace

std::optional<SaveFolderNotice> describeSaveFolder(const std::string& folder, SaveFolderLock::Outcome outcome,
                                                   std::error_code problem, const kLanguageTextData& texts) {
    using Outcome = SaveFolderLock::Outcome;
    // Comes before the outcome, as openSaves passes unsaveable for an empty folder, and that alone
    // would give no notice. With no refusal, the game starts unsaved.
    if (folder.empty())
        return SaveFolderNotice{joinLine(texts.textNowhereToSaveMessage, texts), std::nullopt};
    const auto refuse = [&](const std::string& title, const std::string& message, const std::string& reason) {
        const std::string line = joinLine(fillIn(message, folder), texts);
        // The system's reason goes into the line alone; the alert leaves it out.
        return SaveFolderNotice{reason.empty() ? line : fmt::format("{} ({})", line, reason),
                                Refusal{title, fillIn(message, showPath(folder)), texts.textOK}};
    };
    switch (outcome) {
        case Outcome::held: return refuse(texts.textAlreadyRunningTitle, texts.textAlreadyRunningMessage, "");
        case Outcome::notFolder: return refuse(texts.textCannotStartTitle, texts.textNotAFolderMessage, "");
        case Outcome::failed:
            return refuse(texts.textCannotStartTitle, texts.textSavesUnlockableMessage, problem.message());
        case Outcome::taken:
        case Outcome::unsaveable: break;
    }
    return std::nullopt;
}

std::string showPath(const std::string& path) {
    std::string shown(kLeftToRightIsolate);
    // For "a/bc" the loop gives a, slash, zero-width space, b, word joiner, c: a line can break
    // after the slash, but not before it or inside "bc".
    for (std::size_t at = 0; at < path.size(); ++at) {
        const bool isLast = at + 1 == path.size();
        shown += path[at];
        // Inside a name, never between the bytes of one letter.
        const bool isLetterGoingOn = !isLast && (static_cast<unsigned char>(path[at + 1]) & 0xC0) == 0x80;
        if (path[at] == '/' && !isLast) {
            shown += kZeroWidthSpace;
        } else if (!isLast && !isLetterGoingOn && path[at + 1] != '/') {
            shown += kWordJoiner;
        }
    }
    return shown += kEndOfIsolate;
}
