/*
 * Drives the game from scene to scene under a simulated clock and checks what each switch does to
 * the music, the fade, the back key, the popups and the ads. The fixture supplies the sound files
 * and a theme, and most tests bring the game to a known state by showing one scene and then
 * another, because the outcome of a switch depends on both. What the game asks of the audio and of
 * Java is read from recorders, so the order of running time and reading a recorder matters.
 */
#include "app/SoundEffects.h"
#include "support/DataTest.h"
#include "velmoraCppLibs/audio/XQAudio.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SceneDirectorTest : public DataTest {
protected:
    // The files are empty, as the recorder needs only their names. With theme 2, the music of a
    // day is bgm_gameT2.mp3, which the music test expects by name.
    SceneDirectorTest() {
        for (const char* effect : listSoundEffects()) folder.write(effect, "");
        for (const char* music : {"bgm_main.mp3", "bgm_gameT2.mp3", "before.mp3"}) folder.write(music, "");
        data().setCurrentTheme(2);
    }

    // Lets the first scene settle for three seconds before it sets a known tune and clears the
    // effects, so that what is recorded afterwards comes from the second switch alone. That switch
    // has only been asked for when this returns: the caller must run the time that it needs.
    void arrive(const char* from, const char* to) {
        showScene(from);
        runFor(3);
        XQAudio::getInstance()->playBGM("before.mp3");
        sound.effects.clear();
        showScene(to);
    }
};

TEST_F(SceneDirectorTest, StartUpSignsInLoadsAndThenStartsTheMusicAndTheAds) {
    settings().setCountAdsView(4);
    launch();
    runFor(0.25F);
    EXPECT_THAT(java.takeCalls("XQJGameServiceGoogle."), ElementsAre("connect()"));
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::intro);

    finishLoading();
    EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::title);
    // The background test expects the same count, so a change in the number of preloaded sounds
    // must be made in both places.
    EXPECT_EQ(sound.preloaded.size(), 84);
    EXPECT_EQ(data().getAssembleDataMp().getNames().size(), 9);
    EXPECT_EQ(sound.music, "bgm_main.mp3");
    // The music fades in: it is still under 0.2 here and has reached 1 after the 2.7 seconds run
    // below.
    EXPECT_LT(sound.musicVolume, 0.2);

    // The two preloads are spread out in time. The rewarded ad comes first, and the other must not
    // have been asked for in the first 0.7 seconds.
    runFor(0.7F);
    EXPECT_THAT(java.takeCalls("XQJAdsAppLovin.preload"), ElementsAre("preloadReward()"));
    runFor(2);
    EXPECT_THAT(java.takeCalls("XQJAdsAppLovin.preload"), ElementsAre("preload()"));
    EXPECT_EQ(sound.musicVolume, 1);
}

TEST_F(SceneDirectorTest, TheMusicFollowsThePlayerIntoAndOutOfTheDays) {
    const struct {
        const char *from, *to;
        int autoNextFromDay;  // 0 when the player does not go straight on.
        const char* music;
    } switches[] = {
        {SceneKey::level, SceneKey::game, 0, "before.mp3"},
        {SceneKey::tutorial, SceneKey::game, 0, "bgm_gameT2.mp3"},
        {SceneKey::game, SceneKey::game, 0, "before.mp3"},
        {SceneKey::game, SceneKey::level, 0, "bgm_main.mp3"},
        {SceneKey::game, SceneKey::weapon, 0, "bgm_main.mp3"},
        {SceneKey::theme, SceneKey::level, 0, "before.mp3"},
        {SceneKey::game, SceneKey::level, 99, "before.mp3"},
        {SceneKey::game, SceneKey::level, 100, "bgm_main.mp3"},
        {SceneKey::theme, SceneKey::level, 1, "bgm_gameT2.mp3"},
    };
    // Days 99 and 100 mark the edge: going straight on from 99 keeps the tune that was playing,
    // while 100 turns to the main music.
    for (const auto& [from, to, day, music] : switches) {
        SCOPED_TRACE(testing::Message() << from << " to " << to << ", day " << day);
        data().setIsAutoNextLevel(day > 0);
        data().setCurrentLevel(day);
        arrive(from, to);
        runFor(0.5F);
        // A tune that plays on is not left at full volume: half a second after the switch it has
        // dipped to about 0.3, and it is back at 1 by the later check.
        if (day == 99) {
            EXPECT_NEAR(sound.musicVolume, 0.3, 0.06);
        }
        runFor(4);
        EXPECT_EQ(sound.music, music);
        EXPECT_EQ(sound.musicVolume, 1);
        // Going straight on plays exactly one effect, and any other switch plays none.
        EXPECT_EQ(sound.effects.size(), day > 0 ? 1 : 0);
    }
}

