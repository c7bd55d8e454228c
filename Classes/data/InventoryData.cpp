#include "data/InventoryData.h"

#include "data/BuildSettings.h"
#include "data/Progress.h"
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
constexpr int kLastWeapon = 27;  // Of the weapon table.

}  // namespace

bool InventoryData::init() {
    for (const kWeaponData& weapon : getWeaponDataVec()) weaponUnlocks.push_back(weapon.price == 0);
    return true;
}

const kWeaponData& InventoryData::getCurrentWeaponData() const {
    return getWeaponDataVec()[hasWeapon(selectedWeapon) ? selectedWeapon - 1 : 0];
}

const std::vector<kWeaponData>& InventoryData::getWeaponDataVec() const {
    return getWeaponTable();
}

bool InventoryData::getIsUnlockWeapon(int number) const {
    return hasWeapon(number) && weaponUnlocks[number - 1];
}

void InventoryData::setIsUnlockWeapon(int number, bool isUnlock) {
    if (hasWeapon(number)) weaponUnlocks[number - 1] = isUnlock;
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

// The first of the two lists; the second holds each weapon's owned flag.
std::span<const StoredField<InventoryData>> InventoryData::getStoredFields() {
    static constexpr StoredField<InventoryData> kFields[] = {
        markField<InventoryData>("the fixed flag", true),
        numberField("ivory", &InventoryData::ivory),
        choiceField("costume", &InventoryData::selectedCostume, kFirstCostume, kLastCostume),
        choiceField("selected weapon", &InventoryData::selectedWeapon, kFirstWeapon, kLastWeapon,
                    ", and owned"),
    };
    return kFields;
}

std::string InventoryData::getEncodeData() const {
    const std::vector<int> purse = writeStoredFields(*this, getStoredFields());
    std::vector<int> unlocks;
    unlocks.reserve(weaponUnlocks.size());
    for (const bool isUnlock : weaponUnlocks) unlocks.push_back(isUnlock ? 1 : 0);
    // Each list draws random letters, so they are encoded in turn: the two sides of a + may be
    // evaluated in either order, and an aarch64 build took the unlocks first.
    const std::string purseCode = StoredList::encode(purse, BuildSettings::kProgressKey);
    return purseCode + kListSeparator + StoredList::encode(unlocks, BuildSettings::kProgressKey);
}

void InventoryData::setEncodeData(const std::string& code) {
    const std::vector<std::string> lists = XQStringUtils::getSplitVector(code, kListSeparator);
    const bool isSound = !lists.empty() && readPurse(lists[0]) && lists.size() >= 2 && readUnlocks(lists[1]);
    if (!isSound) isDataError = true;
    // A weapon that the hunter cannot throw would make every round impossible.
    if (!getIsUnlockWeapon(selectedWeapon)) selectedWeapon = kFirstWeapon;
}

int InventoryData::grant(int amount) {
    addIvory(amount);
    return amount;
}

bool InventoryData::hasWeapon(int number) const {
    return number >= 1 && number <= std::ssize(weaponUnlocks);
}

bool InventoryData::readPurse(const std::string& code) {
    StoredList list(code, BuildSettings::kProgressKey);
    readStoredFields(list, *this, getStoredFields());
    readUnlock(list, kFirstWeapon);  // No longer written here, but still accepted.

    syncedIvory = ivory;
    return !list.getIsDamaged();
}

bool InventoryData::readUnlocks(const std::string& code) {
    StoredList list(code, BuildSettings::kProgressKey);
    for (int number = 1; hasWeapon(number); ++number) readUnlock(list, number);
    return !list.getIsDamaged();
}

// The weapon keeps its flag when the list has ended or is damaged.
void InventoryData::readUnlock(StoredList& list, int number) {
    int isUnlock = getIsUnlockWeapon(number) ? 1 : 0;
    list.readNumber(isUnlock, 1);
    if (!list.getIsDamaged()) setIsUnlockWeapon(number, isUnlock != 0);
}
