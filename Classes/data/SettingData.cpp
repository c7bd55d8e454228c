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

// Seconds of uptime until a reward is due again. A restart loses the count: the daily gift is then due
// at once, as a device switched off every night may never stay up for its 12 hours; the ad's bonus waits
// its 300 s again.
struct RewardTimer {
    int period;
    int afterRestart;
};

constexpr int kHour = 3600;
constexpr RewardTimer kDailyTimer{.period = 12 * kHour, .afterRestart = 0};
constexpr RewardTimer kAdsTimer{.period = 300, .afterRestart = 300};
constexpr int kMostDailyRewardsCounted = 100;

// The uptime as the stamps keep it, in seconds. The system's count comes as a 32-bit number that turns
// negative past 2^31 s, and the record stores no more than its top; so a longer uptime counts round the
// upper half of the stored range, which reads as one restart every 200,000,000 s (six years).
int getRewardClock() {
    const auto uptime = static_cast<std::uint32_t>(XQSystemUtils::getSystemAbsoluteTime());
    constexpr std::uint32_t kTop = StoredList::kMostStored;
    constexpr std::uint32_t kHalf = kTop / 2;
    return static_cast<int>(uptime <= kTop ? uptime : kHalf + uptime % kHalf);
}

// Without an uptime (0) nothing falls due by time.
bool isDue(RewardTimer timer, int lastTaken) {
    const int now = getRewardClock();
    if (lastTaken == 0) return true;
    if (lastTaken > now) return now > timer.afterRestart;
    return now - lastTaken >= timer.period;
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
    secondDailyReward = getRewardClock();
}

bool SettingData::getIsRewardAds() const {
    return isDue(kAdsTimer, secondRewardAds);
}

void SettingData::resetRewardAds() {
    secondRewardAds = getRewardClock();
}

std::span<const StoredField<SettingData>> SettingData::getStoredFields() {
    static constexpr StoredField<SettingData> kFields[] = {
        flagField("sound muted", &SettingData::isMuteSound),
        flagField("music muted", &SettingData::isMuteMusic),
        numberField("rounds played", &SettingData::countPlayGame),
        numberField("rewarded ads", &SettingData::countAdsView),
        markField<SettingData>("a reserved flag", false),
        numberField("rating requests", &SettingData::countShowRating),
        flagField("rated", &SettingData::isRating),
        numberField("head hits", &SettingData::countHitHeadshot),
        numberField("weak-point hits", &SettingData::countHitWeakpoint),
        flagField("theme guide shown", &SettingData::isThemeGuiding),
        flagField("new-year reward", &SettingData::isRewardedNewYear),
        numberField("uptime at the last daily reward, in seconds", &SettingData::secondDailyReward),
        numberField("daily rewards taken", &SettingData::countDailyRewardOrNoAds, kMostDailyRewardsCounted),
        numberField("uptime at the last ad reward, in seconds", &SettingData::secondRewardAds),
    };
    return kFields;
}

std::string SettingData::getEncodeData() const {
    return StoredList::encode(writeStoredFields(*this, getStoredFields()), BuildSettings::kSettingsKey);
}

void SettingData::setEncodeData(const std::string& code) {
    StoredList list(code, BuildSettings::kSettingsKey);
    readStoredFields(list, *this, getStoredFields());
    if (list.getIsDamaged()) isDataError = true;
}
