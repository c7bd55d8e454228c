/*
 * Drives the row of day cards with touches and checks which day ends up selected, how the cards
 * are laid out and when the game leaves for another scene. A test sets its starting point through
 * arrive(), which writes the progress before the level scene is shown, and then acts through taps,
 * slow drags and flings. Positions are asked from the live cards by findDay(), so a tap follows a
 * card wherever the row has moved it. Time passes only as the test runs it, which lets a check
 * fall in the middle of a slide or a fade.
 */
#include "engine/input/Input.h"
#include "menus/LevelLayer.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"
#include "ui/ScreenParts.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

class LevelStripTest : public GameTest {
protected:
    // Runs after each test of the fixture, so an error logged on the way fails a test whose own
    // checks all passed.
    void TearDown() override { EXPECT_THAT(log.getErrors(), IsEmpty()); }

    // The progress has to be in place before showScene(), since the scene starts from it. The
    // theme comes first because the furthest day is written to whichever theme is current. Sounds
    // made while arriving are dropped, so that later checks hear only what the test caused.
    void arrive(int day, int furthestDay) {
        data().setCurrentTheme(1);
        data().setCurrentLevel(day);
        data().getCurrentThemeData()->setEnableLevel(furthestDay);
        showScene(SceneKey::level);
        sound.effects.clear();
    }

    // The cast to a reference throws when another scene is showing, so a test that has left the
    // strip stops here instead of reading a wrong layer.
    static LevelLayer& strip() {
        return dynamic_cast<LevelLayer&>(*scenes().getCurrentScene()->getMainLayer());
    }

    // The click area is given in the coordinates of the card's parent, so it is the parent that
    // turns its centre into a point on the screen.
    static engine::Vec2 findDay(int day) {
        const LevelContainer* card = strip().getDay(day);
        return card->getParent()->toWorld(card->getClickArea().centre());
    }

    // The finger rests before it lifts, so that nothing is flung.
    static void dragSlowly(engine::Vec2 from, engine::Vec2 travel) {
        engine::input().beginTouch(0, from);
        engine::input().moveTouch(0, from + travel);
        runFor(0.3F);
        engine::input().endTouch(0, from + travel);
    }

    // Returns as soon as the key matches, without waiting for the change of scene to finish.
    // Expecting false therefore watches the whole span: the scene must not come up at any moment
    // in it.
    static bool reaches(const std::string& key, float seconds) {
        return runUntil([&] { return scenes().getCurrentSceneKey() == key; }, seconds);
    }
};

}  // namespace

TEST_F(LevelStripTest, ADragMovesADayEveryFiftyPointsAndTheRowClosesUpAroundIt) {
    arrive(5, 9);
    // 120 points hold two whole steps of 50, so day 5 becomes day 7 and the remaining 20 points
    // are not enough for a third.
    dragSlowly({400, 200}, {-120, 0});
    ASSERT_EQ(strip().getSelected(), 7);
    EXPECT_NEAR(findDay(7).x, ScreenParts::fromCentre(-8, 0).x, 0.01F);

    // The space between the right edge of the card before and the left edge of this one, which
    // holds because a card's position is its left edge.
    const auto gapBefore = [](int day) {
        const LevelContainer* left = strip().getDay(day - 1);
        return strip().getDay(day)->getPosition().x - left->getPosition().x - left->getCardWidth();
    };
    // Each pair is a day and the space before it. The ordinary space is 20; only the two beside
    // the selected day 7 differ, with 40 before it and 110 after it, ahead of day 8.
    for (const auto& [day, gap] : {std::pair{5, 20}, {6, 20}, {7, 40}, {8, 110}, {9, 20}}) {
        EXPECT_NEAR(gapBefore(day), gap, 0.01F) << day;
    }
    EXPECT_FLOAT_EQ(strip().getDay(5)->getLevelScale(), 0.35F);
    // Eight days to the right of the selected one are shown: 7 + 8 = 15 is visible and 16 is not.
    EXPECT_TRUE(strip().getDay(15)->getIsVisible());
    EXPECT_FALSE(strip().getDay(16)->getIsVisible());
    // The bubble marks the furthest open day, 9, and not the selected one. It hangs two levels
    // below its card.
    EXPECT_EQ(findPicture("level_bubbleMe.png")->getParent()->getParent(), strip().getDay(9));

    // 500 points would be ten days back from 7, which is before the first day, so the selection
    // stops at 1.
    dragSlowly({20, 200}, {500, 0});
    EXPECT_EQ(strip().getSelected(), 1);
}

