// What the player owns: ivory, weapons and the costume, with the rules for earning ivory.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/StoredFields.h"
#include "data/kWeaponData.h"
#include "engine/core/Object.h"

class StoredList;

class InventoryData : public engine::Object {
public:
    static InventoryData* create() { return engine::create<InventoryData>(); }
    bool init();

    int getIvory() const { return ivory; }
    void setIvory(int value) { ivory = value; }
    void addIvory(int amount) { ivory += amount; }

    // The amount that the ivory counter last showed.
    int getSyncedIvory() const { return syncedIvory; }
    void setSyncedIvory(int value) { syncedIvory = value; }
    bool getIsSyncedIvory() const { return ivory == syncedIvory; }

    int getSelectedCostume() const { return selectedCostume; }
    void setSelectedCostume(int value) { selectedCostume = value; }

    // Weapons count from 1. A number outside the table stands for the first weapon.
    int getSelectedWeapon() const { return selectedWeapon; }
    void setSelectedWeapon(int value) { selectedWeapon = value; }
    const kWeaponData& getCurrentWeaponData() const;
    // The weapon table, which is the same for every player.
    const std::vector<kWeaponData>& getWeaponDataVec() const;

    // Whether the player owns a weapon, by its number. A new player owns those that cost nothing; a
    // number outside the table is owned by nobody.
    bool getIsUnlockWeapon(int number) const;
    void setIsUnlockWeapon(int number, bool isUnlock);

    // Each `apply` adds a reward to the ivory and returns its amount. None of them saves.
    int getRewardIvoryFromPlay(int theme, int level, int damage) const;
    int applyRewardIvoryFromPlay(int theme, int level, int damage);
    int applyRewardIvoryFromReplay();
    int getRewardIvoryFromDaily() const;
    int applyRewardIvoryFromDaily();
    int getRewardIvoryFromAds() const;
    int applyRewardIvoryFromAds();

    // A bonus for days won before ivory existed. Not stored, and not cleared by applying it.
    int getRewardIvoryFromPreviousPlay() const { return rewardIvoryFromPreviousPlay; }
    void setRewardIvoryFromPreviousPlay(int value) { rewardIvoryFromPreviousPlay = value; }
    int applyRewardIvoryFromPreviousPlay();

    // The first stored list of "nsd1", by place.
    static std::span<const StoredField<InventoryData>> getStoredFields();
    std::string getEncodeData() const;
    void setEncodeData(const std::string& code);
    bool getIsDataError() const { return isDataError; }

private:
    int grant(int amount);
    bool hasWeapon(int number) const;
    bool readPurse(const std::string& code);
    bool readUnlocks(const std::string& code);
    void readUnlock(StoredList& list, int number);

    int ivory = 0;
    int syncedIvory = 0;
    int selectedCostume = 1;
    int selectedWeapon = 1;
    std::vector<bool> weaponUnlocks;  // One for each row of the weapon table, in its order.
    int rewardIvoryFromPreviousPlay = 0;
    bool isDataError = false;
};
