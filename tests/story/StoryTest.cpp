/*
 * Plays the tutorial and the endings in simulated time and follows them by the pictures that come
 * and go. The theme, the story flag and the scene to follow are stored before the tutorial is
 * shown. Story pages turn by themselves and end in a check button, which leads on to the guides
 * or, after an ending, to the level scene.
 */
#include <fmt/core.h>

#include "support/GameTest.h"
#include "support/ScreenQueries.h"

namespace {

constexpr char kCheckButton[] = "gameGuide_btnCheck.png";

class StoryTest : public GameTest {
protected:
    static void showTutorial(int theme, bool withStory) {
        data().setCurrentTheme(theme);
        data().setIsTutorialStory(withStory);
        data().setTutorialNextScene(SceneKey::setting);
        showScene(SceneKey::tutorial);
    }

    // The time is a limit and not a delay: the wait ends as soon as the picture is there.
    static bool appears(const std::string& picture, float withinSeconds) {
        return runUntil([&] { return findPicture(picture) != nullptr; }, withinSeconds);
    }

    // Tries the press again and again until the button is there to take it, so it lands at the
    // first possible moment.
    static bool pressCheckWithin(float seconds) {
        return runUntil([] { return tapButton(kCheckButton); }, seconds);
    }

    static void expectPages(int theme, const char* story) {
        for (const char* line : {"1_1", "1_2", "2_1", "2_2", "3_1", "3_2"}) {
            // The button must be missing before every line, including the last, so the story
            // cannot be left before it is told.
            EXPECT_EQ(findButton(kCheckButton), nullptr) << line;
            ASSERT_TRUE(appears(fmt::format("gameStoryT{}_{}Txt{}.png", theme, story, line), 6)) << line;
        }
        // With the last line up, the pictures of the earlier pages must have been removed, not
        // just covered.
        EXPECT_EQ(findPicture(fmt::format("gameStoryT{}_{}Txt2_2.png", theme, story)), nullptr);
        EXPECT_EQ(findPicture(fmt::format("gameStoryT{}_{}Visual1.png", theme, story)), nullptr);
    }
};

}  // namespace

TEST_F(StoryTest, EachThemeTellsItsStoryAndThenTheGuides) {
    for (int theme = 1; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        showTutorial(theme, true);
        EXPECT_EQ(data().getInventoryData()->getSelectedCostume(), theme);
        expectPages(theme, "begin");
        ASSERT_TRUE(pressCheckWithin(1));
        ASSERT_TRUE(appears("gameGuide_txt1.png", 2));
        EXPECT_EQ(findButton(kCheckButton), nullptr);

        // The sounds are cleared during the first guide. The guides then go to the second text and
        // back to the first, so a spear heard now belongs to this one demonstration.
        sound.effects.clear();
        ASSERT_TRUE(appears("gameGuide_txt2.png", 3));
        ASSERT_TRUE(appears("gameGuide_txt1.png", 5));
        EXPECT_THAT(sound.effects, testing::Contains("weapon_throw_spear.wav"));

        ASSERT_TRUE(tapButton(kCheckButton));
        ASSERT_TRUE(appears("gameGuide_txt3.png", 1));
        runFor(1);
        ASSERT_TRUE(pressCheckWithin(1));
        EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::setting);
    }
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

TEST_F(StoryTest, TheCampHasNoStoryAndAPressInMidDragCancelsTheThrow) {
    showTutorial(kTrainingTheme, true);
    // The story was asked for, but the scene itself withdraws the flag for this theme.
    EXPECT_FALSE(data().getIsTutorialStory());
    ASSERT_TRUE(appears("gameGuide_txt2.png", 4));
    // One second into the second guide the hand is in the middle of its drag.
    runFor(1);
    ASSERT_TRUE(tapButton(kCheckButton));
    // A second press right after the first must not carry the player past the next guide, so the
    // tutorial is still on five seconds later.
    tap(getMiddleOf(*findButton(kCheckButton)));
    runFor(5);
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::tutorial);
    EXPECT_EQ(findPicture("gameGuide_hand.png"), nullptr);
    EXPECT_THAT(sound.effects, testing::Not(testing::Contains("weapon_throw_spear.wav")));
}

TEST_F(StoryTest, TheGuideShowsTheHunterSteppingBackBeforeHeThrows) {
    // Looks the trunk up at each call, so the value follows the hunter as he moves.
    const auto getHunterMiddle = [] { return getMiddleOf(*findPicture("game@150x_hunterBodyA1.png")).x; };
    showTutorial(kTrainingTheme, false);
    ASSERT_TRUE(appears("gameGuide_txt1.png", 1));
    // Has to be measured during the first guide, before he steps back.
    const float stand = getHunterMiddle();

    ASSERT_TRUE(appears("gameGuide_txt2.png", 3));
    EXPECT_NEAR(stand - getHunterMiddle(), 90, 1);  // Three strides of 20 points, at a scale of 1.5.
    runFor(0.6F);
    const engine::Sprite& hand = *findPicture("gameGuide_hand.png");
    // The hand's position is relative to its parent, so it is converted before it is compared with
    // the trunk.
    const float finger = hand.getParent()->toWorld(hand.getPosition()).x;
    // The press that aims lands on his back where he now stands: 39.6 points behind his feet, which are
    // 1.9 behind the middle of his trunk.
    EXPECT_NEAR(getHunterMiddle() - finger, 41.5, 1);
}

TEST_F(StoryTest, APlayerWithAScoreMaySkipAtOnceEvenWithoutTheCreatures) {
    // Without clips the guide has no figures to show, yet its buttons must still work. The saved
    // score makes the first press possible within half a second.
    data().getClipDataMp().clear();
    data().getThemeDataVec()[1]->setBestScore(1000);
    showTutorial(1, false);
    ASSERT_TRUE(pressCheckWithin(0.5F));
    runFor(2);
    ASSERT_TRUE(tapButton(kCheckButton));
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::setting);
}

TEST_F(StoryTest, EachEndingTurnsThreePagesAndLeadsToItsDay) {
    for (int theme = 1; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        data().setCurrentTheme(theme);
        // Starts from another day, so the check after the story proves that the ending itself
        // chose its day.
        data().setCurrentLevel(1);
        data().getCurrentThemeData()->setEnableLevel(kEndingLevel);
        showScene(SceneKey::ending);
        expectPages(theme, "ending");
        ASSERT_TRUE(pressCheckWithin(1.5F));
        EXPECT_EQ(data().getCurrentLevel(), kEndingLevel);
        EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::level);
    }
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}
