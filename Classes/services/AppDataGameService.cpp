// Reporting progress as leaderboard scores and achievements, and loading ranks back. The settings
// screen restores progress from these same values.
#include "data/AppData.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/service/XQGameService.h"

namespace {

// The poll is started and stopped by this name, so both calls must use the same one.
constexpr char kSignInTimer[] = "initUpdateRank";
constexpr float kSignInPollInterval = 1;
constexpr float kRankRetryInterval = 30;
constexpr int kRankRetries = 2;
constexpr float kRankStagger = 0.3F;
constexpr int kDailyRewardGoal = 100;

std::string getLeaderboardKey(int theme) {
    return fmt::format("s{}", theme);
}

// Turns a count into a percentage capped at 100: 250 of 1000 gives 25, and 1200 of 1000 gives 100.
// Without the casts, integer division would give 0 for a count below the goal.
void reportCount(int count, int goal, const std::string& key) {
    const float share = std::min(static_cast<float>(count) / static_cast<float>(goal), 1.0F);
    XQGameService::getInstance()->saveAchievement(share * 100, key);
}

// Each goal is an achievement, whose key is the letter and the goal.
void reportGoals(char letter, int count, std::initializer_list<int> goals) {
    for (int goal : goals) reportCount(count, goal, fmt::format("{}{}", letter, goal));
}

}  // namespace

void AppData::startGameService() {
    updateAllGameService();
    const auto loadRanksOnceSignedIn = [this](float) {
        if (!XQGameService::getInstance()->getIsConnected()) return;
        // The poll stops before the ranks are loaded, or each later tick would load them again and
        // add another set of retries. The retries ask only for ranks that are still 0.
        XQScheduler::getInstance()->unschedule(kSignInTimer);
        loadAllThemeRank();
        XQScheduler::getInstance()->scheduleCount([this](unsigned) { loadAllThemeRank(); },
                                                  kRankRetryInterval, kRankRetries);
    };
    XQScheduler::getInstance()->scheduleInterval(loadRanksOnceSignedIn, kSignInPollInterval, kSignInTimer);
}

void AppData::updateAllGameService() {
    updatePlayingLeaderboard();
    updatePlayingAchievement();
    updateInventoryAchievement();
}

// GS_BestScore holds the score last handed to the service, so an unchanged theme is not sent
// again. Its best still counts in the total: bests of 300 and 500, reported before as 300 and 400,
// send 500 for the second theme and 800 for "ts".
void AppData::updatePlayingLeaderboard() {
    std::int64_t total = 0;
    bool isChanged = false;
    for (const auto& theme : themeDataVec) {
        const int best = theme->getBestScore();
        total += best;
        if (theme->getGS_BestScore() == best) continue;
        theme->setGS_BestScore(best);
        XQGameService::getInstance()->saveScore(best, getLeaderboardKey(theme->getThemeIndex()));
        isChanged = true;
    }
    // Five scores from a tampered save can exceed the service's 32 bits.
    total = std::min<std::int64_t>(total, std::numeric_limits<int>::max());
    if (isChanged) XQGameService::getInstance()->saveScore(static_cast<int>(total), "ts");
}

void AppData::updatePlayingAchievement() {
    for (int theme = kTrainingTheme + 1; theme < kThemeCount; ++theme) {
        // The enabled level is one past the days won: level 41 gives 40, while level 1 gives 0 and
        // is skipped.
        const int daysWon = themeDataVec[theme]->getEnableLevel() - 1;  // Of 100, so also the percentage.
        if (daysWon <= 0) continue;
        XQGameService::getInstance()->saveAchievement(static_cast<float>(daysWon),
                                                      fmt::format("ct{}", theme));
    }
    // A count of 300 gives 100 percent for h100, 60 for h500, 30 for h1000 and 3 for h10000.
    reportGoals('h', settingData->getCountHitHeadshot(), {100, 500, 1000, 10000});
    reportGoals('w', settingData->getCountHitWeakpoint(), {50, 100, 500, 1000});
    reportGoals('g', settingData->getCountPlayGame(), {50, 100, 500, 1000, 10000});
    reportCount(settingData->getCountDailyRewardOrNoAds(), kDailyRewardGoal, "bm");
}

void AppData::updateInventoryAchievement() {
    const auto weapons = static_cast<int>(inventoryData->getWeaponDataVec().size());
    // Everyone owns the first weapon, so it has no achievement.
    for (int number = 2; number <= weapons; ++number) {
        // With a goal of 1, a weapon reports either 0 or 100 percent.
        reportCount(inventoryData->getIsUnlockWeapon(number) ? 1 : 0, 1, fmt::format("uw{}", number));
    }
}

void AppData::loadAllThemeRank() {
    for (const auto& theme : themeDataVec) {
        if (theme->getIsUnlock() && theme->getRank() == 0) updateThemeRankInTurn(theme->getThemeIndex());
    }
}

// Asks again for ranks already held, which loadAllThemeRank leaves alone.
void AppData::updateAllThemeRank() {
    for (int theme = 0; theme < kThemeCount; ++theme) updateThemeRankInTurn(theme);
}

void AppData::updateThemeRankInTurn(int theme) {
    if (theme == kTrainingTheme) {
        updateThemeRank(theme);
    } else {
        // The wait grows with the theme's number, so the requests do not go out together: theme 2
        // waits 0.6 seconds and theme 3 waits 0.9.
        XQScheduler::getInstance()->scheduleOnce([this, theme] { updateThemeRank(theme); },
                                                 theme * kRankStagger);
    }
}

void AppData::updateThemeRank(int theme) {
    const ThemeData& record = *themeDataVec[theme];
    // The training theme needs a best score above 0; any other needs a day won, which means an
    // enabled level of 2 or more.
    const bool hasScore = theme == kTrainingTheme ? record.getBestScore() > 0 : record.getEnableLevel() > 1;
    if (!hasScore || !XQGameService::getInstance()->getIsConnected()) return;

    // The theme is looked up again when the answer comes, so the callback does not depend on the
    // reference held in this call. A rank of 0 or less leaves the old one in place.
    const auto applyLoadedRank = [this, theme](int rank) {
        if (rank > 0) themeDataVec[theme]->setRank(rank);
    };
    XQGameService::getInstance()->loadRank(applyLoadedRank, getLeaderboardKey(theme));
}
