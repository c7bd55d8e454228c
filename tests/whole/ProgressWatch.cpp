#include "whole/ProgressWatch.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/AppData.h"
#include "data/BuildSettings.h"
#include "data/StoredKey.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "velmoraCppLibs/data/XQEncoder.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr long kTicksToReachDisk = 60;       // The write-out follows a save by a tenth of a second.
constexpr int kDailyGiftPeriod = 12 * 3600;  // Seconds of the device's uptime.

std::vector<int> decode(const std::string& code, const char* key) {
    return code.empty() ? std::vector<int>() : XQEncoder::getInstance()->getIntegerVectorFromCode(code, key);
}

// The inventory is two lists, the purse and the weapons.
std::vector<int> decodeInventory(const std::string& code) {
    std::vector<int> entries;
    for (const std::string& part : XQStringUtils::getSplitVector(code, "@")) {
        const std::vector<int> list = decode(part, BuildSettings::kProgressKey);
        entries.insert(entries.end(), list.begin(), list.end());
        entries.push_back(-1);  // Keeps the two lists apart.
    }
    return entries;
}

std::string describe(const std::map<std::string, std::vector<int>>& stored) {
    std::string text;
    for (const auto& [key, entries] : stored) text += fmt::format("\n  {}: {}", key, fmt::join(entries, " "));
    return text;
}

}  // namespace

ProgressWatch::ProgressWatch(std::string saveFile)
    : saveFile(std::move(saveFile)),
      last(readProgress()),
      onDisk(readStored([](const std::string&) { return ""; })) {
    readDiskIfChanged();
}

void ProgressWatch::look(long tick) {
    const Progress now = readProgress();
    checkIvory(now);
    checkDaysAndWeapons(now);
    checkDailyGift(now);
    last = now;
    checkDisk(tick);
}

void ProgressWatch::restartFromDisk() {
    const Stored shown = readShownRecords();
    engine::preferences().open(saveFile);
    AppData* data = AppData::getInstance();
    data->loadSettingData();
    data->loadAllThemeData();
    data->loadInventoryData();
    bool isDamaged = data->getSettingData()->getIsDataError() || data->getInventoryData()->getIsDataError();
    for (const auto& theme : data->getThemeDataVec()) isDamaged |= theme->getIsDataError();
    EXPECT_FALSE(isDamaged) << "the saved records read as damaged";
    const Stored reloaded = readShownRecords();
    EXPECT_EQ(reloaded, shown) << "shown:" << describe(shown) << "\nread back:" << describe(reloaded);
}

ProgressWatch::Progress ProgressWatch::readProgress() {
    AppData* data = AppData::getInstance();
    Progress progress;
    progress.ivory = data->getInventoryData()->getIvory();
    int number = 0;
    for (const kWeaponData& weapon : data->getInventoryData()->getWeaponDataVec()) {
        progress.weaponPrices.push_back(weapon.price);
        progress.weaponsOwned.push_back(data->getInventoryData()->getIsUnlockWeapon(++number));
    }
    for (const auto& theme : data->getThemeDataVec()) {
        progress.themesOpen.push_back(theme->getIsUnlock());
        progress.daysOpen.push_back(theme->getEnableLevel());
    }
    progress.dailyGiftTaken = data->getSettingData()->getSecondDailyReward();
    progress.isDailyGiftDue = data->getSettingData()->getIsRewardDaily();
    return progress;
}

ProgressWatch::Stored ProgressWatch::readStored(
    const std::function<std::string(const std::string&)>& codeOf) {
    Stored stored;
    stored[StoredKey::settings] = decode(codeOf(StoredKey::settings), BuildSettings::kSettingsKey);
    for (int theme = 0; theme < kThemeCount; ++theme)
        stored[StoredKey::theme(theme)] =
            decode(codeOf(StoredKey::theme(theme)), BuildSettings::kProgressKey);
    stored[StoredKey::inventory] = decodeInventory(codeOf(StoredKey::inventory));
    return stored;
}

