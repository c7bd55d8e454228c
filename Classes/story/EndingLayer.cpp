#include "story/EndingLayer.h"

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

constexpr char kStory[] = "ending";
constexpr int kPageCount = 3;

struct Staging {
    engine::Vec2 rests[kPageCount];  // Of each page's picture, from the middle of the window.
    float firstExitX;                // A wide first picture has further to go.
};

// Themes 1 to 4.
constexpr Staging kStagings[] = {
    {{{-1, -6}, {-1, -5}, {-1, 2}}, -100},
    {{{-5, 0}, {8, -8}, {0, 8}}, -180},
    {{{0, 4}, {3, 16}, {-24, -15}}, -180},
    {{{-1, -16}, {0, -17}, {-1, -8}}, -180},
};
constexpr float kExitX = -100;

}  // namespace

bool EndingLayer::init() {
    if (!StoryLayer::init()) return false;
    createMenus();
    createCurtains();
    story1();
    return true;
}

void EndingLayer::story1() {
    showPage(1);
    if (theme == 1) addFire();
    after(6, [this] { story2(); }, kNextStepKey);
}

void EndingLayer::story2() {
    showPage(2);
    after(6.5F, [this] { story3(); }, kNextStepKey);
}

void EndingLayer::story3() {
    showPage(3);
    after(3, [this] { showCheckButton(); }, kNextStepKey);
}

void EndingLayer::showPage(int page) {
    runStepActions();
    if (theme == kTrainingTheme) return;
    const Staging& staging = kStagings[theme - 1];
    XQSprite* visual = addVisual(kStory, page, staging.rests[page - 1]);
    if (page > 1) slideIn(visual, 100);
    if (page < kPageCount) pushSlideOut(visual, page == 1 ? staging.firstExitX : kExitX);
    writeLines(kStory, page, {});
}

void EndingLayer::addFire() {
    XQSprite* fire = XQSprite::createWithSpriteFrameName("@effect_gameStoryT1_endingFire_01.png");
    if (!fire) return;
    fire->setAnchor({0.5F, 0});
    fire->fixAnchorFocus();
    fire->setPosition(ScreenParts::fromCentre(0, -37));
    fire->runAction(act::repeatForever(
        XQActionUtils::getAnimateFromCache("@effect_gameStoryT1_endingFire_%02i.png", 10, 0.04F)));
    addChild(fire, kVisualDepth);
    pushSlideOut(fire, kExitX);
}

void EndingLayer::listenerMenu() {
    ScreenParts::playTouchSound();
    AppData::getInstance()->setCurrentLevel(kEndingLevel);
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::level);
}
