// The player's stored settings: versions, language, sound switches, counters and reward timers.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "data/StoredFields.h"
#include "engine/core/Object.h"

class SettingData : public engine::Object {
public:
    static SettingData* create() { return engine::create<SettingData>(); }
    bool init();

    // "1.2.3" gives 10203; fewer than three numbers give 0.
    static int getVersionAsInt(const std::string& version);

    // The running build, the one first installed, and the one that the progress was last migrated to.
    const std::string& getCurrentVersion() const { return currentVersion; }
    void setCurrentVersion(std::string value) { currentVersion = std::move(value); }
    const std::string& getInstallVersion() const { return installVersion; }
    void setInstallVersion(std::string value) { installVersion = std::move(value); }
    const std::string& getUpdateVersion() const { return updateVersion; }
    void setUpdateVersion(std::string value) { updateVersion = std::move(value); }
    const std::string& getRateVersion() const { return rateVersion; }
    void setRateVersion(std::string value) { rateVersion = std::move(value); }

    const std::string& getUserLanguageCode() const { return userLanguageCode; }
    void setUserLanguageCode(std::string value) { userLanguageCode = std::move(value); }
    bool getIsMuteSound() const { return isMuteSound; }
    void setIsMuteSound(bool value) { isMuteSound = value; }
    bool getIsMuteMusic() const { return isMuteMusic; }
    void setIsMuteMusic(bool value) { isMuteMusic = value; }

    int getCountPlayGame() const { return countPlayGame; }
    void setCountPlayGame(int value) { countPlayGame = value; }
    void addCountPlayGame(int amount) { countPlayGame += amount; }
    int getCountAdsView() const { return countAdsView; }
    void setCountAdsView(int value) { countAdsView = value; }
    void addCountAdsView(int amount) { countAdsView += amount; }
    int getCountShowRating() const { return countShowRating; }
    void setCountShowRating(int value) { countShowRating = value; }
    void addCountShowRating(int amount) { countShowRating += amount; }
    int getCountHitHeadshot() const { return countHitHeadshot; }
    void setCountHitHeadshot(int value) { countHitHeadshot = value; }
    void addCountHitHeadshot(int amount) { countHitHeadshot += amount; }
    int getCountHitWeakpoint() const { return countHitWeakpoint; }
    void setCountHitWeakpoint(int value) { countHitWeakpoint = value; }
    void addCountHitWeakpoint(int amount) { countHitWeakpoint += amount; }

    // The player has gone to rate the game.
    bool getIsRating() const { return isRating; }
    void setIsRating(bool value) { isRating = value; }
    // The theme screen has shown its first-visit guide.
    bool getIsThemeGuiding() const { return isThemeGuiding; }
    void setIsThemeGuiding(bool value) { isThemeGuiding = value; }
    bool getIsRewardedNewYear() const { return isRewardedNewYear; }
    void setIsRewardedNewYear(bool value) { isRewardedNewYear = value; }

    // When each reward was last taken, in seconds of the device's uptime; 0 for never.
    int getSecondDailyReward() const { return secondDailyReward; }
    void setSecondDailyReward(int value) { secondDailyReward = value; }
    int getSecondRewardAds() const { return secondRewardAds; }
    void setSecondRewardAds(int value) { secondRewardAds = value; }
    int getCountDailyRewardOrNoAds() const { return countDailyRewardOrNoAds; }
    void setCountDailyRewardOrNoAds(int value) { countDailyRewardOrNoAds = value; }

    // Whether a reward is due, and marking it as taken now.
    bool getIsRewardDaily() const;
    void resetRewardDaily();
    bool getIsRewardAds() const;
    void resetRewardAds();

    // The stored list "nsd0", by place.
    static std::span<const StoredField<SettingData>> getStoredFields();
    std::string getEncodeData() const;
    void setEncodeData(const std::string& code);
    bool getIsDataError() const { return isDataError; }

private:
    std::string currentVersion;
    std::string installVersion;
    std::string updateVersion;
    std::string rateVersion;
    std::string userLanguageCode;
    bool isMuteSound = false;
    bool isMuteMusic = false;
    int countPlayGame = 0;
    int countAdsView = 0;
    int countShowRating = 0;
    int countHitHeadshot = 0;
    int countHitWeakpoint = 0;
    bool isRating = false;
    bool isThemeGuiding = false;
    bool isRewardedNewYear = false;
    int secondDailyReward = 0;
    int secondRewardAds = 0;
    int countDailyRewardOrNoAds = 0;
    bool isDataError = false;
};
