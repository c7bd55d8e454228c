/*
 * Sends stored progress to the game service and writes the ranks that come back into the same
 * StoredProgress. progressLoaded reports everything at once, then polls for a connection before it
 * asks for missing ranks. Scores go out only when they differ from the last one sent; achievements
 * have no such memory and are sent again. Batches of rank requests pass through loadRankInTurn,
 * which spaces them, to loadRank, which makes the final checks. The class keeps no progress of its
 * own, so the object passed in must outlive the timers and callbacks that refer to it.
 */
#include "services/GameServiceReport.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

#include "data/Progress.h"
#include "data/StoredProgress.h"
#include "data/ThemeDescriptor.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/service/XQGameService.h"

namespace {

constexpr char kSignInTimer[] = "initUpdateRank";
constexpr float kSignInPollInterval = 1;
constexpr float kRankRetryInterval = 30;
constexpr int kRankRetries = 2;
constexpr float kRankStagger = 0.3F;
constexpr int kDailyRewardGoal = 100;

const char* getLeaderboardKey(int theme) {
    return getThemeDescriptor(theme).leaderboard.localKey;
}

void reportCount(int count, int goal, const std::string& key) {
    // The cap keeps a count past its goal at 100 percent: 750 of 500 would otherwise give 150.
    const float share = std::min(static_cast<float>(count) / static_cast<float>(goal), 1.0F);
    XQGameService::getInstance()->saveAchievement(share * 100, key);
}

// Each goal is an achievement, whose key is the letter and the goal.
void reportGoals(char letter, int count, std::initializer_list<int> goals) {
    for (int goal : goals) reportCount(count, goal, fmt::format("{}{}", letter, goal));
}

}  // namespace

GameServiceReport* GameServiceReport::getInstance() {
    static GameServiceReport instance;
    return &instance;
}

void GameServiceReport::progressLoaded(StoredProgress& progress) {
    reportAll(progress);
    // Runs every second until the service is connected. Stopping the timer comes first, so that
    // the load and its retries are set going just once.
    const auto loadRanksOnceSignedIn = [this, &progress](float) {
        if (!XQGameService::getInstance()->getIsConnected()) return;
        XQScheduler::getInstance()->unschedule(kSignInTimer);
        loadMissingRanks(progress);
        XQScheduler::getInstance()->scheduleCount([this, &progress](unsigned) { loadMissingRanks(progress); },
                                                  kRankRetryInterval, kRankRetries);
    };
    XQScheduler::getInstance()->scheduleInterval(loadRanksOnceSignedIn, kSignInPollInterval, kSignInTimer);
}

void GameServiceReport::reportAll(StoredProgress& progress) {
    reportScores(progress);
    reportPlay(progress);
    reportWeapons(progress);
}

void GameServiceReport::reportScores(StoredProgress& progress) {
    // 64 bits hold the sum of several int scores without overflow, so the cap below sees the true
    // total.
    std::int64_t total = 0;
    bool isChanged = false;
    for (const auto& theme : progress.getThemeDataVec()) {
        const int best = theme->getBestScore();
        total += best;
        // The comparison comes after the addition, so a theme that is not sent still counts in the
        // total. A best that has fallen differs too, and is sent.
        if (theme->getGS_BestScore() == best) continue;
        theme->setGS_BestScore(best);
        XQGameService::getInstance()->saveScore(best, getLeaderboardKey(theme->getThemeIndex()));
        isChanged = true;
    }
    // Five scores from a tampered save can exceed the service's 32 bits.
    total = std::min<std::int64_t>(total, std::numeric_limits<int>::max());
    if (isChanged) XQGameService::getInstance()->saveScore(static_cast<int>(total), "ts");
}

void GameServiceReport::reportPlay(StoredProgress& progress) {
    const auto& themes = progress.getThemeDataVec();
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const auto& clearing = getThemeDescriptor(theme).clearing;
        const int daysWon = themes[theme]->getEnableLevel() - 1;  // Of 100, so also the percentage.
        // A theme whose descriptor has no clearing achievement is passed over, as is one with no
        // day won. Enabled level 26 reports 25 percent.
        if (!clearing || daysWon <= 0) continue;
        XQGameService::getInstance()->saveAchievement(static_cast<float>(daysWon), clearing->localKey);
    }
    const SettingData& settings = *progress.getSettingData();
    // 600 headshots give 100 percent for h100 and h500, 60 for h1000 and 6 for h10000.
    reportGoals('h', settings.getCountHitHeadshot(), {100, 500, 1000, 10000});
    reportGoals('w', settings.getCountHitWeakpoint(), {50, 100, 500, 1000});
    reportGoals('g', settings.getCountPlayGame(), {50, 100, 500, 1000, 10000});
    reportCount(settings.getCountDailyRewardOrNoAds(), kDailyRewardGoal, "bm");
}

void GameServiceReport::reportWeapons(StoredProgress& progress) {
    const InventoryData& inventory = *progress.getInventoryData();
    const auto weapons = static_cast<int>(inventory.getWeaponDataVec().size());
    // Everyone owns the first weapon, so it has no achievement.
    for (int number = 2; number <= weapons; ++number) {
        // Weapon numbers count from 1, so a table of four weapons reports uw2, uw3 and uw4. A
        // locked weapon is reported too, as 0.
        reportCount(inventory.getIsUnlockWeapon(number) ? 1 : 0, 1, fmt::format("uw{}", number));
    }
}

void GameServiceReport::loadMissingRanks(StoredProgress& progress) {
    for (const auto& theme : progress.getThemeDataVec()) {
        // A rank of 0 stands for one not loaded yet. That is why a retry skips the themes already
        // answered.
        if (theme->getIsUnlock() && theme->getRank() == 0) loadRankInTurn(progress, theme->getThemeIndex());
    }
}

// Renews the ranks already held as well; themes without a score drop out in loadRank.
void GameServiceReport::loadAllRanks(StoredProgress& progress) {
    for (int theme = 0; theme < kThemeCount; ++theme) loadRankInTurn(progress, theme);
}

void GameServiceReport::loadRankInTurn(StoredProgress& progress, int theme) {
    if (theme == kTrainingTheme) {
        loadRank(progress, theme);
    } else {
        // Theme 1 is asked for after 0.3 seconds and theme 3 after 0.9, which keeps the requests
        // apart.
        XQScheduler::getInstance()->scheduleOnce([this, &progress, theme] { loadRank(progress, theme); },
                                                 theme * kRankStagger);
    }
}

void GameServiceReport::loadRank(StoredProgress& progress, int theme) {
    const ThemeData& record = *progress.getThemeDataVec()[theme];
    const bool hasScore = theme == kTrainingTheme ? record.getBestScore() > 0 : record.getEnableLevel() > 1;
    // Checked when the request is due, not when it was scheduled, so a connection lost during the
    // wait ends it here.
    if (!hasScore || !XQGameService::getInstance()->getIsConnected()) return;

    // The records are made afresh by a reset, so the rank goes to the theme's record of the moment.
    const auto applyLoadedRank = [&progress, theme](int rank) {
        if (rank > 0) progress.getThemeDataVec()[theme]->setRank(rank);
    };
    XQGameService::getInstance()->loadRank(applyLoadedRank, getLeaderboardKey(theme));
}