TEST_F(SceneDirectorTest, FadesTakeTheThemesColourExceptAmongTheMenus) {
    constexpr engine::Rgb kMenus{255, 182, 7};
    constexpr engine::Rgb kTheme{222, 207, 9};
    const struct {
        const char *from, *to;
        engine::Rgb colour;
        bool cleansTextures;
    } switches[] = {
        {SceneKey::intro, SceneKey::title, kTheme, true}, {SceneKey::theme, SceneKey::setting, kMenus, false},
        {SceneKey::theme, SceneKey::level, kTheme, true}, {SceneKey::weapon, SceneKey::level, kMenus, true},
        {SceneKey::level, SceneKey::game, kTheme, false}, {SceneKey::game, SceneKey::weapon, kTheme, true},
    };
    for (const auto& [from, to, colour, cleansTextures] : switches) {
        arrive(from, to);
        EXPECT_EQ(scenes().getCurrentScene()->getMainLayer()->getIsCleanupTexturesOnEnter(), cleansTextures)
            << from << " to " << to;
        // The colour is chosen when a transition is made, from the scenes last switched between,
        // so a new transition over an empty scene shows it without catching the real one midway.
        EXPECT_EQ(scenes().getTransitionScene(XQScene::create())->getColour(), colour)
            << from << " to " << to;
    }
    // The intro is entered without a fade, so none is running even one tick after the switch.
    scenes().changeScene(SceneKey::intro);
    runTicks(1);
    EXPECT_FALSE(engine::director().getIsFading());
}

TEST_F(SceneDirectorTest, TheBackKeyLeadsOutOfEachScreen) {
    // The way out can depend on more than the current screen. The tutorial returns to the level or
    // setting screen it was opened from, but to the theme screen after a game, and the weapon
    // screen reached from a game leads to the levels in theme 2 and to the themes in theme 0.
    const struct {
        const char *cameFrom, *current;
        int theme;
        const char* next;
    } presses[] = {
        {SceneKey::title, SceneKey::theme, 2, SceneKey::title},
        {SceneKey::theme, SceneKey::setting, 2, SceneKey::theme},
        {SceneKey::setting, SceneKey::language, 2, SceneKey::setting},
        {SceneKey::game, SceneKey::level, 2, SceneKey::theme},
        {SceneKey::level, SceneKey::ending, 2, SceneKey::level},
        {SceneKey::game, SceneKey::weapon, 2, SceneKey::level},
        {SceneKey::game, SceneKey::weapon, 0, SceneKey::theme},
        {SceneKey::level, SceneKey::tutorial, 2, SceneKey::level},
        {SceneKey::setting, SceneKey::tutorial, 2, SceneKey::setting},
        {SceneKey::game, SceneKey::tutorial, 2, SceneKey::theme},
        {SceneKey::title, SceneKey::intro, 2, SceneKey::intro},
        {SceneKey::theme, SceneKey::weapon, 2, SceneKey::theme},
    };
    for (const auto& [cameFrom, current, themeIndex, next] : presses) {
        SCOPED_TRACE(testing::Message() << cameFrom << " to " << current);
        data().setCurrentTheme(themeIndex);
        arrive(cameFrom, current);
        // Set before each press so that the check below can tell that leaving the tutorial clears
        // it and that leaving the other screens does not.
        data().setIsAutoSelectLevel(true);
        pressBackKey();
        EXPECT_EQ(scenes().getCurrentSceneKey(), next);
        EXPECT_THAT(sound.effects, Contains("menu_touch.wav"));
        EXPECT_EQ(data().getIsAutoSelectLevel(), std::string(current) != SceneKey::tutorial);
    }
    // This reads what the last row left behind: it began in theme 2 and went back from the weapon
    // screen to the themes.
    EXPECT_EQ(data().getCurrentTheme(), kTrainingTheme);
}

