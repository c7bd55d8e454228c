/*
 * Plays the theme carousel with simulated touches and reads back where the strip rests, which
 * theme is selected, which pictures show and which scene follows. Most tests set the player's
 * progress first and then call arrive, which opens the screen for a returning player. holdDrag and
 * lift split a drag in two, so that a test can look at the strip while the finger is still down.
 * Progress lives in the shared game data, and two tests load it again to see that it was stored.
 */
#include "engine/input/Input.h"
#include "menus/ThemeLayer.h"
#include "popups/PopupReward.h"
#include "popups/PopupThemeUnlock.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"

using testing::Contains;

namespace {

// Points to touch on the screen, not positions in the strip: whichever card has come to rest there
// is hit. They lie 194 and 196 apart.
constexpr engine::Vec2 kLeftCard{90, 160};
constexpr engine::Vec2 kMiddleCard{284, 160};
constexpr engine::Vec2 kRightCard{480, 160};

class CarouselTest : public GameTest {
protected:
    // A player who has been here before, and has no reward waiting.
    static void arrive(int selectedTheme) {
        // True means that the swipe has been shown already; the first visit below leaves it so.
        data().getSettingData()->setIsThemeGuiding(true);
        data().getSettingData()->resetRewardDaily();
        // Passing through the settings makes the next line a real change of scene, even for a test
        // that calls this again from the theme screen.
        showScene(SceneKey::setting);
        data().setCurrentTheme(selectedTheme);
        showScene(SceneKey::theme);
    }

    static ThemeLayer& carousel() {
        // The cast to a reference throws if another screen is current, so call this only while the
        // carousel is shown.
        return dynamic_cast<ThemeLayer&>(*scenes().getCurrentScene()->getMainLayer());
    }

    static ThemeData& theme(int index) { return *data().getThemeDataVec()[index]; }
    // The cards share one parent, which moves as the strip. With the training theme at rest its x
    // is that of the middle card.
    static float getStripX() { return carousel().getTheme(0)->getParent()->getPosition().x; }

    static void holdDrag(float travel) {
        engine::input().beginTouch(0, kMiddleCard);
        engine::input().moveTouch(0, kMiddleCard + engine::Vec2(travel, 0));
        // The finger rests for a second, so that the later lift is no fling.
        runFor(1);
    }

    static void lift() {
        // Let go where the drag began, not where it ended: only the way in between tells this from
        // a tap.
        engine::input().endTouch(0, kMiddleCard);
        runFor(1);
    }
};

}  // namespace

TEST_F(CarouselTest, TheFirstVisitShowsTheSwipeBeforeAnyInformationRewardOrInput) {
    data().setCurrentTheme(3);
    showScene(SceneKey::theme);
    // Reads the settings again from storage, so the flag must have been saved and not just set.
    data().loadSettingData();
    EXPECT_TRUE(data().getSettingData()->getIsThemeGuiding());
    EXPECT_EQ(carousel().getSelected(), kTrainingTheme);

    // Neither the tap nor the back key may cut the swipe short: the strip still has to travel its
    // 100 to the left.
    tap(kRightCard);
    pressBackKey();
    ASSERT_TRUE(runUntil([] { return getStripX() == kMiddleCard.x - 100; }, 2));
    EXPECT_NE(findPicture("gameGuide_hand.png"), nullptr);
    EXPECT_EQ(findPicture("theme_titleTraining.png"), nullptr);

    runFor(1.5F);
    EXPECT_EQ(findPicture("gameGuide_hand.png"), nullptr);
    EXPECT_NE(findPicture("theme_titleTraining.png"), nullptr);
    runFor(1);
    EXPECT_NE(dynamic_cast<PopupReward*>(scenes().getTopPopup()), nullptr);
}

// The stored camp order may hold any number. Outside the camps both screens show the fourth camp's
// animal, where they show it for camp 4.
TEST_F(CarouselTest, ACampOutsideOneToFourShowsTheFourthOnTheCardAndInTheGuide) {
    const auto findCampAnimal = [] { return findPicture("game_animalT0BodyA1Camp4.png"); };
    std::vector<engine::Vec2> onCard;
    std::vector<engine::Vec2> inGuide;
    // The first order is the valid camp 4, whose positions are the measure for the rest: 0 and 9
    // are out of range, and the last order is empty.
    for (const std::vector<int>& order : {std::vector{4, 1}, {0}, {9, 1}, {}}) {
        data().getCampNumberVec() = order;
        arrive(kTrainingTheme);
        ASSERT_NE(findCampAnimal(), nullptr);
        onCard.push_back(getMiddleOf(*findCampAnimal()));

        data().setTutorialNextScene(SceneKey::setting);
        showScene(SceneKey::tutorial);
        ASSERT_NE(findCampAnimal(), nullptr);
        inGuide.push_back(getMiddleOf(*findCampAnimal()));
    }
    EXPECT_THAT(onCard, testing::Each(onCard.front()));
    EXPECT_THAT(inGuide, testing::Each(inGuide.front()));
}

