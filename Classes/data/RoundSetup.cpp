// What a finished round does to the player's progress.
#include "data/RoundSetup.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Progress.h"
#include "data/StoredProgress.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

namespace {

constexpr int kScorePerDay = 1000;

}  // namespace

RoundSetup::RoundSetup() : campNumberVec{4, 3, 2, 1} {
    XQContainerUtils::mixVector(campNumberVec);
}

// The order of the camps is left as it is.
void RoundSetup::resetSelection() {
    currentTheme = kTrainingTheme;
    currentLevel = 1;
}

void RoundSetup::startWithFirstCamp() {
    // Slides by the index at which camp 1 stands, which brings it to the front, where getMapFile
    // looks.
    XQContainerUtils::slideVector(campNumberVec, XQContainerUtils::getFindIndex(campNumberVec, 1));
}

std::string RoundSetup::getMapFile() const {
    // Day 7 of theme 2 gives "m2_007.xml"; camp 3 gives "assemble_animalT0Camp3.xml".
    return currentTheme > kTrainingTheme ? fmt::format("m{}_{:03}.xml", currentTheme, currentLevel)
                                         : fmt::format("assemble_animalT0Camp{}.xml", campNumberVec.front());
}

bool RoundSetup::scoreRound(const RoundOutcome& played, StoredProgress& progress) {
    // Must come first, as both scoring methods read the member and not the argument.
    outcome = played;
    const bool isImproved =
        currentTheme == kTrainingTheme ? scoreTrainingRound(progress) : scoreHuntingRound(progress);
    progress.getSettingData()->addCountPlayGame(1);
    return isImproved;
}

bool RoundSetup::scoreTrainingRound(StoredProgress& progress) {
    ThemeData& theme = *progress.getThemeDataVec()[currentTheme];
    // Negative damage counts as 0, so the ivory paid for it cannot be negative.
    const int score = std::max(outcome.damage, 0);
    theme.setRetryCount(theme.getRetryCount() + 1);
    theme.setDropCount(theme.getDropCount() + 1);
    theme.setLastScore(score);
    // Training pays by damage, in whole tens: 257 gives 25 ivory.
    progress.getInventoryData()->applyRewardIvoryFromPlay(currentTheme, currentLevel, score);
    // Stands before the early return so that the camp changes whether or not the score improved.
    XQContainerUtils::slideVector(campNumberVec, 1);

    if (score <= theme.getBestScore()) return false;
    theme.setBestScore(score);
    return true;
}

bool RoundSetup::scoreHuntingRound(StoredProgress& progress) {
    ThemeData& theme = *progress.getThemeDataVec()[currentTheme];
    // Only the newest open day can move the theme on. Losing an older day leaves the retries
    // alone, and winning it pays just the replay reward.
    const bool isNewestDay = theme.getEnableLevel() == currentLevel;
    if (!outcome.isWon) {
        if (isNewestDay) theme.setRetryCount(theme.getRetryCount() + 1);
        theme.setDropCount(theme.getDropCount() + 1);
        return false;
    }
    if (!isNewestDay) {
        progress.getInventoryData()->applyRewardIvoryFromReplay();
        return false;
    }
    // Every retry so far costs a point, so the best score follows this one even when that lowers it.
    const int score = std::max(currentLevel * kScorePerDay - theme.getRetryCount(), 0);
    // Closes this day as the newest, so winning it again counts as a replay. After day 100 this
    // becomes kEndingLevel.
    theme.setEnableLevel(currentLevel + 1);
    theme.setLastScore(score);
    // Day 4 won with 3 retries scores 4 * 1000 - 3 = 3997. The retries are not reset, so they
    // weigh on later days too.
    theme.setBestScore(score);
    progress.getInventoryData()->applyRewardIvoryFromPlay(currentTheme, currentLevel, score);
    return true;
}
