/*
 * Drives the cards that stand around a round: the rule card that holds its start back and the
 * result card that follows its end. The result tests don't play; they write a finished round into
 * the game's data and call completeGame, then look for pictures and buttons by name. The rule
 * tests go through the real start and count ticks, because the moment of a touch or of a new
 * screen size matters there.
 */
#include "play/GameLayer.h"
#include "play/MapLayer.h"
#include "play/PopupGameResult.h"
#include "play/PopupGameRule.h"
#include "support/FieldQueries.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"
#include "support/TestPlayer.h"

using testing::ElementsAreArray;

namespace {

struct Round {
    int theme = 1;
    int day = 1;
    bool isWon = false;
    int damage = 0;
    // A day above the played one stands for a round replayed on an older day.
    int openDay = 0;  // The day itself when 0.
};

class RoundPopupsTest : public GameTest {
protected:
    // Records the round as if it had been played, over a scene whose own round never starts.
    static void showResult(const Round& round) {
        showRound(1, 1);
        data().setCurrentTheme(round.theme);
        data().setCurrentLevel(round.day);
        // The theme has to be chosen before this, or the open day would be set on the theme that
        // was current until then. The result in turn is written before completeGame brings up the
        // card that shows it.
        data().getCurrentThemeData()->setEnableLevel(round.openDay > 0 ? round.openDay : round.day);
        data().updateUserGameData({.isWon = round.isWon, .damage = round.damage});
        scenes().getRound()->completeGame();
        runFor(1);
    }

    // Also false when no popup is up, since a dynamic_cast of null gives null.
    static bool getIsRuleCardUp() { return dynamic_cast<PopupGameRule*>(scenes().getTopPopup()) != nullptr; }

    // The names come in the order in which the nodes are visited, and the tests compare that order
    // too.
    static std::vector<std::string> listButtons() {
        std::vector<std::string> names;
        visitShownNodes([&](engine::Node& node) {
            if (node.getName().starts_with("btn")) names.push_back(node.getName());
        });
        return names;
    }
};

}  // namespace

TEST_F(RoundPopupsTest, TheRuleCardShowsOneNewRuleAndHoldsTheRoundBack) {
    const std::pair<int, const char*> days[] = {{1, "popup_contentLimitTime.png"},
                                                {2, nullptr},
                                                {7, "popup_contentWeakPoints.png"},
                                                {11, "popup_contentGivenWeapons.png"}};
    for (const auto& [day, card] : days) {
        SCOPED_TRACE(day);
        showScene(SceneKey::setting);
        showRound(1, day);
        runFor(2);
        // Day 2 has no new rule, so its round has to start without any touch.
        if (card) {
            EXPECT_NE(findPicture(card), nullptr);
            // A touch beside the button must neither close the card nor start the round.
            tap({5, 300});
            runFor(1);
            EXPECT_FALSE(findMap()->getIsGameStarted());
            ASSERT_TRUE(tapButton("popup_btnCheck.png"));
            runFor(0.3F);
        }
        EXPECT_TRUE(findMap()->getIsGameStarted());
        TestPlayer().playRound();
    }
}

// A phone turned in the very tick when the card is due, or while it is up: the round that asked for it
// is being replaced, and only the new round's card may start a round.
TEST_F(RoundPopupsTest, ANewScreenSizeAroundTheRuleCardStartsTheNewRoundOnly) {
    showScene(SceneKey::setting);
    showRound(1, 1);
    // Measured on a round of its own, so that the cases can hit the tick in which the card is due
    // without a fixed number.
    const int ticksToCard = countTicksUntil(getIsRuleCardUp, 3);
    ASSERT_GT(ticksToCard, 0);

    // Each day brings a rule that the day before did not have.
    const struct {
        int day;
        int ticksBefore;
        // Each case has a width of its own, so the second one is again a change of size.
        int width;
    } cases[] = {{1, ticksToCard - 1, 1280}, {7, ticksToCard + 40, 1400}};
    // The first case stops one tick before the card and changes the size, so the card is due in
    // the very next tick. The second changes it 40 ticks after the card came up.
    for (const auto& [day, ticksBefore, width] : cases) {
        SCOPED_TRACE(ticksBefore);
        showScene(SceneKey::setting);
        showRound(1, day);
        runTicks(ticksBefore);
        engine::director().changeScreenSize(width, 900);
        runTicks(1);
        int cards = 0;
        // Goes on looking for three seconds after each card is closed, so a late card from the
        // replaced round would be counted as a second one.
        while (runUntil(getIsRuleCardUp, 3)) {
            ++cards;
            runFor(0.5F);  // It takes no touch while it slides in.
            ASSERT_TRUE(tapButton("popup_btnCheck.png"));
            runFor(0.6F);
        }
        EXPECT_EQ(cards, 1);
        EXPECT_TRUE(findMap()->getIsGameStarted());
    }
}