TEST_F(CarouselTest, DragsAndFlingsRestOnlyOnThemes) {
    arrive(kTrainingTheme);
    holdDrag(200);
    // Pulled past its first card, the strip gives way by only a tenth: 20 for a drag of 200.
    EXPECT_NEAR(getStripX(), kMiddleCard.x + 20, 0.1F);
    lift();
    ASSERT_EQ(scenes().getCurrentSceneKey(), SceneKey::theme) << "A drag that comes back is no tap";
    EXPECT_NEAR(getStripX(), kMiddleCard.x, 0.1F);

    // 100 is just over half the way between two cards, enough to move on by one.
    holdDrag(-100);
    lift();
    EXPECT_EQ(carousel().getSelected(), 1);

    // A quick drag without the rest is a fling: 60 carries the strip three themes on, from 1 to 4.
    drag(kMiddleCard, kMiddleCard - engine::Vec2(60, 0), 1);
    runFor(1);
    EXPECT_EQ(carousel().getSelected(), 4);
    sound.effects.clear();
    tap(kRightCard);
    runFor(1);
    EXPECT_THAT(sound.effects, testing::IsEmpty());

    ASSERT_TRUE(tapButton("topUI_btnSetting.png"));
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::setting);
    EXPECT_EQ(data().getCurrentTheme(), 4);
}

TEST_F(CarouselTest, EachCardLeadsWhereThePlayersProgressSays) {
    const struct {
        engine::Vec2 card;
        int bestScore, furthestDay;
        const char* scene;
        int theme, day;
    } cases[] = {
        {kMiddleCard, 0, 1, SceneKey::tutorial, 0, 1}, {kMiddleCard, 40, 1, SceneKey::game, 0, 1},
        {kRightCard, 0, 1, SceneKey::tutorial, 1, 1},  {kRightCard, 0, 17, SceneKey::level, 1, 17},
        {kLeftCard, 0, 17, SceneKey::weapon, 0, 17},
    };
    // The best score belongs to the training theme and the furthest day to theme 1, so each row
    // sets both. A best score of 0 or a furthest day of 1 leads to the tutorial first.
    for (const auto& expected : cases) {
        theme(0).setBestScore(expected.bestScore);
        theme(1).setEnableLevel(expected.furthestDay);
        data().setIsAutoSelectLevel(false);
        arrive(kTrainingTheme);
        tap(expected.card);
        // Pressed once the card is chosen, the back key must not change where it leads.
        pressBackKey();
        runFor(0.9F);
        EXPECT_EQ(scenes().getCurrentSceneKey(), expected.scene);
        EXPECT_EQ(data().getCurrentTheme(), expected.theme) << expected.scene;
        EXPECT_EQ(data().getCurrentLevel(), expected.day) << expected.scene;
        finishSceneChange();
    }
}

TEST_F(CarouselTest, WinningDaySixtyOpensTheNextThemeForGood) {
    // Day 60 is open but not yet won, so the next theme stays locked and a tap on it brings the
    // popup. 61 means that day 60 is won.
    theme(1).setEnableLevel(60);
    arrive(1);
    runFor(1);
    tap(kRightCard);
    runFor(0.5F);
    EXPECT_NE(dynamic_cast<PopupThemeUnlock*>(scenes().getTopPopup()), nullptr);
    EXPECT_EQ(findPicture("theme_titleTheme2.png"), nullptr);

    theme(1).setEnableLevel(61);
    arrive(1);
    runFor(2);
    EXPECT_THAT(sound.effects, Contains("menu_unlock.wav"));
    EXPECT_NE(findPicture("theme_titleTheme2.png"), nullptr);
    // Loaded again, theme 2 must still be open at day 1, while theme 3 stays locked at 0.
    data().loadAllThemeData();
    EXPECT_EQ(theme(2).getEnableLevel(), 1);
    EXPECT_EQ(theme(3).getEnableLevel(), 0);
}

TEST_F(CarouselTest, ProgressAndRankTakeTurnsAndARankShowsOnceItArrives) {
    // With day 8 open, 7 days are done, and 7 is the digit looked for.
    theme(1).setEnableLevel(8);
    arrive(1);
    runFor(1);
    EXPECT_NE(findPicture("common_countA2_7.png"), nullptr);
    EXPECT_EQ(findPicture("theme_iconLank.png"), nullptr);

    // Set while the screen is already open, as when a rank arrives late.
    theme(1).setRank(9);
    runFor(2);
    EXPECT_EQ(findPicture("common_countA2_7.png"), nullptr);
    EXPECT_NE(findPicture("common_countA2_9.png"), nullptr);
}

TEST_F(CarouselTest, APopupThatOpensDuringADragLetsTheStripSettle) {
    // A reward left from the last play brings up a popup while holdDrag keeps the finger down.
    data().getInventoryData()->setRewardIvoryFromPreviousPlay(300);
    arrive(1);
    holdDrag(60);
    lift();
    ASSERT_NE(scenes().getTopPopup(), nullptr);
    pressBackKey();
    runFor(2);
    EXPECT_NEAR(getStripX(), kMiddleCard.x, 0.1F);
}
