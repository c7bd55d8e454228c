#include "data/InventoryData.h"

#include "data/BuildSettings.h"
#include "data/Progress.h"
#include "data/StoredList.h"
#include "data/WeaponTable.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr int kDamagePerIvory = 10;
constexpr int kFirstWinReward = 100;
constexpr int kReplayReward = 10;
constexpr int kDailyReward = 500;
constexpr int kAdReward = 500;

constexpr char kListSeparator[] = "@";

// Costume n is earned in the tutorial of theme n; the first is the hunter's own.
constexpr int kFirstCostume = 1;
constexpr int kLastCostume = kThemeCount - 1;
constexpr int kFirstWeapon = 1;

// The weapon keeps its flag when the list has ended or is damaged.
void readUnlock(StoredList& list, kWeaponData& weapon) {
    int isUnlock = weapon.isUnlock;
    list.readNumber(isUnlock, 1);
    if (!list.getIsDamaged()) weapon.isUnlock = isUnlock;
}

}  // namespace

bool InventoryData::init() {
    weaponDataVec = createWeaponTable();
    return true;
}

kWeaponData& InventoryData::getCurrentWeaponData() {
    return weaponDataVec[hasWeapon(selectedWeapon) ? selectedWeapon - 1 : 0];
}

int InventoryData::getRewardIvoryFromPlay(int theme, int /*level*/, int damage) const {
    if (theme == kTrainingTheme) return damage / kDamagePerIvory;
    return theme > kTrainingTheme ? kFirstWinReward : 0;
}

int InventoryData::applyRewardIvoryFromPlay(int theme, int level, int damage) {
    return grant(getRewardIvoryFromPlay(theme, level, damage));
}

int InventoryData::applyRewardIvoryFromReplay() {
    return grant(kReplayReward);
}

int InventoryData::getRewardIvoryFromDaily() const {
    return kDailyReward;
}

int InventoryData::applyRewardIvoryFromDaily() {
    return grant(kDailyReward);
}

int InventoryData::getRewardIvoryFromAds() const {
    return kAdReward;
}

int InventoryData::applyRewardIvoryFromAds() {
    return grant(kAdReward);
}

int InventoryData::applyRewardIvoryFromPreviousPlay() {
    return grant(rewardIvoryFromPreviousPlay);
}

std::string InventoryData::getEncodeData() const {
    const std::vector<int> purse = {StoredList::fromFlag(true), ivory, selectedCostume, selectedWeapon};
    std::vector<int> unlocks;
    unlocks.reserve(weaponDataVec.size());
    for (const kWeaponData& weapon : weaponDataVec) unlocks.push_back(weapon.isUnlock > 0 ? 1 : 0);
    // Each list draws random letters, so they are encoded in turn: the two sides of a + may be
    // evaluated in either order, and an aarch64 build took the unlocks first.
    const std::string purseCode = StoredList::encode(purse, BuildSettings::kProgressKey);
    return purseCode + kListSeparator + StoredList::encode(unlocks, BuildSettings::kProgressKey);
}

void InventoryData::setEncodeData(const std::string& code) {
    const std::vector<std::string> lists = XQStringUtils::getSplitVector(code, kListSeparator);
    const bool isSound = !lists.empty() && readPurse(lists[0]) && lists.size() >= 2 && readUnlocks(lists[1]);
    if (!isSound) isDataError = true;
    // A costume or weapon that the hunter cannot wear or throw would make every round impossible.
    if (selectedCostume < kFirstCostume || selectedCostume > kLastCostume) selectedCostume = kFirstCostume;
    if (!hasWeapon(selectedWeapon) || getCurrentWeaponData().isUnlock == 0) selectedWeapon = kFirstWeapon;
}

int InventoryData::grant(int amount) {
    addIvory(amount);
    return amount;
}

bool InventoryData::hasWeapon(int number) const {
    return number >= 1 && number <= std::ssize(weaponDataVec);
}

bool InventoryData::readPurse(const std::string& code) {
    StoredList list(code, BuildSettings::kProgressKey);
    list.skipFlag();
    list.readNumber(ivory);
    list.readNumber(selectedCostume);
    list.readNumber(selectedWeapon);
    readUnlock(list, weaponDataVec.front());  // No longer written here, but still accepted.

    syncedIvory = ivory;
    return !list.getIsDamaged();
}

bool InventoryData::readUnlocks(const std::string& code) {
    StoredList list(code, BuildSettings::kProgressKey);
    for (kWeaponData& weapon : weaponDataVec) readUnlock(list, weapon);
    return !list.getIsDamaged();
}
