// The player's stored progress: the settings, the five themes and the inventory, how they are loaded,
// saved, reset and written out, and the updates for progress that older versions stored.
#pragma once

#include <vector>

#include "data/InventoryData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/kLanguageTextData.h"

class ProgressObserver;

class StoredProgress {
public:
    // The alerts about the save speak the texts as they are at the time.
    explicit StoredProgress(const kLanguageTextData& texts) : texts(texts) {}

    // Null until one is set; the reports are then not made.
    ProgressObserver* getObserver() const { return observer; }
    void setObserver(ProgressObserver* value) { observer = value; }

    // The records. They change in memory until they are saved.
    SettingData* getSettingData() const { return settingData.get(); }
    void setSettingData(SettingData* record) { settingData = record; }
    std::vector<engine::Retained<ThemeData>>& getThemeDataVec() { return themeDataVec; }
    const std::vector<engine::Retained<ThemeData>>& getThemeDataVec() const { return themeDataVec; }
    InventoryData* getInventoryData() const { return inventoryData.get(); }
    void setInventoryData(InventoryData* record) { inventoryData = record; }

    // Loads the three in turn and stops at the first that is damaged; the file is then kept aside.
    void loadStoredRecords();
    // A record is damaged: nothing is saved until the records have been made afresh.
    bool getIsDataError() const { return isDataError; }
    // Screens come up behind the alert about damage, and must find records that they can use.
    void holdDefaultRecords();
    // Deletes every record and loads fresh ones, as the answer to that alert does.
    void resetStoredRecords();

    void loadSettingData();
    void saveSettingData();
    void resetSettingData();
    void loadAllThemeData();
    void saveThemeData(int theme);
    void saveAllThemeData();
    void resetAllThemeData();
    void loadInventoryData();
    void saveInventoryData();
    void resetInventoryData();

    // Writes the key-value store out a tenth of a second after a save, once for a burst of saves; in the
    // background at once.
    void flushData();
    // Brings progress stored by an older version up to date.
    void updateAppVersion();
    // Guesses the rounds played and the hits made from the days won in theme 1.
    void estimateCounters();
    // Once a run, whichever comes first: the save file could not be read, or a save could not be written.
    void showSaveUnreadableAlert();
    void showSaveFailedAlert();

private:
    void createDefaultThemeData();
    void writeOutData();
    // Each time a save that something else put in place of the game's own has been kept beside it.
    void showSaveKeptAlert();

    const kLanguageTextData& texts;
    ProgressObserver* observer = nullptr;
    engine::Retained<SettingData> settingData;
    std::vector<engine::Retained<ThemeData>> themeDataVec;
    engine::Retained<InventoryData> inventoryData;
    bool isDataError = false;
    bool isSaveAlertShown = false;
};
