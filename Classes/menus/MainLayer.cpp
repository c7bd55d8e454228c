/*
 * Shows the title screen and holds back the tap that leads to the theme scene until the clips are
 * loaded. If they are all read when the screen is built, the prompt appears at once. Otherwise
 * pollLoading looks twice a second and sets a tween going, the tween calls showCount, and its
 * arrival at 100 leads to startTouchable. Touch is switched on only there, so an earlier tap does
 * nothing.
 */
#include "menus/MainLayer.h"

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "hunter/ClipSpriteMainHunter.h"
#include "menus/MenuFlow.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace act = engine::actions;

namespace {

using ScreenParts::fromCentre;

// The poll and the count have separate keys, so the poll can stop at 100 percent while the count
// is still running up to it.
constexpr char kPollKey[] = "MainLayer::_loadingChecking";
constexpr char kCountKey[] = "MainLayer::_loadingCount";

constexpr int kComplete = 100;
constexpr float kFilesAlreadyLoaded = 10;  // What start-up has done before the title, in clip files.
constexpr float kLongestTap = 100;         // Points.

engine::Vec2 getPromptPosition() {
    return {engine::windowSize().width / 2, 32};
}

}  // namespace

bool MainLayer::init() {
    if (!XQLayer::init()) return false;
    setEnableBackScene(true);
    createBackground();
    createElements();
    return true;
}

void MainLayer::onExit() {
    // The layer holds its own reference to the hunter and gives it up when the screen is left, not
    // when the layer is destroyed.
    hunterView = nullptr;
    XQLayer::onExit();
}

void MainLayer::createBackground() {
    ScreenParts::addGround(this, ScreenParts::getMenuColours().color1);
    addChild(ScreenParts::createPicture("game_decoSunT1.png", fromCentre(128, 18)),
             ScreenParts::kGroundDepth);
}

void MainLayer::createElements() {
    addChild(ScreenParts::createPicture("main_title1.png", fromCentre(-210, 3), {0, 0}));
    addChild(ScreenParts::createPicture("main_title2.png", fromCentre(-210, -50), {0, 0}));
    addChild(ScreenParts::createText("main_title3.png", fromCentre(-210, -87), {0, 0}));
    createHunter();

    const MenuFlow* scenes = MenuFlow::getInstance();
    if (scenes->getCountXMLLoaded() == scenes->getCountXMLTotal()) {
        startTouchable();
    } else {
        createLoadingCounter();
        XQScheduler::getInstance(this)->scheduleInterval([this](float) { pollLoading(); }, 0.5F, kPollKey);
    }
}

void MainLayer::createHunter() {
    AppData* data = AppData::getInstance();
    const HunterLook look{data->getTables(), data->getInventoryData()->getSelectedCostume(),
                          data->getCurrentThemeColorData().color2};
    hunterView = ClipSpriteMainHunter::create(data->getClipDataMp().find("hunter"), this, look);
    // Without a hunter the title still works; only the figure is absent.
    if (!hunterView) return;
    hunterView->setClipScale(2);
    hunterView->setPosition(fromCentre(128, -91));
    // The weapon list must not be empty, as front() has no answer for an empty vector.
    hunterView->setupWeapon(data->getInventoryData()->getWeaponDataVec().front());
    hunterView->startIdling(ScreenParts::getMenuColours().color6);
}

void MainLayer::createLoadingCounter() {
    loadingCounter = XQAlignmentImageFont::create("common_countA2_", ".png");
    loadingCounter->setFontScale(0.8F);
    loadingCounter->setTextSuffix(" %");
    loadingCounter->setPosition(getPromptPosition());
    loadingCounter->setFontColor(ScreenParts::getMenuColours().color2);
    loadingCounter->setFontSpacing(0.5F);
    loadingCounter->setFontHeightAlign(XQAlignHeight::bottom);
    loadingCounter->writeInt(0);
    loadingCounter->alignBounding(XQAlignBounding::centre);
    addChild(loadingCounter);
}

void MainLayer::pollLoading() {
    const MenuFlow* scenes = MenuFlow::getInstance();
    // The files counted as already loaded let the count start above zero and keep the divisor from
    // being zero. With 40 clips, none read gives 10 / 50, or 20 percent, and 15 read gives 25 /
    // 50, or 50 percent.
    const float share = (static_cast<float>(scenes->getCountXMLLoaded()) + kFilesAlreadyLoaded) /
                        (static_cast<float>(scenes->getCountXMLTotal()) + kFilesAlreadyLoaded);
    const int percentage = static_cast<int>(std::lround(share * kComplete));
    // A poll that finds no progress leaves the running tween alone, and the goal never moves
    // backwards.
    if (percentage <= shownPercentage) return;

    const bool isComplete = percentage == kComplete;
    // A partial goal is approached over 10 seconds, so the figure keeps moving between clips. The
    // last stretch takes half a second, so a finished load does not keep the player waiting.
    XQScheduler::getInstance(this)->scheduleTween([this](float value) { showCount(value); },
                                                  isComplete ? 0.5F : 10, static_cast<float>(shownPercentage),
                                                  static_cast<float>(percentage), TweenEase::sineOut, 0,
                                                  kCountKey);
    shownPercentage = percentage;
    if (isComplete) XQScheduler::getInstance(this)->unschedule(kPollKey);
}

void MainLayer::showCount(float percentage) {
    loadingCounter->writeInt(static_cast<int>(std::lround(percentage)));
    // The test is on the unrounded value: 99.9 is already shown as 100 but does not finish the
    // count.
    if (percentage != kComplete) return;

    // The eased count can round to its end a step early; ending it here finishes only once.
    XQScheduler::getInstance(this)->unschedule(kCountKey);
    XQScheduler::getInstance(this)->scheduleTween(
        [this](float opacity) { loadingCounter->setChildrenOpacity(static_cast<int>(std::lround(opacity))); },
        0.3F, 255.0F, 0.0F);
    // The prompt takes the place of the counter on the screen, so it waits until the 0.3 second
    // fade is over.
    after(0.5F, [this] { startTouchable(); });
}

void MainLayer::startTouchable() {
    setEnableSingleTouch(true);
    XQSprite* prompt = ScreenParts::createText("main_label.png", getPromptPosition());
    prompt->setOpacity(0);
    prompt->runAction(
        act::repeatForever(act::sequence({act::fadeIn(0.5F), act::delay(0.5F), act::fadeOut(0.5F)})));
    addChild(prompt);
}

void MainLayer::onTouchEnded(const engine::Touch& touch) {
    // A finger lifted more than kLongestTap from where it came down counts as a drag and is
    // ignored.
    if (getIsCurrentSingleTouch(touch) && (touch.location - touch.startLocation).length() <= kLongestTap)
        playNext();
}

void MainLayer::playNext() {
    ScreenParts::playTouchSound();
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::theme);
}
