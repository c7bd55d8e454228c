#include "whole/Storm.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "support/GameTest.h"

namespace {

// For a long run: SPEARFALL_STORM_MINUTES=75 scripts/test -R Storm
int readSetting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? engine::parseInt(text) : fallback;
}

class StormTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static void loadLateGame() {
        for (int theme = 1; theme < kThemeCount; ++theme) {
            ThemeData& record = *data().getThemeDataVec()[theme];
            record.setIsUnlock(true);
            record.setEnableLevel(kEndingLevel - engine::randomBelow(45));
            record.setBestScore((record.getEnableLevel() - 1) * 1000);
        }
        data().getInventoryData()->setIvory(60'000);
        for (kWeaponData& weapon : data().getInventoryData()->getWeaponDataVec())
            weapon.isUnlock |= engine::randomBelow(2);
        data().saveAllThemeData();
        data().saveInventoryData();
        data().loadInventoryData();
    }

    // Random taps seldom get far along a strip, so most gusts of a late game begin at some day.
    static void jumpIntoARound() {
        const int theme = engine::randomBelow(kThemeCount);
        const int last = theme == kTrainingTheme
                             ? 4
                             : std::min(data().getThemeDataVec()[theme]->getEnableLevel(), kLastLevel);
        const int day = 1 + engine::randomBelow(last);
        showRound(theme, day, 1 + engine::randomBelow(27));
    }
};

}  // namespace

// Odd seeds start as a new player, even ones late in the game.
TEST_P(StormTest, NothingBreaksAndNothingStaysLocked) {
    const int seed = readSetting("SPEARFALL_STORM_SEED", 0) + GetParam();
    const bool isLateGame = seed % 2 == 0;
    engine::seedRandom(seed);
    if (isLateGame) loadLateGame();

    Storm storm(java, seed);
    for (int minute = 0; minute < readSetting("SPEARFALL_STORM_MINUTES", 10); ++minute) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", minute " << minute);
        if (isLateGame && minute % 3 > 0) jumpIntoARound();
        storm.rage(60);
        ASSERT_TRUE(storm.findWayToTitle()) << "stuck in " << scenes().getCurrentSceneKey();
        ASSERT_THAT(log.getErrors(), testing::IsEmpty());
    }

    EXPECT_GT(data().getSettingData()->getCountPlayGame(), 0) << "the storm never finished a round";

    const std::size_t alerts = java.alerts.size();
    data().loadSettingData();
    data().loadAllThemeData();
    data().loadInventoryData();
    runFor(2);
    EXPECT_EQ(java.alerts.size(), alerts) << "the saved records read as damaged";
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::Range(1, 9));
