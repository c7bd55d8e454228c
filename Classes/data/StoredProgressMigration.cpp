// Making up for what early versions did not record.
#include "data/StoredProgress.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

constexpr char kLastVersionWithoutCounters[] = "1.1.6";
constexpr char kLastVersionWithoutIvory[] = "1.1.7";
constexpr int kOriginalTheme = 1;  // The only one that those versions had.

// From 1 to 5, one more every ten days.
int getDifficulty(int day) {
    // The steps fall in the middle of each ten: day 4 gives 1, day 5 gives 2, day 15 gives 3, and
    // from day 35 on it stays at 5.
    return std::min((day + 5) / 10 + 1, 5);
}

// The draw's bound grows through each ten and falls back on its last day: 5 + 2 * 2 = 9 on day 9,
// but 0 + 2 * 2 = 4 on day 10. It is at least 2 from day 1 on.
int estimateHeadshots(int day) {
    const int withinTen = (day % 10 + 1) / 2;
    return 1 + engine::randomBelow(withinTen + 2 * getDifficulty(day));
}

// Only the last four days of every ten have weak points.
int estimateWeakPoints(int day) {
    // Indexed by the day's last digit, so the 3 at the front belongs to days 10, 20 and so on. Day
    // 20 has difficulty 3 and gives 3 + 3 plus a draw below 3.
    constexpr int kExtraByLastDigit[] = {3, 0, 0, 0, 0, 0, 0, 1, 1, 2};
    const int extra = kExtraByLastDigit[day % 10];
    return extra == 0 ? 0 : engine::randomBelow(getDifficulty(day)) + getDifficulty(day) + extra;
}

template <typename Amount>
int sumOverDays(int days, Amount amountOfDay) {
    int sum = 0;
    for (int day = 1; day <= days; ++day) sum += amountOfDay(day);
    return sum;
}

}  // namespace

// Needs all three records loaded. Once the versions match it returns at once, so the estimates are
// not drawn again over real counts.
void StoredProgress::updateAppVersion() {
    SettingData& settings = *settingData;
    if (settings.getCurrentVersion() == settings.getUpdateVersion()) return;

    const int storedVersion = SettingData::getVersionAsInt(settings.getUpdateVersion());
    // A locked theme has level 0 and gives -1 here, which is why both updates ask for more than 0.
    // Level 101 gives the full 100 days.
    const int daysWon = themeDataVec[kOriginalTheme]->getEnableLevel() - 1;
    if (daysWon > 0 && storedVersion <= SettingData::getVersionAsInt(kLastVersionWithoutCounters)) {
        estimateCounters();
    }
    if (daysWon > 0 && storedVersion <= SettingData::getVersionAsInt(kLastVersionWithoutIvory)) {
        inventoryData->setRewardIvoryFromPreviousPlay(sumOverDays(daysWon, [this](int day) {
            return inventoryData->getRewardIvoryFromPlay(kOriginalTheme, day, 0);
        }));
    }
    // Set only after the updates above have compared the old value; the save also stores the
    // counters, which live in the same record.
    settings.setUpdateVersion(settings.getCurrentVersion());
    saveSettingData();
}

// Overwrites the three counters. The caller makes sure that at least one day is won, which keeps
// the bound of the first draw above 0.
void StoredProgress::estimateCounters() {
    const ThemeData& theme = *themeDataVec[kOriginalTheme];
    const int daysWon = theme.getEnableLevel() - 1;
    settingData->setCountPlayGame(daysWon + theme.getRetryCount() + engine::randomBelow(daysWon));
    settingData->setCountHitHeadshot(sumOverDays(daysWon, estimateHeadshots));
    settingData->setCountHitWeakpoint(sumOverDays(daysWon, estimateWeakPoints));
}