// "8 9 10 11 12" must not read as "8 9101112": a small number's own gaps are its spacing at its scale.
TEST_F(LevelStripTest, NeighbouringDaysStandFurtherApartThanTheFiguresOfADay) {
    arrive(3, 20);
    const auto widestGapWithin = [](int day) {
        const LevelContainer* card = strip().getDay(day);
        return card->getFontSpacing() * card->getLevelScale();
    };
    // The pairs run from 4 and 5 to 10 and 11, all to the right of the selected day 3, and so take
    // in the step from one figure to two.
    for (int day = 5; day <= 11; ++day) {
        const LevelContainer* left = strip().getDay(day - 1);
        const float between =
            strip().getDay(day)->getPosition().x - left->getPosition().x - left->getCardWidth();
        // The wider spacing of the two cards counts, since either one could make the row run
        // together.
        EXPECT_GE(between, 2 * std::max(widestGapWithin(day - 1), widestGapWithin(day))) << day;
    }
}

TEST_F(LevelStripTest, AFlingCarriesOnForTenDaysAtMostAndATouchStopsIt) {
    arrive(50, 50);
    drag({400, 200}, {300, 200}, 1);
    runFor(1);
    // The finger itself covers 100 points, which is two days, and the fling adds its limit of ten:
    // 62. Only day 50 is open, so the strip may come to rest on a locked day.
    EXPECT_EQ(strip().getSelected(), 50 + 2 + 10);

    drag({400, 200}, {300, 200}, 1);
    runFor(0.2F);
    // The touch lands while the strip is still moving. Had it not stopped, it would have gone on
    // to 62 + 2 + 10 = 74.
    tap({10, 310});
    const int stoppedAt = strip().getSelected();
    runFor(1);
    EXPECT_EQ(strip().getSelected(), stoppedAt);
    EXPECT_LT(stoppedAt, 62 + 2 + 10);
}

TEST_F(LevelStripTest, ATapSelectsASideDayAndStartsTheSelectedOneIfItIsOpen) {
    arrive(3, 3);
    tap(findDay(5));
    runFor(0.6F);
    ASSERT_EQ(strip().getSelected(), 5);
    sound.effects.clear();
    // Day 5 is selected but locked, as only three days are open. The second tap neither starts it
    // nor makes a sound.
    tap(findDay(5));
    EXPECT_FALSE(reaches(SceneKey::game, 2));
    EXPECT_THAT(sound.effects, IsEmpty());

    tap(findDay(2));
    runFor(0.6F);
    tap(findDay(2));
    // From the tap that starts day 2, the back key and a drag must both be ignored. The drag alone
    // would otherwise have moved the selection on to day 4.
    pressBackKey();
    dragSlowly({400, 200}, {-120, 0});
    runFor(1);
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::level);
    EXPECT_EQ(findPicture("level_bubbleMe.png"), nullptr);
    // The scene still showed the strip a second after the drag, so the start is held back for a
    // while and then comes within the next 0.3 s.
    ASSERT_TRUE(reaches(SceneKey::game, 0.3F));
    EXPECT_EQ(data().getCurrentLevel(), 2);
    runFor(1);
    EXPECT_THAT(sound.effects, Contains("game_nextDay.wav"));
    EXPECT_EQ(sound.music, "bgm_gameT1.mp3");
}