TEST_F(RoundPopupsTest, TheResultOffersTheButtonsOfItsOutcome) {
    // In training the line runs between 50 and 51 points of damage: up to 50 the guide is offered,
    // above it the rank. In the hunt a lost day 1 offers the guide and a lost day 2 the rank. A
    // win has the next day in place of the replay.
    const std::pair<Round, std::vector<std::string>> cases[] = {
        {{.theme = 0, .damage = 50}, {"btnLevel", "btnPlayGuide", "btnWeapon", "btnReplay"}},
        {{.theme = 0, .damage = 51}, {"btnLevel", "btnRank", "btnWeapon", "btnReplay"}},
        {{.day = 1}, {"btnLevel", "btnPlayGuide", "btnWeapon", "btnReplay"}},
        {{.day = 2}, {"btnLevel", "btnRank", "btnWeapon", "btnReplay"}},
        {{.isWon = true}, {"btnLevel", "btnRank", "btnWeapon", "btnNext"}},
    };
    for (const auto& [round, buttons] : cases) {
        showResult(round);
        EXPECT_THAT(listButtons(), ElementsAreArray(buttons));
    }
}

TEST_F(RoundPopupsTest, EachButtonLeadsToItsScene) {
    const struct {
        Round round;
        const char* button;
        const char* scene;
    } cases[] = {
        {{.theme = 0}, "popup_btnLevel.png", SceneKey::theme},
        {{}, "popup_btnLevel.png", SceneKey::level},
        {{}, "popup_btnPlayGuide.png", SceneKey::tutorial},
        {{}, "popup_btnReplay.png", SceneKey::game},
        {{.isWon = true}, "popup_btnNext.png", SceneKey::level},
        {{.isWon = true}, "popup_btnWeapon.png", SceneKey::weapon},
    };
    for (const auto& [round, button, scene] : cases) {
        showResult(round);
        ASSERT_TRUE(tapButton(button));
        // The key alone could be the old scene's, so the replacement has to be seen under way
        // before the key is compared.
        EXPECT_TRUE(runUntil([] { return engine::director().getIsReplacingScene(); }, 1)) << button;
        EXPECT_EQ(scenes().getCurrentSceneKey(), scene) << button;
    }
    EXPECT_TRUE(data().getIsSldeNextLevel());
}

TEST_F(RoundPopupsTest, ARecordAndTheRankTakeTurnsAndATieIsARecord) {
    // The best score equals the damage of the round that follows, which makes the tie.
    data().getThemeDataVec()[kTrainingTheme]->setBestScore(70);
    showResult({.theme = 0, .damage = 70});
    // With no rank set yet, a hyphen stands in its place. Once the rank is 3, the same place has
    // to show a 3 when its turn comes round again.
    EXPECT_TRUE(runUntil([] { return findPicture("popup_scoreCount_hyphen.png") != nullptr; }, 1));
    data().getCurrentThemeData()->setRank(3);
    EXPECT_TRUE(runUntil([] { return findPicture("popup_messageNewBest.png") != nullptr; }, 2));
    EXPECT_NE(findPicture("popup_levelCount_7.png"), nullptr);
    EXPECT_TRUE(runUntil([] { return findPicture("popup_scoreCount_3.png") != nullptr; }, 2));
}

// An older day leaves the total as it was, here nothing.
TEST_F(RoundPopupsTest, AWonDayShowsItsTotalEvenWhenItIsNothing) {
    showResult({.isWon = true, .openDay = 3});
    EXPECT_TRUE(runUntil([] { return findPicture("popup_scoreCount_0.png") != nullptr; }, 2));
}

TEST_F(RoundPopupsTest, OnlyEveryTwentiethWonDayAsksForARating) {
    for (const Round& round : {Round{.day = 20}, {.day = 21, .isWon = true}, {.day = 40, .isWon = true}}) {
        // Checked before each round, so neither the lost day 20 nor the won day 21 can have asked.
        // The one alert at the end belongs to day 40.
        EXPECT_TRUE(java.alerts.empty());
        showResult(round);
        runFor(1);
    }
    EXPECT_EQ(java.alerts.size(), 1U);
}

TEST_F(RoundPopupsTest, TheResultStepsAsideForTheRewardCardAndComesBack) {
    showResult({});
    // Opens the reward card. The back key then closes one card at a time: first the reward, which
    // brings the result back, then the result, which leads to the levels.
    tap({540, 30});
    runFor(1);
    EXPECT_EQ(findPicture("popup_bgA.png"), nullptr);
    EXPECT_NE(findPicture("popup_contentAdsBonus_txt.png"), nullptr);
    pressBackKey();
    runFor(1);
    EXPECT_NE(findPicture("popup_bgA.png"), nullptr);
    pressBackKey();
    runFor(1);
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::level);
}

TEST_F(RoundPopupsTest, AFinishedRoundIsSavedBeforeItsResultShows) {
    showRound(1, 1);
    TestPlayer().waitForStart();
    ASSERT_TRUE(runUntil([] { return findMap()->getIsGameFinished(); }, 120));
    // The round is over but its card is not up yet. Loading the data again at this point replaces
    // what is in memory, so the counts below can only come from what was saved.
    ASSERT_EQ(scenes().getTopPopup(), nullptr);
    data().loadAllThemeData();
    data().loadSettingData();
    EXPECT_EQ(data().getCurrentThemeData()->getRetryCount(), 1);
    EXPECT_EQ(data().getSettingData()->getCountPlayGame(), 1);
}
