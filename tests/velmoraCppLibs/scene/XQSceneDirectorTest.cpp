#include "velmoraCppLibs/scene/XQSceneDirector.h"

#include "velmoraCppLibs/FrameworkTest.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

using MusicState = RecordingAudio::MusicState;

class XQSceneDirectorTest : public FrameworkTest {
protected:
    void startMusic() {
        folder.write("music.mp3", "sound");
        XQAudio::getInstance()->playBGM("music.mp3");
    }

    engine::Node* getBackdrop() const {
        const auto& children = director->getCurrentScene()->getChildren();
        return children[children.size() - 2];
    }

    engine::Retained<XQLayer> popup = XQLayer::create();
    engine::Retained<engine::Menu> popupMenu = addMenu(popup);
};

TEST_F(XQSceneDirectorTest, SwitchingReplacesTheSceneAndSilencesTheOldOneAtOnce) {
    const engine::Retained<XQScene> old = director->getCurrentScene();
    director->showPopup(popup);
    popup->setPassivedDisableAllMenu(true);
    popup->setTouchPointCallback([](engine::Vec2) { ADD_FAILURE(); });

    director->changeScene("second");
    tap({1, 1});
    EXPECT_EQ(director->getPrevSceneKey(), "first");
    EXPECT_EQ(director->getCurrentSceneKey(), "second");
    EXPECT_EQ(engine::director().getRunningScene(), director->getCurrentScene());
    EXPECT_EQ(director->getTopPopup(), nullptr);
    EXPECT_TRUE(old->getIsExitScene());
}

TEST_F(XQSceneDirectorTest, AnUnknownKeyChangesNothing) {
    engine::Menu* menu = addMenu(layer);
    director->changeScene("nowhere");
    EXPECT_EQ(log.count("nowhere"), 1);
    EXPECT_EQ(director->getCurrentSceneKey(), "first");
    EXPECT_TRUE(menu->getIsEnabled());
}

TEST_F(XQSceneDirectorTest, TheBackgroundStopsEverythingUntilATouch) {
    enter("second");
    startMusic();
    bool fired = false;
    XQScheduler::getInstance()->scheduleOnce([&] { fired = true; }, 0.1F);
    director->leave();
    director->leave();
    runFor(1);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(layer->getIsPaused());
    EXPECT_EQ(sound.musicState, MusicState::stopped);

    tap({1, 1});
    director->become();
    runFor(0.1F);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(layer->getIsPaused());
    EXPECT_EQ(sound.musicStarts, 2);
    EXPECT_EQ(director->getCurrentScene()->getChildren().size(), 1U);
}

TEST_F(XQSceneDirectorTest, TheFirstSceneGetsNoBlocker) {
    director->leave();
    tap({1, 1});
    EXPECT_TRUE(director->getIsLeave());
}

TEST_F(XQSceneDirectorTest, ClosingAPopupResumesOnlyWhatIsThenOnTop) {
    director->showPopup(popup);
    director->showPopup(XQLayer::create());
    EXPECT_TRUE(popup->getIsPaused());

    director->hidePopup();
    runTicks(2);
    EXPECT_FALSE(popup->getIsPaused());
    EXPECT_TRUE(layer->getIsPaused());

    director->hidePopup();
    runTicks(2);
    EXPECT_FALSE(layer->getIsPaused());
    EXPECT_EQ(director->getCurrentScene()->getChildren().size(), 1U);
}

TEST_F(XQSceneDirectorTest, APopupThatFollowsAtOnceKeepsTheSceneLocked) {
    director->setIsPopupUnderPaused(false);
    engine::Menu* menu = addMenu(layer);
    director->showPopup(XQLayer::create());
    director->hidePopup();
    director->showPopup(popup);
    runFor(0.1F);
    EXPECT_FALSE(menu->getIsEnabled());
    EXPECT_FALSE(layer->getIsPaused());

    director->hidePopup();
    runTicks(2);
    EXPECT_TRUE(menu->getIsEnabled());
}

TEST_F(XQSceneDirectorTest, HidingWithNoPopupResumesButNeverCallsBack) {
    director->lockScene();
    director->hidePopupTween([] { ADD_FAILURE(); });
    runFor(1);
    EXPECT_TRUE(layer->getIsPaused());
    director->hidePopup();
    runTicks(2);
    EXPECT_FALSE(layer->getIsPaused());
}

TEST_F(XQSceneDirectorTest, APopupSlidesUpAndTakesInputOnArrival) {
    director->showPopupTween(popup);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(0, -320));
    EXPECT_EQ(getBackdrop()->getOpacity(), 0);
    runFor(0.2F);
    EXPECT_NEAR(popup->getPosition().y, -10, 0.5F);
    runTicks(11);
    EXPECT_FALSE(popupMenu->getIsEnabled());
    runTicks(2);
    EXPECT_EQ(popup->getPosition(), engine::Vec2());
    EXPECT_TRUE(popupMenu->getIsEnabled());
    EXPECT_EQ(getBackdrop()->getOpacity(), 127);
}

TEST_F(XQSceneDirectorTest, APopupIsGoneWhenItsHidingCallsBack) {
    director->showPopup(popup);
    int calls = 0;
    director->hidePopupTween([&] { calls += director->getTopPopup() ? 100 : 1; },
                             {.duration = 0.3F, .offset = engine::Vec2()});
    EXPECT_FALSE(popup->getIsVisible());
    EXPECT_FALSE(popupMenu->getIsEnabled());
    popupMenu = nullptr;
    popup = nullptr;
    runFor(0.25F);
    EXPECT_EQ(calls, 0);
    runFor(0.15F);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(layer->getIsPaused());
}

TEST_F(XQSceneDirectorTest, APopupCanStepAsideAndComeBack) {
    int calls = 0;
    director->showPopup(popup);
    director->disablePopupTween([&] { ++calls; });
    runFor(0.5F);
    EXPECT_FALSE(popup->getIsVisible());
    EXPECT_EQ(getBackdrop()->getOpacity(), 0);
    EXPECT_TRUE(layer->getIsPaused());

    director->enablePopupTween([&] { ++calls; });
    runFor(0.5F);
    EXPECT_TRUE(popup->getIsVisible());
    EXPECT_TRUE(popupMenu->getIsEnabled());
    EXPECT_EQ(popup->getPosition(), engine::Vec2());
    EXPECT_EQ(calls, 2);
}

TEST_F(XQSceneDirectorTest, ProcessingShowsOneOverlayAndFadesTheMusicBackIn) {
    startMusic();
    director->showPopup(popup);
    director->showProcessing();
    director->showProcessing();
    EXPECT_EQ(sound.musicState, MusicState::stopped);

    director->hideProcessing();
    director->hideProcessing();
    EXPECT_EQ(director->getTopPopup(), popup);
    runFor(0.6F);
    EXPECT_EQ(sound.musicState, MusicState::playing);
    EXPECT_NEAR(sound.musicVolume, 0.5F, 0.06F);
}
