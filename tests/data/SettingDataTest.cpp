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

TEST_F(SettingDataTest, RewardsFallDueByUptimeAlsoAfterARestart) {
    const struct {
        int taken, now;
        bool isDailyDue, isAdDue;
    } cases[] = {
        {0, 5, true, true},         {1000, 1299, false, false},
        {1000, 1300, false, true},  {1000, 44199, false, true},
        {1000, 44200, true, true},  {50000, 300, false, false},
        {50000, 301, false, true},  {50000, 21600, false, true},
        {50000, 21601, true, true}, {2147483647, 5, false, false},
    };
    for (const auto& [taken, now, isDailyDue, isAdDue] : cases) {
        uptime = taken;
        settings().resetRewardDaily();
        settings().resetRewardAds();
        uptime = now;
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
