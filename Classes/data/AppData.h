// The game's state: the loaded data files, the player's stored records, the language, the current
// selection and the last round's figures. Main thread only, except for the clip table.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/InventoryData.h"
#include "data/Progress.h"
#include "data/RecordTable.h"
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

    // The selection.
    int getCurrentTheme() const { return currentTheme; }
    void setCurrentTheme(int value) { currentTheme = value; }
    int getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(int value) { currentLevel = value; }
    // The four training camps, the next one first.
    std::vector<int>& getCampNumberVec() { return campNumberVec; }
    // One palette for each theme, and a sixth for the carousel's last card.
    const std::vector<kThemeColorData>& getThemeColorDataVec() const { return themeColorDataVec; }
    const kThemeColorData& getCurrentThemeColorData() const { return themeColorDataVec[currentTheme]; }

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
    int getGameTotalTime() const { return gameTotalTime; }
    void setGameTotalTime(int value) { gameTotalTime = value; }
    int getGameTotalWeaponCount() const { return gameTotalWeaponCount; }
    void setGameTotalWeaponCount(int value) { gameTotalWeaponCount = value; }
    int getGameWeakCount() const { return gameWeakCount; }
    void setGameWeakCount(int value) { gameWeakCount = value; }
    int getPlayedDamage() const { return playedDamage; }
    void setPlayedDamage(int value) { playedDamage = value; }
    float getPlayedDuration() const { return playedDuration; }
    void setPlayedDuration(float value) { playedDuration = value; }
    bool getIsPlayedGameSuccess() const { return isPlayedGameSuccess; }
    void setIsPlayedGameSuccess(bool value) { isPlayedGameSuccess = value; }

    // The first turns the outcome into progress and ivory, and saves them; the second also reports online.
    void updateUserGameData();
    void saveUserGameData();

    // The game's page in the store app and on the web; empty when the build names none.
    const std::string& getStoreAppURL() const { return storeAppURL; }
    void setStoreAppURL(std::string value) { storeAppURL = std::move(value); }
    const std::string& getStoreHttpURL() const { return storeHttpURL; }
    void setStoreHttpURL(std::string value) { storeHttpURL = std::move(value); }

    void setupNotification();
    void removeNotification();

    // The data files.
    RecordTable<XQBodyData>& getBodyDataMp() { return bodyDataMp; }
    RecordTable<XQMapData>& getAssembleDataMp() { return assembleDataMp; }
    RecordTable<XQClipData>& getClipDataMp() { return clipDataMp; }
    std::vector<engine::Retained<XQMapData>>& getMapDataVec() { return mapDataVec; }
    XQMapData* getCurrentMapData() const;  // Null before the first loadMapData.
    void loadBodyData();
    void loadAssembleData(const std::string& file, const std::string& key);
    void loadClipData(const std::string& file);  // Safe on any thread.
    void loadMapData();                          // Of the current day, or of the next camp.

    // The stored records, which the stored progress keeps. They change in memory until they are saved.
    StoredProgress& getProgress() { return progress; }
    SettingData* getSettingData() const { return progress.getSettingData(); }
    void setSettingData(SettingData* record) { progress.setSettingData(record); }
    void loadSettingData() { progress.loadSettingData(); }
    void saveSettingData() { progress.saveSettingData(); }
    void resetSettingData() { progress.resetSettingData(); }

    std::vector<engine::Retained<ThemeData>>& getThemeDataVec() { return progress.getThemeDataVec(); }
    ThemeData* getCurrentThemeData() const { return progress.getThemeDataVec()[currentTheme].get(); }
    void loadAllThemeData() { progress.loadAllThemeData(); }
    void saveThemeData(int theme) { progress.saveThemeData(theme); }
    void saveCurrentThemeData() { progress.saveThemeData(currentTheme); }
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
    void estimateCounters() { progress.estimateCounters(); }
    void showDataErrorAlert();
    void showSaveUnreadableAlert() { progress.showSaveUnreadableAlert(); }
    void showSaveFailedAlert() { progress.showSaveFailedAlert(); }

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
    // Both return whether the result improved.
    bool scoreTrainingRound();
    bool scoreHuntingRound();
    void saveRoundRecords();

    int currentTheme = 0;
    int currentLevel = 1;
    std::vector<int> campNumberVec;
    std::vector<kThemeColorData> themeColorDataVec;

    bool isNewVersionUpdateable = false;
    bool isAutoSelectLevel = false;
    bool isAutoNextLevel = false;
    bool isSldeNextLevel = false;
    bool isTutorialStory = false;
    std::string tutorialNextScene;

    int gameTotalTime = 0;
    int gameTotalWeaponCount = 0;
    int gameWeakCount = 0;
    int playedDamage = 0;
    float playedDuration = 0;
    bool isPlayedGameSuccess = false;

    std::string storeAppURL;
    std::string storeHttpURL;
    bool isNotificationSet = false;

    RecordTable<XQBodyData> bodyDataMp;
    RecordTable<XQMapData> assembleDataMp;
    RecordTable<XQClipData> clipDataMp;
    std::vector<engine::Retained<XQMapData>> mapDataVec;

    kLanguageTextData languageTextData;
    std::vector<std::string> alignTextImageVec;

    StoredProgress progress{languageTextData};
    std::function<void()> dataLoadedCallback;
};
