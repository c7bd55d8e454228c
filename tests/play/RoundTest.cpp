// Whole rounds of the first hunt, played through touches.
#include "engine/core/Random.h"
#include "play/PlayTest.h"

namespace {

using testing::IsEmpty;

class RoundTest : public PlayTest {
protected:
    // Holds for the first loss of a new game only: the next day stays closed, and both counts
    // stand at exactly one.
    static void expectLossRecorded() {
        EXPECT_FALSE(data().getIsPlayedGameSuccess());
        EXPECT_EQ(data().getCurrentThemeData()->getEnableLevel(), 1);
        EXPECT_EQ(data().getCurrentThemeData()->getRetryCount(), 1);
        EXPECT_EQ(data().getSettingData()->getCountPlayGame(), 1);
    }
};

class WeaponRoundTest : public RoundTest, public testing::WithParamInterface<const char*> {};

TEST_P(WeaponRoundTest, WinsTheFirstDay) {
    // Read before the day is shown, because the win pays its 100 on top of whatever the game
    // started with.
    const int ivory = data().getInventoryData()->getIvory();
    showDay({.weapon = GetParam()});
    ASSERT_TRUE(TestPlayer().playRound());

    EXPECT_TRUE(data().getIsPlayedGameSuccess());
    EXPECT_GE(data().getPlayedDamage(), map().getCounters().getTotalGauge());
    EXPECT_EQ(data().getCurrentThemeData()->getEnableLevel(), 2);
    EXPECT_EQ(data().getInventoryData()->getIvory(), ivory + 100);
    EXPECT_THAT(hunter().getCurrentLabel(), testing::StartsWith("success"));
    EXPECT_TRUE(runUntil([] { return game().getIsGameCompleted(); }, 2.6F));
    EXPECT_THAT(getErrors(), IsEmpty());
}

// The weapon's ID serves as the test's name, which works because it has only letters and digits.
INSTANTIATE_TEST_SUITE_P(Families, WeaponRoundTest,
                         testing::Values("A1", "B1", "C2", "D3", "E1", "F2", "G3", "H3", "I2"),
                         [](const auto& run) { return run.param; });

TEST_F(RoundTest, EveryWeaponWoundsAndHasAllItsRecordsAndPictures) {
    for (const kWeaponData& weapon : data().getInventoryData()->getWeaponDataVec()) {
        // The gauge of 9000 keeps the animal alive through all three throws, so each weapon gets
        // to hit, to strike another part and to fall short.
        startStillDay({.weapon = weapon.weaponID, .rules = {"ruleGauge9000", "ruleSpear5"}});
        throwAt("HeadA1");
        throwAt("Horn");
        throwShort();
        EXPECT_GT(map().getPlayedDamage(), 0) << weapon.weaponID;
    }
    // Looked at once after the loop, so a record or picture missing for any of the weapons shows
    // up here.
    EXPECT_THAT(getErrors(), IsEmpty());
}

TEST_F(RoundTest, IsLostWhenTheHunterIsStruck) {
    showDay({.rules = {"ruleGauge100"}});
    // Nothing is thrown, so the animal comes on until it strikes.
    ASSERT_TRUE(runUntilFinished(120));
    EXPECT_TRUE(hunter().getIsDeath());
    expectLossRecorded();
}

TEST_F(RoundTest, IsLostWhenTheTimeRunsOut) {
    showDay({.rules = {"ruleGauge100", "ruleTimer3"}});
    // The condition also acts: it closes whatever card is up, as the clock doesn't run before the
    // round has started.
    ASSERT_TRUE(runUntil(
        [] {
            if (scenes().getTopPopup()) pressBackKey();
            return map().getIsGameStarted();
        },
        5));
    // The animal must not decide for itself here, or it could strike the hunter before the time is
    // up.
    animal().setIsAutoBrain(false);
    runFor(1.9F);
    // After 1.9 seconds the clock still shows 3, and after 3.9 it shows 1, which leaves less than
    // a second or so to the end.
    EXPECT_EQ(map().getCounters().getPlayedTime(), 3);
    runFor(2);
    EXPECT_EQ(map().getCounters().getPlayedTime(), 1);

    ASSERT_TRUE(runUntilFinished(1));
    EXPECT_TRUE(hunter().getIsRenounce());
    expectLossRecorded();
}

TEST_F(RoundTest, IsLostWhenTheThrowsRunOut) {
    startStillDay({.weapon = "A3", .rules = {"ruleGauge9000", "ruleSpear2"}});
    ASSERT_TRUE(TestPlayer().playRound(10));
    EXPECT_EQ(map().getPlayedWeaponCount(), 0);
    EXPECT_EQ(hunter().getLiveChainShootVec().size(), 2U);
    // Both throws were used and did damage, but the gauge of 9000 is far from empty, so the hunter
    // gives up instead of winning.
    EXPECT_TRUE(hunter().getIsRenounce());
    EXPECT_GT(data().getPlayedDamage(), 0);
    expectLossRecorded();
}

TEST_F(RoundTest, TheLastWeaponCanStillWinIt) {
    // One throw is all there is, and the gauge of 10 is small enough for it. Running out of
    // weapons must not be judged as a loss before that throw has landed.
    startStillDay({.rules = {"ruleGauge10", "ruleSpear1"}});
    ASSERT_TRUE(TestPlayer().playRound(15));
    EXPECT_TRUE(map().getIsCompletedLevel());
}

TEST_F(RoundTest, TheSameSeedsPlayTheSameRound) {
    const auto play = [] {
        // Two seeds are needed: one for the game's own chance, one for the player's aim and
        // hesitation. Both are set again in each run, so the second run can't go on from the first
        // one's state.
        engine::seedRandom(5);
        showDay({.number = 9, .weapon = "G2"});
        TestPlayer({.seed = 3, .aimError = 3, .hesitation = 0.3F}).playRound();
        return std::tuple(map().getPlayedDamage(), hunter().getPosition(), animal().getPosition());
    };
    play();  // The first round of a process shows the rules card.
    EXPECT_EQ(play(), play());
}

TEST_F(RoundTest, LeavingFreesTheRoundAlsoOneThatWasNeverShown) {
    showDay({.weapon = "H2"});
    TestPlayer().playRound(4);
    // This hold keeps the map alive after its scene is gone. A count of 1 at the end is then the
    // test's own, and a higher one means that something still holds the round.
    const engine::Retained<MapLayer> played = findMap();
    scenes().changeScene(SceneKey::game);
    // No tick runs between the two changes of scene, so this map is replaced before it was ever on
    // the screen.
    const engine::Retained<MapLayer> neverShown = findMap();
    showScene(SceneKey::game);
    runTicks(1);
    EXPECT_EQ(played->getReferenceCount(), 1);
    EXPECT_EQ(neverShown->getReferenceCount(), 1);
}

}  // namespace
