/*
 * Rebuilds the local records from the scores and achievement percentages that the online game
 * service holds. start asks for one score per theme, and the answer that completes the set runs
 * listenerGameProgressFinish. That restores scores, days, counters and weapons in this order,
 * because later steps read what earlier ones wrote, and then saves everything. The overlay goes
 * away through close, either after the work or when patience runs out.
 */
#include "menus/ProgressRestore.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "data/AppData.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/service/XQGameService.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr char kCloseKey[] = "ProgressRestore::close";
constexpr float kPatienceSeconds = 15;
constexpr int kScorePerDay = 1000;  // Less one for each retry.
constexpr int kFirstHuntingTheme = 1;

// From 0 to 100, whatever the service said: a day out of range would read as a damaged record.
std::optional<float> findPercentage(const std::string& key) {
    const auto& achievements = XQGameService::getInstance()->getAchievementMp();
    const auto found = achievements.find(key);
    // NaN has to be turned away here, because std::clamp would let it through and rounding it
    // gives no defined number.
    if (found == achievements.end() || std::isnan(found->second)) return std::nullopt;
    return std::clamp(found->second, 0.0F, 100.0F);
}

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

ThemeData& getTheme(int theme) {
    return *getData().getThemeDataVec()[theme];
}

void restoreScore(int theme, int score) {
    ThemeData& record = getTheme(theme);
    // A local best that is equal or higher stays, together with its retry count.
    if (score <= record.getBestScore()) return;
    // The retries are read back from what the score lacks to a full thousand: 2997 leaves 997, so
    // 3 retries. For 3000 the inner result is 1000, which the outer remainder turns into 0. The
    // training theme is left out of this.
    if (theme != kTrainingTheme) record.setRetryCount((kScorePerDay - score % kScorePerDay) % kScorePerDay);
    record.setLastScore(score);
    record.setBestScore(score);
}

void restoreDays(InventoryData& inventory) {
    for (int theme = kFirstHuntingTheme; theme < kThemeCount; ++theme) {
        if (const float daysWon = findPercentage(fmt::format("ct{}", theme)).value_or(0); daysWon > 0) {
            getTheme(theme).setIsUnlock(true);
            // One percent stands for one day, so 37 percent opens day 38. At 0, or with no answer,
            // the theme keeps its local state.
            getTheme(theme).setEnableLevel(nearest(daysWon) + 1);
        }
        // The themes are visited in rising order, so the costume of the highest one with a day won
        // is the one that stays selected.
        if (getTheme(theme).getEnableLevel() > 1) inventory.setSelectedCostume(theme);
    }
}

void restoreCounters(SettingData& settings) {
    // The factor turns a percentage back into a count: 42.5 percent becomes 4250 here and 425 in
    // the line for w1000. A key without an answer leaves the local count as it is.
    if (const auto percent = findPercentage("h10000")) settings.setCountHitHeadshot(nearest(*percent * 100));
    if (const auto percent = findPercentage("w1000")) settings.setCountHitWeakpoint(nearest(*percent * 10));
    if (const auto percent = findPercentage("g10000")) settings.setCountPlayGame(nearest(*percent * 100));
    if (const auto percent = findPercentage("bm")) settings.setCountDailyRewardOrNoAds(nearest(*percent));

    const ThemeData& first = getTheme(kFirstHuntingTheme);
    const int daysWon = first.getEnableLevel() - 1;
    // With 30 days won and 5 retries, fewer than 35 games played cannot be right, so the counters
    // are estimated instead. This needs the days and retries to be restored already.
    const bool areCountsTooLow = XQGameService::getInstance()->getAchievementMp().empty() ||
                                 settings.getCountPlayGame() < daysWon + first.getRetryCount();
    if (daysWon > 0 && areCountsTooLow) getData().getProgress().estimateCounters();
}

// Returns whether the service knew of any.
bool restoreWeapons(InventoryData& inventory) {
    bool isAnyRestored = false;
    const auto weapons = static_cast<int>(inventory.getWeaponDataVec().size());
    // The first weapon is not asked about; the numbers start at 2.
    for (int number = 2; number <= weapons; ++number) {
        // Anything below 50 percent rounds to 0 and counts as not unlocked.
        if (nearest(findPercentage(fmt::format("uw{}", number)).value_or(0) / 100) == 0) continue;
        inventory.setIsUnlockWeapon(number, true);
        isAnyRestored = true;
    }
    return isAnyRestored;
}

// What the restored days would have earned.
int estimateIvory(const InventoryData& inventory) {
    int total = inventory.getRewardIvoryFromPlay(kTrainingTheme, 1, getTheme(kTrainingTheme).getBestScore());
    for (int theme = kFirstHuntingTheme; theme < kThemeCount; ++theme) {
        if (getTheme(theme).getBestScore() <= 0) continue;
        // The furthest open day is not yet won and earns nothing: with day 38 open, days 1 to 37
        // are paid.
        for (int day = 1; day < getTheme(theme).getEnableLevel(); ++day) {
            total += inventory.getRewardIvoryFromPlay(theme, day, 0);
        }
    }
    return total;
}

}  // namespace

void ProgressRestore::start() {
    isOpen = true;
    XQSceneDirector::getFinalInstance()->showProcessing();
    // The callbacks hold this reference, so the object outlives its caller for as long as a score
    // or the timeout may still come.
    const engine::Retained<ProgressRestore> self = this;
    XQScheduler::getInstance()->scheduleOnce([self] { self->close(); }, kPatienceSeconds, kCloseKey);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        XQGameService::getInstance()->loadScore(
            [self, theme](int score) { self->applyRestoredScore(theme, score); }, fmt::format("s{}", theme));
    }
}

void ProgressRestore::close() {
    // The exchange lets only the first call hide the overlay, so a timeout that fires after a
    // finished restore does nothing.
    if (std::exchange(isOpen, false)) XQSceneDirector::getFinalInstance()->hideProcessing();
}

void ProgressRestore::applyRestoredScore(int theme, int score) {
    scores[theme] = score;
    // The count comes first in the test, so it goes on after a close, but a set completed too late
    // changes no record.
    if (++countScoreLoaded == kThemeCount && isOpen) listenerGameProgressFinish();
}

void ProgressRestore::listenerGameProgressFinish() {
    AppData& data = getData();
    InventoryData& inventory = *data.getInventoryData();
    for (int theme = 0; theme < kThemeCount; ++theme) restoreScore(theme, scores[theme]);
    restoreDays(inventory);
    restoreCounters(*data.getSettingData());

    const bool hasBoughtWeapons = restoreWeapons(inventory);
    // Any trace of ivory, spent or held, rules out the estimate, which would otherwise pay for the
    // same days twice.
    const bool hasHadIvory = hasBoughtWeapons || inventory.getIvory() != 0 || inventory.getSyncedIvory() != 0;
    if (data.getSettingData()->getCountPlayGame() > 0 && !hasHadIvory) {
        if (const int ivory = estimateIvory(inventory); ivory > 0)
            inventory.setRewardIvoryFromPreviousPlay(ivory);
    }

    data.saveSettingData();
    data.saveAllThemeData();
    data.saveInventoryData();
    data.updateAllGameService();
    XQScheduler::getInstance()->scheduleOnce([] { getData().updateAllThemeRank(); }, 1);
    XQAudio::getInstance()->playFX("item_buy.wav");
    XQScheduler::getInstance()->scheduleOnce([self = engine::Retained(this)] { self->close(); }, 0.1F,
                                             kCloseKey);
}
