/*
 * Builds the strip of day cards, opens it in one of four ways and starts the day that is chosen.
 * init reads the arrival first, because the back button, the bubble and the touch handling all
 * depend on it. In the two automatic arrivals timers choose and start the day, while otherwise a
 * tap on the selected card reaches applyLevelMenu through the base class. Both ways end in
 * enterDay, except that day 1 picked by hand goes to the opening story instead.
 */
#include "menus/LevelLayer.h"

#include "data/AppData.h"
#include "menus/MenuFlow.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr float kTapReach = 80;
constexpr float kShiftSeconds = 0.15F;
constexpr float kFadeSeconds = 0.5F;
constexpr float kStartDelay = 1.5F;

// A number stands left of the centre to balance its day label; the ending has no label.
engine::Vec2 getStripPosition(int day) {
    return ScreenParts::fromCentre(day == kEndingLevel ? 0 : -8, -63);
}

void enterDay(int day) {
    XQSceneDirector::getFinalInstance()->changeScene(day == kEndingLevel ? SceneKey::ending : SceneKey::game);
}

}  // namespace

LevelLayer::LevelLayer() : ScalingStripLayer(kTapReach) {}

bool LevelLayer::init() {
    if (!ScalingStripLayer::init()) return false;
    setEnableBackScene(true);
    arrival = takeArrival();
    ScreenParts::addGround(this, getData().getCurrentThemeColorData().color1);
    if (!getIsAutoMode()) createElements();
    createLevels();
    playArrival();
    return true;
}

// Each flag holds for one arrival.
LevelLayer::Arrival LevelLayer::takeArrival() {
    AppData& data = getData();
    const bool isOnADay = data.getCurrentLevel() <= kLastLevel;
    // The later tests override the earlier ones, so autoNext wins over autoSelect, and both win
    // over slideNext. With the ending as the current level neither automatic start is taken. All
    // three flags are cleared below, the losing ones too, or they would act on a later visit.
    Arrival asked = data.getIsSldeNextLevel() ? Arrival::slideNext : Arrival::browse;
    if (isOnADay && data.getIsAutoSelectLevel()) asked = Arrival::autoSelect;
    if (isOnADay && data.getIsAutoNextLevel()) asked = Arrival::autoNext;
    data.setIsSldeNextLevel(false);
    data.setIsAutoSelectLevel(false);
    data.setIsAutoNextLevel(false);
    return asked;
}

void LevelLayer::createElements() {
    const engine::Rgb tint = getData().getCurrentThemeColorData().color2;
    backMenu = ScreenParts::addBackMenu(this, tint, [this](auto*) { listenerMenu(); });
}

void LevelLayer::createLevels() {
    const AppData& data = getData();
    const int current = data.getCurrentLevel();
    const int furthest = data.getCurrentThemeData()->getEnableLevel();

    // The wide gap after the selected day holds its label. The others must stand twice as wide as the gaps
    // within a small number, of which "11" has the widest, or neighbouring days read as one number.
    createStrip({.nearGap = 40, .nextGap = 110, .farGap = 20}, getStripPosition(current), current);
    for (int day = 1; day <= kEndingLevel; ++day) {
        // With a furthest day of 5, cards 1 to 5 are active and 6 onwards are not.
        LevelContainer* card = LevelContainer::create(day, day <= furthest);
        if (getIsAutoMode()) {
            card->enterAutoMode();
        } else if (day == furthest) {
            card->addToggle(ScreenParts::createPicture("level_bubbleMe.png", {}, {0, 0}));
        }
        addCard(card);
    }
    startStrip();
}

void LevelLayer::playArrival() {
    const auto slideOn = [this] { slideTo(getSelected() + 1); };
    // The selection is read when the timer fires, not now. In autoNext with day 4 current, the
    // slide at 1.1 seconds selects day 5, and the start at 3 seconds therefore takes day 5.
    const auto startSelected = [this] { applyLevelMenu(getSelected()); };
    switch (arrival) {
        case Arrival::browse: setEnableSingleTouch(true); break;
        case Arrival::slideNext:
            after(0.7F, [this, slideOn] {
                slideOn();
                // Touch comes on only after the slide has been asked for, so a drag cannot begin
                // from the old day during the wait.
                setEnableSingleTouch(true);
            });
            break;
        case Arrival::autoSelect: after(2.5F, startSelected); break;
        case Arrival::autoNext:
            after(1.1F, slideOn);
            after(3, startSelected);
            break;
    }
}

void LevelLayer::onSelectionChanged(int previous) {
    const engine::Vec2 from = getStripPosition(previous);
    const engine::Vec2 to = getStripPosition(getSelected());
    // Ordinary days share one position, so the strip moves only when the selection enters or
    // leaves the ending.
    if (from == to) return;
    XQScheduler::getInstance(this)->scheduleTween([this](engine::Vec2 at) { stripLayer->setPosition(at); },
                                                  kShiftSeconds, from, to, TweenEase::sineOut, 0,
                                                  "_levelMass_tween");
}

void LevelLayer::applyLevelMenu(int day) {
    if (!getDay(day)->getIsActive()) return;
    // Stored before the branches below, because the strip that follows the opening story starts
    // whichever day is current.
    getData().setCurrentLevel(day);
    if (getIsAutoMode()) return enterDay(day);

    ScreenParts::playTouchSound();
    if (day == 1) return MenuFlow::getInstance()->showOpeningStory();
    setPassivedDisableAllMenu(true);
    fadeOutAround(day);
    MenuFlow::getInstance()->announceDay(day);
    after(kStartDelay, [day] { enterDay(day); });
}

void LevelLayer::fadeOutAround(int day) {
    // The chosen card loses only its bubbles and stays in view. The fades take 0.5 seconds, well
    // inside the 1.5 seconds before the scene changes.
    getDay(day)->hideToggTween(kFadeSeconds);
    for (int other = 1; other <= kEndingLevel; ++other) {
        if (other != day && getDay(other)->getIsVisible()) getDay(other)->hideTween(kFadeSeconds);
    }
    // backMenu exists here, since auto mode leaves applyLevelMenu before the fade.
    XQDisplayUtils::effectFadeOut(backMenu, kFadeSeconds);
}

void LevelLayer::listenerMenu() {
    ScreenParts::playTouchSound();
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::theme);
}