TEST_F(LevelStripTest, TheDayLabelGrowsWithTheSquareOfTheCardsScale) {
    arrive(3, 5);
    tap(findDay(5));
    const LevelContainer& card = *strip().getDay(5);
    // Stops in the middle of the growth, because at full size the scale and its square are both 1
    // and the check would prove nothing. At 0.5 the label would be at 0.25.
    ASSERT_TRUE(runUntil([&] { return card.getLevelScale() > 0.5F; }, 1));
    const float scale = card.getLevelScale();
    ASSERT_LT(scale, 1);  // Caught as it grows.

    // Looks only among the card's direct children. A negative x accepts any place; otherwise x
    // must match exactly, which tells apart several pictures of the same file.
    const auto findPart = [&card](std::string_view file, float x) -> const engine::Sprite* {
        for (const engine::Node* child : card.getChildren()) {
            const auto* picture = dynamic_cast<const engine::Sprite*>(child);
            if (picture && picture->getFrame() && picture->getFrame()->getName() == file &&
                (x < 0 || picture->getPosition().x == x))
                return picture;
        }
        return nullptr;
    };
    const engine::Sprite* label = findPart("level_LabelDay.png", -1);
    ASSERT_NE(label, nullptr);
    const engine::Sprite* shadow =
        findPart("common_listShadow.png", label->getPosition().x + label->getContentSize().width / 2);
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(label->getScale(), scale * scale);
    EXPECT_FLOAT_EQ(shadow->getScaleX(), scale * scale * 0.9F);
    EXPECT_FLOAT_EQ(shadow->getScaleY(), scale * scale * 0.6F);
}

TEST_F(LevelStripTest, DayOneTellsTheStoryAndThenStartsByItself) {
    arrive(1, 8);
    tap(findDay(1));
    ASSERT_EQ(scenes().getCurrentSceneKey(), SceneKey::tutorial);
    finishSceneChange();

    // Goes where the tutorial would lead without playing it. Back on the strip, day 1 starts by
    // itself: there is no back button, and the drag has no effect on the day that is played.
    showScene(data().getTutorialNextScene());
    EXPECT_EQ(findButton("common_btnBack.png"), nullptr);
    dragSlowly({400, 200}, {-120, 0});
    ASSERT_TRUE(reaches(SceneKey::game, 2.5F));
    EXPECT_EQ(data().getCurrentLevel(), 1);
    EXPECT_FALSE(data().getIsAutoSelectLevel());
}

TEST_F(LevelStripTest, AfterAWonDayTheStripSlidesOnAndWaitsForThePlayer) {
    // Has to be set before arrive(), as the strip slides when its scene is shown. The flag is used
    // up by it, so a later visit does not slide again.
    data().setIsSldeNextLevel(true);
    arrive(20, 21);
    // A drag of four days during the slide changes nothing: the strip still ends on 21, one day
    // after 20.
    dragSlowly({400, 200}, {-200, 0});
    runFor(4);
    ASSERT_EQ(scenes().getCurrentSceneKey(), SceneKey::level);
    EXPECT_EQ(strip().getSelected(), 21);
    EXPECT_FALSE(data().getIsSldeNextLevel());
    // Once the slide is over the strip obeys again, and exactly 50 points are enough for one day.
    dragSlowly({400, 200}, {-50, 0});
    EXPECT_EQ(strip().getSelected(), 22);
}

TEST_F(LevelStripTest, GoingOnFromTheLastDayPlaysTheEndingWhichCanThenBePickedAgain) {
    data().setIsAutoNextLevel(true);
    arrive(kLastLevel, kEndingLevel);
    runFor(2);
    // The ending's card stands exactly in the middle, not 8 points to the left as a selected day
    // does, and it has no day label.
    EXPECT_NEAR(findDay(kEndingLevel).x, ScreenParts::fromCentre(0, 0).x, 0.01F);
    EXPECT_EQ(findPicture("level_LabelDay.png"), nullptr);
    ASSERT_TRUE(reaches(SceneKey::ending, 1.1F));
    finishSceneChange();

    // Unlike day 1, the ending does not start by itself when it is selected for the player; it
    // waits for a tap.
    data().setIsAutoSelectLevel(true);
    arrive(kEndingLevel, kEndingLevel);
    EXPECT_FALSE(reaches(SceneKey::ending, 4));
    tap(findDay(kEndingLevel));
    runFor(1);
    // The music is turned down before the ending comes up and is back at full volume a second
    // after it has.
    EXPECT_NEAR(sound.musicVolume, 0.3F, 0.06F);
    ASSERT_TRUE(reaches(SceneKey::ending, 0.6F));
    runFor(1);
    EXPECT_EQ(sound.musicVolume, 1);
}
