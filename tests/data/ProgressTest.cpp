/*
 * Ends rounds of play and checks what they do to a theme's progress, its scores and the ivory,
 * then feeds in progress stored by older versions to see what the upgrade grants. Rounds act on
 * the current theme and level, so both are set before a result is passed on.
 */
#include "engine/io/Preferences.h"
#include "support/DataTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::Le;

namespace {

class ProgressTest : public DataTest {
protected:
    static void finishRound(int themeIndex, int day, bool isWon, int damage = 0) {
        data().setCurrentTheme(themeIndex);
        data().setCurrentLevel(day);
        data().updateUserGameData({.isWon = isWon, .damage = damage});
    }

    // The open day, retries, drops, last score, best score, and ivory.
    static auto getStanding() {
        const ThemeData& t = *data().getCurrentThemeData();
        return std::tuple(t.getEnableLevel(), t.getRetryCount(), t.getDropCount(), t.getLastScore(),
                          t.getBestScore(), inventory().getIvory());
    }

    // The tests call this before anything else, so that the records are there when the game first
    // reads them.
    static void storeOldProgress(const char* version, int openDay) {
        engine::preferences().setString("_upVer", version);
        engine::preferences().setString("ntd1", progressCode({kYes, 4, 4, kNo, openDay}));
    }
};

TEST_F(ProgressTest, TrainingPaysForDamageAndMovesOnToTheNextCamp) {
    data().getCampNumberVec() = {2, 4, 1, 3};
    // Damage pays a tenth in ivory, 1234 giving 123, and the used camp moves to the end of the
    // list.
    finishRound(0, 1, false, 1234);
    EXPECT_THAT(getStanding(), FieldsAre(1, 1, 1, 1234, 1234, 123));
    EXPECT_THAT(data().getCampNumberVec(), ElementsAre(4, 1, 3, 2));
    finishRound(0, 1, true, 800);
    // 800 adds 80 to the 123. The best score keeps the higher 1234, and day 1 stays the open one
    // even after a win.
    EXPECT_THAT(getStanding(), FieldsAre(1, 2, 2, 800, 1234, 203));
}

TEST_F(ProgressTest, OnlyTheNewestDayMovesTheScoreAndTheRetries) {
    theme(2).setEnableLevel(7);
    theme(2).setRetryCount(11);
    theme(2).setBestScore(9000);
    finishRound(2, 7, false);
    finishRound(2, 3, false);
    EXPECT_THAT(getStanding(), FieldsAre(7, 12, 2, 0, 9000, 0));
    finishRound(2, 7, true);
    // The score is 7 * 1000 less the 12 retries, 6988, and it replaces the best of 9000 although
    // it is lower. A newly won day pays 100.
    EXPECT_THAT(getStanding(), FieldsAre(8, 12, 2, 6988, 6988, 100));
    // Day 7 is no longer the newest, so the repeated win pays 10 and moves neither score nor day.
    finishRound(2, 7, true);
    EXPECT_THAT(getStanding(), FieldsAre(8, 12, 2, 6988, 6988, 110));
    EXPECT_EQ(settings().getCountPlayGame(), 4);
}

TEST_F(ProgressTest, AScoreStopsAtZero) {
    // 1 * 1000 - 1500 would be -500, which is held at 0.
    theme(1).setRetryCount(1500);
    finishRound(1, 1, true);
    EXPECT_THAT(getStanding(), FieldsAre(2, 1500, 0, 0, 0, 100));
}

TEST_F(ProgressTest, ARoundWithoutIvoryDoesNotStoreTheInventory) {
    // A lost round without damage earns no ivory, so the theme's record ntd1 is written while
    // nsd1, the inventory's, stays empty.
    finishRound(1, 1, false);
    data().saveUserGameData();
    EXPECT_NE(engine::preferences().getString("ntd1"), "");
    EXPECT_EQ(engine::preferences().getString("nsd1"), "");
}

TEST_F(ProgressTest, TheOldestProgressGetsEstimatedCountersAndIvory) {
    storeOldProgress("1.1.6", 11);
    EXPECT_THAT(settings().getCountPlayGame(), AllOf(Ge(14), Le(23)));
    EXPECT_THAT(settings().getCountHitHeadshot(), AllOf(Ge(10), Le(57)));
    EXPECT_THAT(settings().getCountHitWeakpoint(), AllOf(Ge(15), Le(19)));
    // Day 11 being open means ten days won, at 100 ivory each.
    EXPECT_EQ(inventory().getRewardIvoryFromPreviousPlay(), 1000);
    EXPECT_EQ(engine::preferences().getString("_upVer"), "2.0.0");
}

TEST_F(ProgressTest, LaterVersionsGetOnlyIvoryOrNothing) {
    storeOldProgress("1.1.7", 3);
    EXPECT_EQ(settings().getCountPlayGame(), 0);
    EXPECT_EQ(inventory().getRewardIvoryFromPreviousPlay(), 200);

    inventory().setRewardIvoryFromPreviousPlay(0);
    settings().setUpdateVersion("1.1.8");
    data().updateAppVersion();
    EXPECT_EQ(inventory().getRewardIvoryFromPreviousPlay(), 0);
    EXPECT_EQ(settings().getUpdateVersion(), "2.0.0");
}

}  // namespace
