#include "velmoraCppLibs/scene/XQLayer.h"

#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"
#include "velmoraCppLibs/FrameworkTest.h"
#include "velmoraCppLibs/display/XQAlignmentLayer.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

class FingerLayer : public XQLayer {
public:
    void onTouchEnded(const engine::Touch& touch) override {
        if (getIsCurrentSingleTouch(touch)) endedFingers.push_back(touch.id);
    }
    void onTouchesBegan(engine::Touches touches) override { multiTouchCount += touches.size(); }

    std::vector<int> endedFingers;
    std::size_t multiTouchCount = 0;
};

}  // namespace

class XQLayerTest : public FrameworkTest {
protected:
    template <class Kind>
    Kind* addFading() {
        auto* node = engine::create<Kind>();
        layer->addChild(node);
        layer->getPauseToFadeNodeVec().emplace_back(node);
        return node;
    }
};

TEST_F(XQLayerTest, TheMenuSwitchAlsoSilencesTouchesAndTheBackKey) {
    engine::Menu* menu = addMenu(layer);
    std::vector<engine::Vec2> touched;
    layer->setTouchPointCallback([&](engine::Vec2 point) { touched.push_back(point); });
    layer->setEnableSingleTouch(true);
    layer->setEnableBackScene(true);
    for (const bool enable : {false, true}) {
        director->getCurrentScene()->setEnableAllMenu(enable);
        EXPECT_EQ(menu->getIsEnabled(), enable);
        tap({5, 6});
        pressBackKey();
    }
    EXPECT_THAT(touched, testing::ElementsAre(engine::Vec2(5, 6)));
    EXPECT_EQ(director->backCount, 1);
}

TEST_F(XQLayerTest, TheBackKeyNeedsAFinishedTransitionAndFreeMenus) {
    layer->setEnableBackScene(true);
    layer->setIsEnabledBackScene(false);
    pressBackKey();
    layer->setIsEnabledBackScene(true);
    layer->setIsPassivedAllMeneu(true);
    pressBackKey();
    EXPECT_EQ(director->backCount, 0);

    layer->setIsPassivedAllMeneu(false);
    engine::input().releaseKey(engine::Key::backspace);
    layer->setEnableBackScene(false);
    pressBackKey();
    EXPECT_EQ(director->backCount, 1);
}

TEST_F(XQLayerTest, MenusHeldOffStayOffThroughResumeAndTheScenesSwitch) {
    engine::Menu* menu = addMenu(layer);
    layer->setPassivedDisableAllMenu(true);
    layer->pause();
    layer->resume();
    director->getCurrentScene()->setEnableAllMenu(true);
    EXPECT_FALSE(menu->getIsEnabled());
    layer->setPassivedDisableAllMenu(false);
    EXPECT_TRUE(menu->getIsEnabled());
}

TEST_F(XQLayerTest, TheFingerThatBeganLastIsTheCurrentOne) {
    auto* fingers = engine::create<FingerLayer>();
    layer->addChild(fingers);
    fingers->setEnableMultiTouch(true);
    tap({1, 1});
    EXPECT_EQ(fingers->multiTouchCount, 1U);

    fingers->setEnableSingleTouch(true);
    for (const int id : {0, 1}) engine::input().beginTouch(id, {});
    for (const int id : {0, 1}) engine::input().endTouch(id, {});
    EXPECT_THAT(fingers->endedFingers, testing::ElementsAre(1));
    EXPECT_EQ(fingers->multiTouchCount, 1U);
}

TEST_F(XQLayerTest, APauseReachesListedNodesButNotLayersThatOptOut) {
    XQLayer* listed = XQLayer::create();
    XQLayer* optedOut = XQLayer::create();
    optedOut->setIsPassivedPauseAndResume(true);
    layer->addChild(listed);
    director->getCurrentScene()->addChild(optedOut);
    layer->getPauseChildVec() = {listed, optedOut, nullptr};

    director->pauseScene();
    director->pauseScene();
    EXPECT_TRUE(listed->getIsPaused());
    EXPECT_FALSE(optedOut->getIsPaused());
    director->resumeScene();
    EXPECT_FALSE(listed->getIsPaused());
}

TEST_F(XQLayerTest, ResumingALayerThatIsNotPausedLeavesItsMenusAlone) {
    engine::Menu* menu = addMenu(layer);
    layer->setEnableAllMenu(false);
    layer->resume();
    EXPECT_FALSE(menu->getIsEnabled());
}

TEST_F(XQLayerTest, ListedNodesFadeOutDuringAPauseAndBackIn) {
    auto* plain = addFading<engine::Node>();
    auto* aligned = addFading<XQAlignmentLayer>();
    auto* removed = addFading<engine::Node>();
    removed->removeFromParent();

    layer->pause();
    runFor(0.1F);
    EXPECT_NEAR(plain->getOpacity(), 74, 1);
    runFor(0.2F);
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_EQ(aligned->getChildrenOpacity(), 0);
    EXPECT_EQ(removed->getOpacity(), 255);

    layer->resume();
    runFor(0.3F);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_EQ(aligned->getChildrenOpacity(), 255);

    layer->pause();
    layer->resume();
    runFor(0.3F);
    EXPECT_EQ(plain->getOpacity(), 255);

    director->leave();
    EXPECT_EQ(plain->getOpacity(), 0);
}

TEST_F(XQLayerTest, LeavingTheSceneDropsTimersFadesAndListeners) {
    const engine::Retained<engine::Node> fading = addFading<engine::Node>();
    layer->setEnableSingleTouch(true);
    layer->pause();
    bool fired = false;
    XQScheduler::getInstance(layer)->scheduleOnce([&] { fired = true; }, 0.1F);

    layer->detachFromParent();
    director->getCurrentScene()->addChild(layer);
    runFor(1);
    EXPECT_FALSE(fired);
    EXPECT_EQ(fading->getOpacity(), 255);
    EXPECT_EQ(layer->getListenerSingleTouch(), nullptr);
    EXPECT_TRUE(layer->getPauseToFadeNodeVec().empty());
}

TEST_F(XQLayerTest, UnusedTexturesGoOnlyWhenALayerAsks) {
    folder.writePicture("unused.png", 2, 2);
    engine::textureCache().load("unused.png");
    for (const bool asks : {false, true}) {
        XQLayer* entering = XQLayer::create();
        entering->setIsCleanupTexturesOnEnter(asks);
        layer->addChild(entering);
        runTicks(2);
        EXPECT_EQ(engine::textureCache().getIsLoaded("unused.png"), !asks);
    }
}