TEST_F(SceneDirectorTest, TheTitleScreenAsksBeforeExiting) {
    showScene(SceneKey::title);
    pressBackKey();
    // A second request while the alert is open must not stack another, so just one alert is
    // recorded.
    scenes().backScene();
    EXPECT_THAT(java.alerts, ElementsAre(testing::FieldsAre("", "Exit the game?", "No", "Yes", "")));
    FakeJava::answerAlert(FakeJava::Button::negative);
    EXPECT_FALSE(engine::director().getIsExitRequested());

    pressBackKey();
    FakeJava::answerAlert(FakeJava::Button::positive);
    EXPECT_TRUE(engine::director().getIsExitRequested());
}

TEST_F(SceneDirectorTest, TheProcessingOverlaySpinsHoldsTheBackKeyAndCanBeShownAgain) {
    arrive(SceneKey::title, SceneKey::theme);
    for (int round = 0; round < 2; ++round) {
        scenes().showProcessing();
        // Shows are not counted: after two of them, the single hide below must take the overlay
        // away.
        scenes().showProcessing();
        const engine::Node* spinner = scenes().getTopPopup()->getChildren().at(0);
        const float rotation = spinner->getRotation();
        EXPECT_EQ(spinner->getOpacity(), 0);
        runFor(0.55F);
        EXPECT_EQ(spinner->getOpacity(), 255);
        // 330 degrees in 0.55 seconds is a turn of 600 degrees a second.
        EXPECT_NEAR(spinner->getRotation() - rotation, 330, 15);
        EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::paused);
        // Without the overlay this would lead back to the title, where the theme screen was opened
        // from.
        scenes().backScene();
        EXPECT_EQ(scenes().getCurrentSceneKey(), SceneKey::theme);

        scenes().hideProcessing();
        EXPECT_EQ(scenes().getTopPopup(), nullptr);
        runFor(0.55F);
        EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::playing);
    }
}

TEST_F(SceneDirectorTest, AnOverlayThatWentWithItsSceneTakesNoOtherPopupAway) {
    arrive(SceneKey::title, SceneKey::theme);
    scenes().showProcessing();
    // The restart discards the overlay together with its scene, yet the hide that belongs to it
    // still comes later. By then another popup is on top, and that one must stay.
    scenes().restartScene();
    runTicks(1);
    const engine::Retained<XQLayer> popup = XQLayer::create();
    scenes().showPopup(popup);

    scenes().hideProcessing();
    runFor(0.55F);
    EXPECT_EQ(scenes().getTopPopup(), popup.get());
    EXPECT_FALSE(scenes().getIsProcessing());
    EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::playing);
}

TEST_F(SceneDirectorTest, TheBackgroundGivesUpTheSoundsUntilTheGameReturns) {
    launch();
    finishLoading();
    // The background stops the music, where the processing overlay only pauses it, so the return
    // has to load the sounds again as well as start the tune.
    engine::director().enterBackground();
    EXPECT_THAT(sound.preloaded, IsEmpty());
    EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::stopped);
    engine::director().enterForeground();
    EXPECT_EQ(sound.preloaded.size(), 84);
    EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::playing);
}

}  // namespace
