// What a finished round does to the player's progress.
#include "data/AppData.h"

#include <algorithm>

#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

namespace {

constexpr int kScorePerDay = 1000;
constexpr float kRankRefreshDelay = 1;

}  // namespace

void AppData::updateUserGameData() {
    // Scoring comes first, because the save below writes what it changes in the theme and the
    // inventory. The result tells whether a new best score was set.
    const bool isImproved = currentTheme == kTrainingTheme ? scoreTrainingRound() : scoreHuntingRound();
    getSettingData()->addCountPlayGame(1);
    saveRoundRecords();  // Now, as the program may end before the result is shown.
    // A theme whose rank is still 0 is asked for again even after a round that improved nothing.
    if (isImproved || getCurrentThemeData()->getRank() == 0) {
        XQScheduler::getInstance()->scheduleOnce([this] { updateThemeRank(currentTheme); },
                                                 kRankRefreshDelay);
    }
}

void AppData::saveRoundRecords() {
    saveCurrentThemeData();
    saveSettingData();
    // The inventory is written here only while its ivory is not marked as synced.
    if (!getInventoryData()->getIsSyncedIvory()) saveInventoryData();
}

void AppData::saveUserGameData() {
    saveRoundRecords();
    updatePlayingLeaderboard();
    updatePlayingAchievement();
}

bool AppData::scoreTrainingRound() {
    ThemeData& theme = *getCurrentThemeData();
    // Negative damage counts as a score of 0.
    const int score = std::max(playedDamage, 0);
    theme.setRetryCount(theme.getRetryCount() + 1);
    theme.setDropCount(theme.getDropCount() + 1);
    theme.setLastScore(score);
    getInventoryData()->applyRewardIvoryFromPlay(currentTheme, currentLevel, score);
    XQContainerUtils::slideVector(campNumberVec, 1);

    // An equal score is no improvement, so here the best score only ever rises.
    if (score <= theme.getBestScore()) return false;
    theme.setBestScore(score);
    return true;
}

bool AppData::scoreHuntingRound() {
    ThemeData& theme = *getCurrentThemeData();
    // Taken before a win moves the enabled level on. Only the newest open day can change the
    // scores: a lost replay of an older day adds to the drop count alone, and a won one only pays
    // replay ivory.
    const bool isNewestDay = theme.getEnableLevel() == currentLevel;
    if (!isPlayedGameSuccess) {
        if (isNewestDay) theme.setRetryCount(theme.getRetryCount() + 1);
        theme.setDropCount(theme.getDropCount() + 1);
        return false;
    }
    if (!isNewestDay) {
        getInventoryData()->applyRewardIvoryFromReplay();
        return false;
    }
    // Every retry so far costs a point, so the best score follows this one even when that lowers it.
    const int score = std::max(currentLevel * kScorePerDay - theme.getRetryCount(), 0);
    // A win on day 5 after 12 retries scores 5 * 1000 - 12 = 4988 and opens day 6. The retry count
    // is not reset here, so winning day 6 at the first try gives 5988.
    theme.setEnableLevel(currentLevel + 1);
    theme.setLastScore(score);
    theme.setBestScore(score);
    getInventoryData()->applyRewardIvoryFromPlay(currentTheme, currentLevel, score);
    return true;
}
