/*
 * Plays three pages on timers and then shows the check button, whose press opens the level scene.
 * Each page goes through showPage, which first runs the steps the page before left behind, so the
 * old picture and text leave as the new ones arrive. The training theme shows no pictures or lines
 * but keeps the same timing.
 */
#include "story/EndingLayer.h"

#include "data/AppData.h"
#include "data/ThemeDescriptor.h"
#include "engine/actions/Actions.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

constexpr char kStory[] = "ending";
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
    // The fire comes after showPage, whose runStepActions would otherwise start its exit at once.
    if (getThemeDescriptor(theme).ending.hasFire) addFire();
    after(6, [this] { story2(); }, kNextStepKey);
}

void EndingLayer::story2() {
    showPage(2);
    after(6.5F, [this] { story3(); }, kNextStepKey);
}

void EndingLayer::story3() {
    showPage(3);
    // The button appears 15.5 seconds after the start: 6, then 6.5, then 3.
    after(3, [this] { showCheckButton(); }, kNextStepKey);
}

void EndingLayer::showPage(int page) {
    runStepActions();
    if (theme == kTrainingTheme) return;
    const EndingStaging& staging = getThemeDescriptor(theme).ending;
    XQSprite* visual = addVisual(kStory, page, staging.rests[page - 1]);
    // The first page's picture stands in place from the start, and the last page's gets no exit
    // because no page follows it.
    if (page > 1) slideIn(visual, 100);
    if (page < kEndingPageCount) pushSlideOut(visual, page == 1 ? staging.firstExitX : kExitX);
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
    // The level is set before the scene changes, so the new scene can find it in AppData.
    AppData::getInstance()->setCurrentLevel(kEndingLevel);
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::level);
}
