#include <sys/sysinfo.h>

#include "support/DataTest.h"

namespace {

long uptime = 1000;

}  // namespace

// Takes the place of the C library's, so that tests set the device's uptime.
extern "C" int sysinfo(struct sysinfo* info) noexcept {
    *info = {.uptime = uptime};
    return 0;
}

namespace {

using SettingDataTest = DataTest;

// Each stamp goes through the stored record, as the next start reads it.
TEST_F(SettingDataTest, RewardsFallDueByUptimeAlsoAfterARestart) {
    const struct {
        long taken, now;
        bool isDailyDue, isAdDue;
    } cases[] = {
        {0, 5, true, true},
        {1000, 1299, false, false},
        {1000, 1300, false, true},
        {1000, 44199, false, true},
        {1000, 44200, true, true},
        // The device started again: the daily gift is due at once, the ad's bonus after its 300 s.
        {50000, 300, true, false},
        {50000, 301, true, true},
        {2147483647, 5, true, false},
        {50000, 0, false, false},  // No uptime to be had.
        // Above what the record stores, and past 2^31 s, where a 32-bit count turns negative.
        {400'001'000, 400'002'000, false, true},
        {400'001'000, 400'044'199, false, true},
        {400'001'000, 400'044'200, true, true},
        {2'147'483'000, 2'147'484'000, false, true},
        {2'147'490'000, 2'147'533'199, false, true},
        {2'147'490'000, 2'147'533'200, true, true},
        {3'000'000'000, 3'000'043'199, false, true},
    };
    for (const auto& [taken, now, isDailyDue, isAdDue] : cases) {
        uptime = taken;
        settings().resetRewardDaily();
        settings().resetRewardAds();
        settings().setEncodeData(settings().getEncodeData());
        uptime = now;
        EXPECT_FALSE(settings().getIsDataError()) << taken;
        EXPECT_EQ(settings().getIsRewardDaily(), isDailyDue) << taken << " " << now;
        EXPECT_EQ(settings().getIsRewardAds(), isAdDue) << taken << " " << now;
    }
}

TEST_F(SettingDataTest, DailyRewardsAreCountedUpToAHundred) {
    settings().setCountDailyRewardOrNoAds(99);
    settings().resetRewardDaily();
    uptime = 2000;
    settings().resetRewardDaily();
    EXPECT_EQ(settings().getCountDailyRewardOrNoAds(), 100);
    EXPECT_EQ(settings().getSecondDailyReward(), 2000);
}

TEST_F(SettingDataTest, VersionsTakeTwoDigitsANumber) {
    EXPECT_EQ(SettingData::getVersionAsInt("1.1.6"), 10106);
    EXPECT_EQ(SettingData::getVersionAsInt("1.100.2.9"), 110002);
    EXPECT_EQ(SettingData::getVersionAsInt("2.5"), 0);
}

}  // namespace
