// The game's state, which every screen reaches here by the names it has always asked for. It hands the
// loaded data files to the game's tables, the stored records to the stored progress and the selection
// and the last round to the round being set up, and keeps the language, the screens' hints and the
// start. Main thread only, except for the clip table.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/GameTables.h"
#include "data/InventoryData.h"
#include "data/Progress.h"
#include "data/RecordTable.h"
#include "data/RoundOutcome.h"
#include "data/RoundSetup.h"
#include "data/SettingData.h"
#include "data/StoredProgress.h"
#include "data/ThemeData.h"
#include "data/kLanguageTextData.h"
#include "data/kThemeColorData.h"
#include "engine/core/Object.h"

class ProgressObserver;
class XQBodyData;
class XQClipData;
class XQMapData;

class AppData : public engine::Object {
public:
    // The first call loads the stored records.
    static AppData* getInstance();
    bool init();

    // The selection, which the round being set up keeps.
    int getCurrentTheme() const { return round.getCurrentTheme(); }
    void setCurrentTheme(int value) { round.setCurrentTheme(value); }
    int getCurrentLevel() const { return round.getCurrentLevel(); }
    void setCurrentLevel(int value) { round.setCurrentLevel(value); }
    // The four training camps, the next one first.
    std::vector<int>& getCampNumberVec() { return round.getCampNumberVec(); }
    // One palette for each theme, and after them one for the carousel's last card.
    const std::vector<kThemeColorData>& getThemeColorDataVec() const { return tables.getThemeColorDataVec(); }
    const kThemeColorData& getCurrentThemeColorData() const {
        return getThemeColorDataVec()[round.getCurrentTheme()];
    }

    // Hints from one screen to the next. The level strip clears its three when it has read them.
    bool getIsNewVersionUpdateable() const { return isNewVersionUpdateable; }
    void setIsNewVersionUpdateable(bool value) { isNewVersionUpdateable = value; }
    bool getIsAutoSelectLevel() const { return isAutoSelectLevel; }
    void setIsAutoSelectLevel(bool value) { isAutoSelectLevel = value; }
    bool getIsAutoNextLevel() const { return isAutoNextLevel; }
    void setIsAutoNextLevel(bool value) { isAutoNextLevel = value; }
    bool getIsSldeNextLevel() const { return isSldeNextLevel; }
    void setIsSldeNextLevel(bool value) { isSldeNextLevel = value; }
    bool getIsTutorialStory() const { return isTutorialStory; }
    void setIsTutorialStory(bool value) { isTutorialStory = value; }
    const std::string& getTutorialNextScene() const { return tutorialNextScene; }
    void setTutorialNextScene(std::string value) { tutorialNextScene = std::move(value); }

    // The limits of the last round, and its outcome.
    int getGameTotalTime() const { return round.getGameTotalTime(); }
    void setGameTotalTime(int value) { round.setGameTotalTime(value); }
    int getGameTotalWeaponCount() const { return round.getGameTotalWeaponCount(); }
    void setGameTotalWeaponCount(int value) { round.setGameTotalWeaponCount(value); }
    int getGameWeakCount() const { return round.getGameWeakCount(); }
    void setGameWeakCount(int value) { round.setGameWeakCount(value); }
    int getPlayedDamage() const { return round.getOutcome().damage; }
    void setPlayedDamage(int value) { round.getOutcome().damage = value; }
    float getPlayedDuration() const { return round.getPlayedDuration(); }
    void setPlayedDuration(float value) { round.setPlayedDuration(value); }
    bool getIsPlayedGameSuccess() const { return round.getOutcome().isWon; }
    void setIsPlayedGameSuccess(bool value) { round.getOutcome().isWon = value; }

    // The first keeps the outcome of the round that ended, turns it into progress and ivory, and saves
    // them; the second also reports online.
    void updateUserGameData(const RoundOutcome& outcome);
    void saveUserGameData();

    // The game's page in the store app and on the web; empty when the build names none.
    const std::string& getStoreAppURL() const { return storeAppURL; }
    void setStoreAppURL(std::string value) { storeAppURL = std::move(value); }
    const std::string& getStoreHttpURL() const { return storeHttpURL; }
    void setStoreHttpURL(std::string value) { storeHttpURL = std::move(value); }

    void setupNotification();
    void removeNotification();

