// What the program says of its save folder when it cannot play on it as usual: a line for the terminal
// and, where the game does not start, an alert for the window, both in the game's language.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "data/kLanguageTextData.h"
#include "hosts/desktop/SaveFolderLock.h"

struct Refusal {
    std::string title;
    std::string message;
    std::string button;
};

struct SaveFolderNotice {
    std::string line;
    std::optional<Refusal> refusal;  // None where the game plays on, unsaved.
};

// Nothing when the folder was taken, or cannot be saved into: the first save tells the player then. An
// empty folder is none at all.
std::optional<SaveFolderNotice> describeSaveFolder(const std::string& folder, SaveFolderLock::Outcome outcome,
                                                   std::error_code problem, const kLanguageTextData& texts);

// A path as an alert shows it: left to right in any language, and broken only after a separator.
std::string showPath(const std::string& path);
