/*
 * Checks on each screen that a stay in the background leaves the player in place, and that the
 * back key then does what suits that screen. The table covers screens where the key leads to
 * another one; the title and a round have their own tests, since there it asks a question or
 * switches the pause.
 */
#include "engine/io/Preferences.h"
#include "play/GameLayer.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"

namespace {

struct Screen {
    const char* key;
    const char* backKey;
};

constexpr Screen kScreens[] = {
    {SceneKey::setting, SceneKey::theme}, {SceneKey::language, SceneKey::setting},
    {SceneKey::theme, SceneKey::title},   {SceneKey::weapon, SceneKey::theme},
    {SceneKey::level, SceneKey::theme},   {SceneKey::tutorial, SceneKey::theme},
    {SceneKey::ending, SceneKey::level},
};

class EveryScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        data().getSettingData()->setIsThemeGuiding(true);
        data().getSettingData()->resetRewardDaily();
    }

    // The back key does nothing while the game is away.
    void goAwayAndComeBack() {
        const std::string key = scenes().getCurrentSceneKey();
        engine::director().enterBackground();
        EXPECT_NE(sound.musicState, RecordingAudio::MusicState::playing);
        pressBackKey();
        engine::director().enterForeground();
        // The second gives a change of scene begun by the key press above time to show before the
        // keys are compared.
        runFor(1);
        EXPECT_EQ(scenes().getCurrentSceneKey(), key);
        EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::playing);
    }
};

}  // namespace

TEST_F(EveryScreenTest, EachScreenComesBackFromTheBackgroundAndAnswersTheBackKey) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.key);
        showScene(SceneKey::title);
        data().setCurrentTheme(1);
        showScene(screen.key);
        goAwayAndComeBack();
        pressBackKey();
        EXPECT_EQ(scenes().getCurrentSceneKey(), screen.backKey);
    }
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

TEST_F(EveryScreenTest, TheTitleAsksBeforeItEndsTheGame) {
    goAwayAndComeBack();
    for (const auto button : {FakeJava::Button::negative, FakeJava::Button::positive}) {
        // Checked before each press, so the second pass proves that the negative answer kept the
        // game running.
        EXPECT_FALSE(engine::director().getIsExitRequested());
        pressBackKey();
        FakeJava::answerAlert(button);
    }
    // Two alerts for two presses also show that the press made in the background raised none.
    EXPECT_EQ(java.alerts.size(), 2U);
    EXPECT_TRUE(engine::director().getIsExitRequested());
}

TEST_F(EveryScreenTest, ARoundComesBackPausedAndTheBackKeySwitchesThePause) {
    showRound(kTrainingTheme, 1);
    runFor(2);
    goAwayAndComeBack();
    // Paused on the return, running after one press, paused again after two.
    for (const bool isPaused : {true, false, true}) {
        EXPECT_EQ(findPicture("gameElement_statePause.png") != nullptr, isPaused);
        pressBackKey();
        runFor(0.5F);
    }
}
