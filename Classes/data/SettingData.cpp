#include "data/SettingData.h"

#include <cstdint>

#include "data/AppData.h"
#include "data/BuildSettings.h"
#include "data/LanguageTexts.h"
#include "data/StoredKey.h"
#include "data/StoredList.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQNumberUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

// Seconds of uptime until a reward is due again. A restart loses the count, so then a second wait applies.
struct RewardTimer {
    int period;
    int afterRestart;
};

constexpr int kHour = 3600;
constexpr RewardTimer kDailyTimer{.period = 12 * kHour, .afterRestart = 6 * kHour};
constexpr RewardTimer kAdsTimer{.period = 300, .afterRestart = 300};
constexpr int kMostDailyRewardsCounted = 100;

bool isDue(RewardTimer timer, int lastTaken) {
    const std::int64_t now = XQSystemUtils::getSystemAbsoluteTime();
    const bool hasRestarted = lastTaken > now;
    return lastTaken == 0 || (hasRestarted ? now > timer.afterRestart : now - lastTaken >= timer.period);
}

std::string readOrWriteMark(const char* key, const std::string& firstValue) {
    auto& store = engine::preferences();
    if (store.getString(key).empty()) store.setString(key, firstValue);
    return store.getString(key);
}

}  // namespace

bool SettingData::init() {
    const auto& store = engine::preferences();
    currentVersion = XQSystemUtils::getBuildVersion();
    installVersion = readOrWriteMark(StoredKey::installVersion, currentVersion);
    updateVersion = readOrWriteMark(StoredKey::updateVersion, installVersion);
    rateVersion = store.getString(StoredKey::rateVersion);

    userLanguageCode = store.getString(StoredKey::language);
    if (!findLanguageTexts(userLanguageCode)) userLanguageCode.clear();  // One of the 14, or the device's.
    if (userLanguageCode.empty()) userLanguageCode = AppData::getInstance()->getCurrentLanguageCode();
    XQSystemUtils::setSystemLanguageCode(userLanguageCode);
    return true;
}

int SettingData::getVersionAsInt(const std::string& version) {
    const std::vector<std::string> numbers = XQStringUtils::getSplitVector(version, ".");
    if (numbers.size() < 3) return 0;
    std::string digits;
    for (int i = 0; i < 3; ++i) digits += XQNumberUtils::getFillZeroString(engine::parseInt(numbers[i]), 2);
    return engine::parseInt(digits);
}

bool SettingData::getIsRewardDaily() const {
    return isDue(kDailyTimer, secondDailyReward);
}

void SettingData::resetRewardDaily() {
    if (countDailyRewardOrNoAds < kMostDailyRewardsCounted) ++countDailyRewardOrNoAds;
    secondDailyReward = XQSystemUtils::getSystemAbsoluteTime();
}

bool SettingData::getIsRewardAds() const {
    return isDue(kAdsTimer, secondRewardAds);
}

void SettingData::resetRewardAds() {
    secondRewardAds = XQSystemUtils::getSystemAbsoluteTime();
}

std::string SettingData::getEncodeData() const {
    const std::vector<int> entries = {
        StoredList::fromFlag(isMuteSound),
        StoredList::fromFlag(isMuteMusic),
        countPlayGame,
        countAdsView,
        StoredList::fromFlag(false),  // Reserved.
        countShowRating,
        StoredList::fromFlag(isRating),
        countHitHeadshot,
        countHitWeakpoint,
        StoredList::fromFlag(isThemeGuiding),
        StoredList::fromFlag(isRewardedNewYear),
        secondDailyReward,
        countDailyRewardOrNoAds,
        secondRewardAds,
    };
    return StoredList::encode(entries, BuildSettings::kSettingsKey);
}

void SettingData::setEncodeData(const std::string& code) {
    StoredList list(code, BuildSettings::kSettingsKey);
    list.readFlag(isMuteSound);
    list.readFlag(isMuteMusic);
    list.readNumber(countPlayGame);
    list.readNumber(countAdsView);
    list.skipFlag();
    list.readNumber(countShowRating);
    list.readFlag(isRating);
    list.readNumber(countHitHeadshot);
    list.readNumber(countHitWeakpoint);
    list.readFlag(isThemeGuiding);
    list.readFlag(isRewardedNewYear);
    list.readNumber(secondDailyReward);
    list.readNumber(countDailyRewardOrNoAds, kMostDailyRewardsCounted);
    list.readNumber(secondRewardAds);
    if (list.getIsDamaged()) isDataError = true;
}