ProgressWatch::Stored ProgressWatch::readShownRecords() {
    AppData* data = AppData::getInstance();
    return readStored([data](const std::string& key) {
        if (key == StoredKey::settings) return data->getSettingData()->getEncodeData();
        if (key == StoredKey::inventory) return data->getInventoryData()->getEncodeData();
        for (const auto& theme : data->getThemeDataVec()) {
            if (key == StoredKey::theme(theme->getThemeIndex())) return theme->getEncodeData();
        }
        return std::string();
    });
}

// Whatever was earned meanwhile, the ivory may fall by no more than the weapons just bought cost.
void ProgressWatch::checkIvory(const Progress& now) const {
    int spent = 0;
    for (std::size_t weapon = 0; weapon < now.weaponsOwned.size(); ++weapon) {
        if (now.weaponsOwned[weapon] && !last.weaponsOwned[weapon]) spent += now.weaponPrices[weapon];
    }
    EXPECT_GE(now.ivory + spent, last.ivory)
        << "the ivory fell from " << last.ivory << " to " << now.ivory << " for purchases of " << spent;
}

void ProgressWatch::checkDaysAndWeapons(const Progress& now) const {
    for (std::size_t theme = 0; theme < now.daysOpen.size(); ++theme) {
        EXPECT_GE(now.daysOpen[theme], last.daysOpen[theme]) << "a day of theme " << theme << " closed";
        EXPECT_TRUE(now.themesOpen[theme] || !last.themesOpen[theme]) << "theme " << theme << " closed";
    }
    for (std::size_t weapon = 0; weapon < now.weaponsOwned.size(); ++weapon) {
        EXPECT_TRUE(now.weaponsOwned[weapon] || !last.weaponsOwned[weapon])
            << "weapon " << weapon + 1 << " vanished";
    }
}

// The gift comes again once 12 hours of the device's uptime have passed since it was last taken, and not
// before. A long storm lasts that long.
void ProgressWatch::checkDailyGift(const Progress& now) const {
    const int uptime = XQSystemUtils::getSystemAbsoluteTime();
    if (now.dailyGiftTaken != last.dailyGiftTaken && last.dailyGiftTaken != 0) {
        EXPECT_GE(now.dailyGiftTaken - last.dailyGiftTaken, kDailyGiftPeriod)
            << "the daily gift was given again, " << now.dailyGiftTaken - last.dailyGiftTaken
            << " s of uptime after the last";
    }
    if (now.isDailyGiftDue && !last.isDailyGiftDue && now.dailyGiftTaken != 0) {
        EXPECT_GE(uptime - now.dailyGiftTaken, kDailyGiftPeriod)
            << "the daily gift is due again, " << uptime - now.dailyGiftTaken
            << " s of uptime after it was taken";
    }
}

// What the game last wrote to its store must reach the disk, and read back from there as it was. The looks
// may come many seconds apart, and each may find a save on its way: it is late only when the disk has not
// been written since the look that first found the difference.
void ProgressWatch::checkDisk(long tick) {
    if (readDiskIfChanged()) ++diskWrites;
    const Stored written =
        readStored([](const std::string& key) { return engine::preferences().getString(key); });
    if (written == onDisk) {
        behind.reset();
    } else if (!behind || behind->diskWrites != diskWrites) {
        behind = Sighting{tick, diskWrites};
    } else if (tick - behind->tick > kTicksToReachDisk) {
        ADD_FAILURE() << "the disk holds an older save; written:" << describe(written)
                      << "\non disk:" << describe(onDisk);
        behind = Sighting{tick, diskWrites};
    }
}

// By its content: two saves within the file system's clock step leave the same time on the file. A copy
// is read, so that the reader cannot move a damaged file aside under the game.
bool ProgressWatch::readDiskIfChanged() {
    std::optional<std::string> content = engine::readWholeFile(saveFile);
    if (!content || content == diskContent) return false;
    diskContent = std::move(*content);
    const std::string copy = saveFile + ".watched";
    std::ofstream(copy, std::ios::binary) << diskContent;
    engine::Preferences reader;
    reader.open(copy);
    onDisk = readStored([&reader](const std::string& key) { return reader.getString(key); });
    return true;
}
