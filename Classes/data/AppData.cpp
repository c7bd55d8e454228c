/*
 * Ties the stored progress to the current round and passes news of both to an optional progress
 * observer. init loads the records and either finishes the start or puts up an alert whose answer
 * finishes it. Later calls go one way: a round's outcome is scored, then saved, then reported. The
 * observer may be registered before the single instance exists, and is handed over when init runs.
 */
#include "data/AppData.h"

#include <fmt/format.h>

#include "data/BuildSettings.h"
#include "data/ProgressObserver.h"
#include "engine/io/Preferences.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

constexpr float kRankRefreshDelay = 1;

// Without a prefix or a package the link stays empty, so no half-built address gets out.
std::string getStoreLink(std::string_view prefix) {
    if (prefix.empty() || BuildSettings::kStorePackage.empty()) return {};
    return fmt::format("{}details?id={}", prefix, BuildSettings::kStorePackage);
}

// Known before init runs, as the records and readers that init uses call back here.
AppData* instance = nullptr;
// Keeps an observer that was set before the instance was created, until init passes it on.
ProgressObserver* startingObserver = nullptr;

}  // namespace

AppData* AppData::getInstance() {
    if (!instance) {
        instance = new AppData;
        instance->init();
    }
    return instance;
}

// Does not create the instance, so registering an observer does not load the records early. An
// instance that already exists is given the new observer at once.
void AppData::setProgressObserver(ProgressObserver* observer) {
    startingObserver = observer;
    if (instance) instance->progress.setObserver(observer);
}

bool AppData::init() {
    storeAppURL = getStoreLink(BuildSettings::kStoreAppPrefix);
    storeHttpURL = getStoreLink(BuildSettings::kStoreHttpPrefix);
    // Must come before dataLoadedCallback runs, because startGameService finds the observer
    // through progress.
    progress.setObserver(startingObserver);
    dataLoadedCallback = [this] { startGameService(); };

    progress.loadStoredRecords();
    // Even with damaged records init succeeds: the defaults stand in, and the observer hears of no
    // loaded progress until the player has answered the alert. The texts are set up first because
    // the alert shows them.
    if (progress.getIsDataError()) {
        progress.holdDefaultRecords();
        setupLanguageTextData();
        showDataErrorAlert();
        return true;
    }

    progress.updateAppVersion();
    dataLoadedCallback();
    setupLanguageTextData();
    if (engine::preferences().getFound() == engine::Preferences::Found::unreadable) {
        progress.showSaveUnreadableAlert();
    }
    // A last score of 0 in the training theme makes the round begin at the first camp.
    if (getThemeDataVec()[kTrainingTheme]->getLastScore() == 0) round.startWithFirstCamp();
    return true;
}

// The reset comes before the callback, so the observer is told of the fresh records and not of the
// ones that failed to load.
void AppData::showDataErrorAlert() {
    XQSystemUtils::showAlert(languageTextData.textDataErrorTitle, languageTextData.textDataErrorMessage, "",
                             languageTextData.textOK, [this](XQAlertReturn) {
                                 resetStoredRecords();
                                 dataLoadedCallback();
                             });
}

// Resets the round's selection along with the records, so it cannot point at progress that is
// gone.
void AppData::resetStoredRecords() {
    round.resetSelection();
    progress.resetStoredRecords();
}

void AppData::resetAllThemeData() {
    round.resetSelection();
    progress.resetAllThemeData();
}

// Without an observer this does nothing, and the same holds for the other reporting methods below;
// the game plays on without a game service.
void AppData::startGameService() {
    if (ProgressObserver* observer = progress.getObserver()) observer->progressLoaded(progress);
}

void AppData::updateAllGameService() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportAll(progress);
}

void AppData::updatePlayingLeaderboard() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportScores(progress);
}

void AppData::updatePlayingAchievement() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportPlay(progress);
}

void AppData::updateInventoryAchievement() {
    if (ProgressObserver* observer = progress.getObserver()) observer->reportWeapons(progress);
}

void AppData::loadAllThemeRank() {
    if (ProgressObserver* observer = progress.getObserver()) observer->loadMissingRanks(progress);
}

void AppData::updateAllThemeRank() {
    if (ProgressObserver* observer = progress.getObserver()) observer->loadAllRanks(progress);
}

void AppData::updateThemeRank(int theme) {
    if (ProgressObserver* observer = progress.getObserver()) observer->loadRank(progress, theme);
}

void AppData::setupNotification() {
    if (isNotificationSet) removeNotification();
    isNotificationSet = true;
}

void AppData::removeNotification() {
    isNotificationSet = false;
}

// The rank is requested after an improved score, or when none is known yet, which a rank of 0
// marks. So a poorer round still asks if an earlier request brought nothing. The request waits a
// second after the scoring.
void AppData::updateUserGameData(const RoundOutcome& outcome) {
    const bool isImproved = round.scoreRound(outcome, progress);
    saveRoundRecords();  // Now, as the program may end before the result is shown.
    if (isImproved || getCurrentThemeData()->getRank() == 0) {
        XQScheduler::getInstance()->scheduleOnce([this] { updateThemeRank(round.getCurrentTheme()); },
                                                 kRankRefreshDelay);
    }
}

// The inventory is written only when its ivory is not marked as synced, which spares a write after
// rounds that left it alone.
void AppData::saveRoundRecords() {
    saveCurrentThemeData();
    saveSettingData();
    if (!getInventoryData()->getIsSyncedIvory()) saveInventoryData();
}

// Saves before reporting, so the records are stored whatever the observer then does.
void AppData::saveUserGameData() {
    saveRoundRecords();
    updatePlayingLeaderboard();
    updatePlayingAchievement();
}
