// Loading, saving and resetting the stored records, and recovering from a damaged one.
#include "data/StoredProgress.h"

#include <utility>

#include "data/Progress.h"
#include "data/ProgressObserver.h"
#include "data/StoredKey.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

constexpr float kFlushDelay = 0.1F;
constexpr const char* kFlushKey = "AppData::flushData";
constexpr int kThemesOpenAtStart = 2;
constexpr int kThemeKeysToDelete = 100;  // A reset also removes the themes of any newer version.

// Returns whether anything is stored under the key.
template <typename Record>
bool readRecord(Record& record, const std::string& key) {
    const std::string code = engine::preferences().getString(key);
    if (code.empty()) return false;
    record.setEncodeData(code);
    if (record.getIsDataError()) engine::logError("The stored record {} is damaged", key);
    return true;
}

template <typename Record>
bool takeOverRecord(Record& record, const std::string& oldKey) {
    if (!readRecord(record, oldKey)) return false;
    engine::preferences().remove(oldKey);
    return true;
}

void openFirstThemes(std::vector<engine::Retained<ThemeData>>& themes) {
    for (int theme = 0; theme < kThemesOpenAtStart; ++theme) {
        themes[theme]->setIsUnlock(true);
        if (themes[theme]->getEnableLevel() == 0) themes[theme]->setEnableLevel(1);
    }
}

}  // namespace

void StoredProgress::loadStoredRecords() {
    // The save file was cut short, garbled or far too large, and has been put aside: its records are lost
    // as surely as a damaged one's.
    if (engine::preferences().getFound() == engine::Preferences::Found::damage) {
        isDataError = true;
        return;
    }
    loadSettingData();
    if (!isDataError) loadAllThemeData();
    if (!isDataError) loadInventoryData();
    // The answer to the alert writes fresh records: the file is kept as it was before that.
    if (isDataError) engine::preferences().keepAsDamaged();
}

void StoredProgress::loadSettingData() {
    settingData = SettingData::create();
    const bool isTakenOver = takeOverRecord(*settingData, StoredKey::oldSettings);
    if (!settingData->getIsDataError()) readRecord(*settingData, StoredKey::settings);
    if (settingData->getIsDataError()) {
        isDataError = true;
        return;
    }
    XQAudio::getInstance()->setIsMuteFX(settingData->getIsMuteSound());
    XQAudio::getInstance()->setIsMuteBGM(settingData->getIsMuteMusic());
    if (isTakenOver) saveSettingData();
}

void StoredProgress::saveSettingData() {
    if (!settingData || isDataError) return;
    engine::preferences().setString(StoredKey::settings, settingData->getEncodeData());
    engine::preferences().setString(StoredKey::installVersion, settingData->getInstallVersion());
    engine::preferences().setString(StoredKey::updateVersion, settingData->getUpdateVersion());
    engine::preferences().setString(StoredKey::rateVersion, settingData->getRateVersion());
    flushData();
}

void StoredProgress::resetSettingData() {
    for (const char* key : {StoredKey::settings, StoredKey::installVersion, StoredKey::updateVersion,
                            StoredKey::rateVersion, StoredKey::language}) {
        engine::preferences().remove(key);
    }
    loadSettingData();  // The new record takes its language from the one that it replaces.
    flushData();
}

void StoredProgress::createDefaultThemeData() {
    themeDataVec.clear();
    for (int theme = 0; theme < kThemeCount; ++theme) {
        themeDataVec.emplace_back(ThemeData::create())->setThemeIndex(theme);
    }
}

void StoredProgress::loadAllThemeData() {
    createDefaultThemeData();
    ThemeData& firstHunt = *themeDataVec[1];
    const bool isTakenOver = takeOverRecord(firstHunt, StoredKey::oldTheme);
    if (isTakenOver) firstHunt.setBestScore(firstHunt.getLastScore());

    for (const auto& theme : themeDataVec) {
        if (!theme->getIsDataError()) readRecord(*theme, StoredKey::theme(theme->getThemeIndex()));
        if (theme->getIsDataError()) {
            isDataError = true;
            return;
        }
    }
    openFirstThemes(themeDataVec);
    if (isTakenOver) saveAllThemeData();
}

void StoredProgress::saveThemeData(int theme) {
    if (theme < 0 || theme >= kThemeCount || isDataError) return;
    engine::preferences().setString(StoredKey::theme(theme), themeDataVec[theme]->getEncodeData());
    flushData();
}

void StoredProgress::saveAllThemeData() {
    for (int theme = 0; theme < kThemeCount; ++theme) saveThemeData(theme);
}

void StoredProgress::resetAllThemeData() {
    for (int theme = 0; theme < kThemeKeysToDelete; ++theme)
        engine::preferences().remove(StoredKey::theme(theme));
    loadAllThemeData();
    flushData();
}

void StoredProgress::loadInventoryData() {
    inventoryData = InventoryData::create();
    readRecord(*inventoryData, StoredKey::inventory);
    if (inventoryData->getIsDataError()) isDataError = true;
}

void StoredProgress::saveInventoryData() {
    if (!inventoryData || isDataError) return;
    engine::preferences().setString(StoredKey::inventory, inventoryData->getEncodeData());
    flushData();
    if (observer) observer->reportWeapons(*this);
}

void StoredProgress::resetInventoryData() {
    engine::preferences().remove(StoredKey::inventory);
    loadInventoryData();
    flushData();
}

void StoredProgress::flushData() {
    // The engine also writes the store out on going to the background and on exit. In the background
    // the timers stand still and the app may be ended without notice, so a save made there is written
    // at once.
    const XQSceneDirector* scenes = XQSceneDirector::getFinalInstance();
    if (scenes && scenes->getIsLeave()) return writeOutData();
    // Saves may come faster than the delay, and must not put off a write-out that is already on its way.
    if (XQScheduler::getInstance()->getIsScheduled(kFlushKey)) return;
    XQScheduler::getInstance()->scheduleOnce([this] { writeOutData(); }, kFlushDelay, kFlushKey);
}

void StoredProgress::writeOutData() {
    if (!engine::preferences().flush()) showSaveFailedAlert();
    if (engine::preferences().takeForeignFileKept()) showSaveKeptAlert();
}

void StoredProgress::holdDefaultRecords() {
    settingData = SettingData::create();
    createDefaultThemeData();
    openFirstThemes(themeDataVec);
    inventoryData = InventoryData::create();
}

void StoredProgress::showSaveUnreadableAlert() {
    if (std::exchange(isSaveAlertShown, true)) return;
    XQSystemUtils::showAlert(texts.textSaveUnreadableTitle, texts.textSaveUnreadableMessage, "", texts.textOK,
                             {});
}

// The store keeps what failed and writes it with the next save that succeeds.
void StoredProgress::showSaveFailedAlert() {
    if (std::exchange(isSaveAlertShown, true)) return;
    XQSystemUtils::showAlert(texts.textSaveFailedTitle, texts.textSaveFailedMessage, "", texts.textOK, {});
}

void StoredProgress::showSaveKeptAlert() {
    XQSystemUtils::showAlert(texts.textSaveKeptTitle, texts.textSaveKeptMessage);
}

void StoredProgress::resetStoredRecords() {
    // The reset may come upon an old version's record that is damaged too. Reading deletes it, so a
    // second round is clean.
    do {
        isDataError = false;
        resetSettingData();
        resetAllThemeData();
        resetInventoryData();
    } while (isDataError);
}