    // The data files, which the game's tables keep.
    GameTables& getTables() { return tables; }
    RecordTable<XQBodyData>& getBodyDataMp() { return tables.getBodyDataMp(); }
    RecordTable<XQMapData>& getAssembleDataMp() { return tables.getAssembleDataMp(); }
    RecordTable<XQClipData>& getClipDataMp() { return tables.getClipDataMp(); }
    std::vector<engine::Retained<XQMapData>>& getMapDataVec() { return tables.getMapDataVec(); }
    XQMapData* getCurrentMapData() const { return tables.getCurrentMapData(); }
    void loadBodyData() { tables.loadBodyData(); }
    void loadAssembleData(const std::string& file, const std::string& key) {
        tables.loadAssembleData(file, key);
    }
    void loadClipData(const std::string& file) { tables.loadClipData(file); }
    // Of the current day, or of the next camp.
    void loadMapData() { tables.loadMapData(round.getMapFile()); }

    // The stored records, which the stored progress keeps. They change in memory until they are saved.
    StoredProgress& getProgress() { return progress; }
    SettingData* getSettingData() const { return progress.getSettingData(); }
    void setSettingData(SettingData* record) { progress.setSettingData(record); }
    void loadSettingData() { progress.loadSettingData(); }
    void saveSettingData() { progress.saveSettingData(); }
    void resetSettingData() { progress.resetSettingData(); }

    std::vector<engine::Retained<ThemeData>>& getThemeDataVec() { return progress.getThemeDataVec(); }
    ThemeData* getCurrentThemeData() const {
        return progress.getThemeDataVec()[round.getCurrentTheme()].get();
    }
    void loadAllThemeData() { progress.loadAllThemeData(); }
    void saveThemeData(int theme) { progress.saveThemeData(theme); }
    void saveCurrentThemeData() { progress.saveThemeData(round.getCurrentTheme()); }
    void saveAllThemeData() { progress.saveAllThemeData(); }
    // Also brings the selection back to the first day of the training camp.
    void resetAllThemeData();

    InventoryData* getInventoryData() const { return progress.getInventoryData(); }
    void setInventoryData(InventoryData* record) { progress.setInventoryData(record); }
    void loadInventoryData() { progress.loadInventoryData(); }
    void saveInventoryData() { progress.saveInventoryData(); }
    void resetInventoryData() { progress.resetInventoryData(); }

    void flushData() { progress.flushData(); }
    void updateAppVersion() { progress.updateAppVersion(); }
    void showDataErrorAlert();

    // The language: the player's choice, or else the device's.
    std::string getCurrentLanguageCode() const;
    const kLanguageTextData& getLanguageTextData() const { return languageTextData; }
    void setLanguageTextData(kLanguageTextData texts) { languageTextData = std::move(texts); }
    void setupLanguageTextData();
    // The current language's version of a picture with text, and how many points to raise that version.
    std::string getLanguageFileName(const std::string& name) const;
    float getTextImageAlignY(const std::string& name) const;
    std::vector<std::string>& getAlignTextImageVec() { return alignTextImageVec; }
    void loadAlignTextImage();

    // Leaderboards, achievements and ranks, which the services tier makes of the progress. Its observer
    // is set before the first getInstance, as the start reports at once; without one these do nothing.
    static void setProgressObserver(ProgressObserver* observer);
    void updateAllGameService();
    void updatePlayingLeaderboard();
    void updatePlayingAchievement();
    void updateInventoryAchievement();
    void loadAllThemeRank();    // Of the open themes that have none yet.
    void updateAllThemeRank();  // Of every theme.
    void updateThemeRank(int theme);

private:
    void resetStoredRecords();
    void startGameService();
    void saveRoundRecords();

    GameTables tables;
    RoundSetup round;

    bool isNewVersionUpdateable = false;
    bool isAutoSelectLevel = false;
    bool isAutoNextLevel = false;
    bool isSldeNextLevel = false;
    bool isTutorialStory = false;
    std::string tutorialNextScene;

    std::string storeAppURL;
    std::string storeHttpURL;
    bool isNotificationSet = false;

    kLanguageTextData languageTextData;
    std::vector<std::string> alignTextImageVec;

    StoredProgress progress{languageTextData};
    std::function<void()> dataLoadedCallback;
};
