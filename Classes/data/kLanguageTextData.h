// The texts of the system alerts in one language, read from the resources by their field names. All
// other text is drawn from pictures.
#pragma once

#include <string>

struct kLanguageTextData {
    std::string textYes;
    std::string textNo;
    std::string textOK;
    std::string textCancel;
    std::string textRestore;
    std::string textRateThis;
    std::string textNoThanks;
    std::string textUpdate;
    std::string textRestoreTitle;
    std::string textRestoreMessage;  // "%s" is the online service's name; French leaves it out.
    std::string textUnlockTitle;
    std::string textMissingIvory;  // "%i" is the ivory still missing.
    std::string textRateTitle;
    std::string textRateMessage;
    std::string textDataErrorTitle;
    std::string textDataErrorMessage;
    std::string textRoundDataErrorMessage;  // Under the data-error title: the day's resources are damaged.
    std::string textNewVersionTitle;
    std::string textNewVersionMessage;
    std::string textExitGame;
    std::string textAlreadyRunningTitle;
    std::string textAlreadyRunningMessage;
    std::string textCannotStartTitle;
    std::string textSavesUnlockableMessage;
    std::string textNotAFolderMessage;
    std::string textNowhereToSaveMessage;
    std::string textSaveFolderHint;
    std::string textCheckInternet;
    std::string textSaveUnreadableTitle;  // The save file is there but cannot be read: play goes on unsaved.
    std::string textSaveUnreadableMessage;
    std::string textSaveFailedTitle;
    std::string textSaveFailedMessage;
    std::string textSaveKeptTitle;  // A save put in place of the game's own is kept beside the next one.
    std::string textSaveKeptMessage;
};
