/*
 * Builds a strip of cards and turns touches on it into a selected theme or a change of scene.
 * Touch handlers only record where the finger is and how far the strip should be pulled;
 * updateAlign() then moves the strip there a little at a time. A release becomes a glide over
 * several cards, a tap on one card or nothing. A tap stores the current theme before anything
 * opens, because the functions that enter a scene read the theme from AppData. The first visit
 * runs a timed demonstration before start() fills the cards with their information.
 */
#include "menus/ThemeLayer.h"

#include <algorithm>
#include <cmath>

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "menus/MenuFlow.h"
#include "popups/PopupReward.h"
#include "popups/PopupThemeUnlock.h"
#include "ui/SceneKey.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr int kLastTheme = kThemeCount - 1;
constexpr int kGuideDepth = 110;
constexpr float kBlinkSeconds = 2;
constexpr float kEnterDelay = 0.8F;  // Time for the creature to answer the tap.

// A finger that has once been this far from its start no longer taps, even if it comes back.
constexpr float kTapReach = 10;
constexpr float kDragShare = 0.8F;  // Of the finger's travel, that the strip follows.
constexpr float kEndStretch = 20;   // How far the strip gives at either end.
constexpr float kPullPerTick = 0.1F;
constexpr float kSmoothing = 0.8F;
constexpr float kFlingGain = 50;
constexpr float kGlideSecondsPerCard = 0.06F;
constexpr char kTrackingKey[] = "touch_tracking";

// A slide to the left and back to the middle of the window.
engine::Action* createSwipe(const engine::Node& node) {
    const auto slideTo = [&node](float x) {
        // Only x changes; the node keeps the height it has when the action is built.
        const engine::Vec2 place{ScreenParts::fromCentre(x, 0).x, node.getPosition().y};
        return act::ease(engine::Ease::cubicInOut, act::moveTo(0.4F, place));
    };
    return act::sequence({slideTo(-100), act::delay(0.4F), slideTo(0)});
}

// The current theme must be set before this, since the best score is read from its data. A best
// score of 0 sends the player through the tutorial, which is first told to go on to the game.
void enterTraining() {
    AppData& data = getData();
    data.setCurrentLevel(1);
    const bool needsGuide = data.getCurrentThemeData()->getBestScore() == 0;
    if (needsGuide) data.setTutorialNextScene(SceneKey::game);
    XQSceneDirector::getFinalInstance()->changeScene(needsGuide ? SceneKey::tutorial : SceneKey::game);
}

void enterHunt() {
    AppData& data = getData();
    data.setCurrentLevel(data.getCurrentThemeData()->getEnableLevel());
    // Level 1 leads to the opening story instead of the level screen.
    if (data.getCurrentLevel() == 1) return MenuFlow::getInstance()->showOpeningStory();
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::level);
}

void enterCard(int theme) {
    switch (theme) {
        case ThemeContainer::kWeapons:
            return XQSceneDirector::getFinalInstance()->changeScene(SceneKey::weapon);
        case kTrainingTheme: return enterTraining();
        default: return enterHunt();
    }
}

}  // namespace

bool ThemeLayer::init() {
    if (!StripLayer::init()) return false;
    setEnableBackScene(true);
    setEnableSingleTouch(true);

    AppData& data = getData();
    const std::string origin = XQSceneDirector::getFinalInstance()->getPrevSceneKey();
    createBackground();
    createElements();
    createThemes(origin == SceneKey::title ? kTrainingTheme : data.getCurrentTheme());
    if (origin != SceneKey::title) checkThemeUnlock();

    if (data.getSettingData()->getIsThemeGuiding()) {
        start();
    } else {
        // The flag is saved before the demonstration begins, so leaving halfway does not bring it
        // back on the next visit.
        data.getSettingData()->setIsThemeGuiding(true);
        data.saveSettingData();
        startWithUserGuide();
    }
    if (!XQStringUtils::hasSuffixInVector(origin, {SceneKey::title, SceneKey::weapon, SceneKey::setting})) {
        data.loadAllThemeRank();
    }
    return true;
}

// The colours of the two end cards, which show when the strip is pulled past its ends.
void ThemeLayer::createBackground() {
    const engine::Size half{engine::windowSize().width / 2, engine::windowSize().height};
    const engine::Rgb last = getData().getThemeColorDataVec()[ThemeContainer::kComingSoon].color1;
    auto* right = engine::ColourLayer::create(withAlpha(last), half);
    // Each layer covers half the window, so in a window 320 wide this one begins at 160.
    right->setPositionX(half.width);
    addChild(engine::ColourLayer::create(withAlpha(ScreenParts::getMenuColours().color1), half),
             ScreenParts::kGroundDepth);
    addChild(right, ScreenParts::kGroundDepth);
}

void ThemeLayer::createElements() {
    const engine::Size window = engine::windowSize();
    const auto inset = static_cast<float>(XQSystemUtils::getScreenRound());
    auto* menu = ScreenParts::addMenu(this, {window.width - inset, window.height});
    getPauseToFadeNodeVec().emplace_back(menu);
    const engine::Rgb tint = getData().getThemeColorDataVec()[kTrainingTheme].color2;
    menu->addChild(ScreenParts::createTintedButton("topUI_btnSetting.png", {24, 24}, {2, 4}, tint,
                                                   [this](auto*) { listenerMenu(); }));
    menu->alignBounding(XQAlignBounding::rightTop);
}

void ThemeLayer::createThemes(int selectedTheme) {
    createStrip({.firstNumber = ThemeContainer::kWeapons}, ScreenParts::fromCentre(0, 0), selectedTheme);
    for (int theme = ThemeContainer::kWeapons; theme <= ThemeContainer::kComingSoon; ++theme) {
        // The strip numbers its cards from kWeapons, so adding them in this order is what lets
        // getTheme() find a card by its theme.
        addCard(ThemeContainer::create(theme));
    }
    startStrip();
}

void ThemeLayer::start() {
    // The information has to be there before the rows start to alternate. The coming soon card
    // gets none.
    for (int theme = ThemeContainer::kWeapons; theme <= kLastTheme; ++theme) getTheme(theme)->createInfo();
    after(0.1F, [this] {
        // One round lasts 4 seconds: the score at 0, the rank at 2, the score again at 4.
        runAction(act::repeatForever(act::sequence({
            act::call([this] { blinkTo(ThemeContainer::Row::score); }),
            act::delay(kBlinkSeconds),
            act::call([this] { blinkTo(ThemeContainer::Row::rank); }),
            act::delay(kBlinkSeconds),
        })));
    });
    checkRewardIvory();
}

// On the very first visit a hand shows that the strip can be dragged.
void ThemeLayer::startWithUserGuide() {
    setPassivedDisableAllMenu(true);
    // While this is set, updateAlign() leaves the strip alone; otherwise it would pull against the
    // swipe below.
    isGuiding = true;

    const auto addGuide = [this](const char* file, engine::Vec2 anchor, float shownAt) {
        XQSprite* picture = ScreenParts::createPicture(file, ScreenParts::fromCentre(0, -88), anchor);
        picture->setVisible(false);
        addChild(picture, kGuideDepth);
        after(shownAt, [picture] { picture->setVisible(true); });
        return picture;
    };
    XQSprite* hand = addGuide("gameGuide_hand.png", {0.25F, 0.95F}, 0.5F);
    XQSprite* tapMark = addGuide("gameGuide_hand_tab.png", {0.5F, 0}, 1);

    after(1.5F, [this, hand, tapMark] {
        // The hand, the mark and the strip run the same swipe and so move together. It ends at the
        // middle, which is also where the strip rests.
        hand->runAction(act::sequence({createSwipe(*hand), act::fadeOut(0.2F), act::removeSelf()}));
        tapMark->runAction(act::sequence({createSwipe(*tapMark), act::removeSelf()}));
        stripLayer->runAction(createSwipe(*stripLayer));
    });
    // The swipe takes 3 x 0.4 = 1.2 seconds from 1.5, and the hand fades for 0.2 more, so all
    // movement is over by 2.9.
    after(3.1F, [this] {
        start();
        isGuiding = false;
        setPassivedDisableAllMenu(false);
    });
}

void ThemeLayer::blinkTo(ThemeContainer::Row row) const {
    for (int theme = kTrainingTheme; theme <= kLastTheme; ++theme) getTheme(theme)->blinkTo(row);
}

// A lock falls only where the player can see it.
void ThemeLayer::checkThemeUnlock() {
    const auto unlock = [this] {
        // The selection is read when the delay has passed, not when the check was ordered. The two
        // end cards give even the first and the last theme a neighbour on both sides.
        for (const int side : {-1, 0, 1}) getTheme(getSelected() + side)->checkAndUnlockInfo();
    };
    after(0.5F, unlock, "ThemeLayer::_unlock_check");
}

void ThemeLayer::checkRewardIvory() {
    const auto offer = [] {
        const AppData& data = getData();
        // Ivory left from an earlier round goes first, and one call offers at most one popup.
        if (data.getInventoryData()->getRewardIvoryFromPreviousPlay() > 0) {
            XQSceneDirector::getFinalInstance()->showPopupTween(
                PopupReward::create(PopupRewardType::PreviousPlay));
        } else if (data.getSettingData()->getIsRewardDaily()) {
            XQSceneDirector::getFinalInstance()->showPopupTween(PopupReward::create(PopupRewardType::Daily));
        }
    };
    after(0.8F, offer, "ThemeLayer::_reward_check");
}

void ThemeLayer::updateAlign() {
    if (!isGuiding) {
        const engine::Vec2 position = stripLayer->getPosition();
        // Each call closes a tenth of the gap that is left. With dragOffset at -40 a resting strip
        // moves by 4, then by 3.6, and once dragOffset is 0 it eases back the same way.
        stripLayer->setPosition(position +
                                (ScreenParts::fromCentre(dragOffset, 0) - position) * kPullPerTick);
    }
    StripLayer::updateAlign();
}

// Travel to the left is negative and raises the number. With cards 100 wide, a travel of -60
// rounds to -1 card and gives from + 1, while -40 rounds to 0 and changes nothing. The clamp keeps
// the end cards from being selected.
int ThemeLayer::getThemeAfterTravel(int from, float travel) const {
    const auto cards = static_cast<int>(std::lround(travel / getTheme(from)->getCardWidth()));
    return std::clamp(from - cards, kTrainingTheme, kLastTheme);
}

void ThemeLayer::followFinger() {
    // Each tick leaves a fifth of the lag: 50 becomes 10, then 2. A finger that rests before it
    // lifts therefore flings nothing.
    smoothedX += (lastX - smoothedX) * kSmoothing;
}

bool ThemeLayer::onTouchBegan(const engine::Touch& touch) {
    isTap = true;
    // Equal values mean that a new touch starts with no travel and no lag from the one before.
    touchStartX = lastX = smoothedX = touch.location.x;
    stopGlide();
    XQScheduler::getInstance(this)->schedule([this](float) { followFinger(); }, kTrackingKey);
    return StripLayer::onTouchBegan(touch);
}

void ThemeLayer::onTouchMoved(const engine::Touch& touch) {
    if (!getIsCurrentSingleTouch(touch) || touch.location.x < 1) return;
    lastX = touch.location.x;
    if ((touch.location - touch.startLocation).length() >= kTapReach) isTap = false;

    const float travel = lastX - touchStartX;
    dragOffset = travel * kDragShare;
    // At the first theme a pull of 100 to the right would give 80 and is cut to 20; at the last
    // theme the same holds to the left. Pulls towards other themes are not cut.
    if (getSelected() == kTrainingTheme) dragOffset = std::min(dragOffset, kEndStretch);
    if (getSelected() == kLastTheme) dragOffset = std::max(dragOffset, -kEndStretch);

    const int target = getThemeAfterTravel(getSelected(), travel);
    if (target == getSelected()) return;
    slideTo(target);
    isTap = false;
    // Travel is measured afresh from here, so the next card again needs half a card's width.
    touchStartX = lastX;
    dragOffset = 0;
    // An extra step takes out most of the lag, so that the movement just spent on this card counts
    // less as a fling.
    followFinger();
}

void ThemeLayer::onTouchEnded(const engine::Touch& touch) {
    if (!getIsCurrentSingleTouch(touch)) return;
    endDrag();
    // endDrag() leaves lastX and smoothedX as they are, so the lag can still be read. A finger 4
    // ahead to the left gives -4 x 50 = -200, two cards of width 100, which glide by in 0.12
    // seconds.
    const int target = getThemeAfterTravel(getSelected(), kFlingGain * (lastX - smoothedX));
    if (target != getSelected()) {
        const auto cards = static_cast<float>(std::abs(target - getSelected()));
        glideTo(target, cards * kGlideSecondsPerCard, TweenEase::powerInAlias, 1.9F);
    } else if (const std::optional<int> theme = findCardAt(touch.location); theme && isTap) {
        applyThemeMenu(*theme);
    }
}

void ThemeLayer::endDrag() {
    XQScheduler::getInstance(this)->unschedule(kTrackingKey);
    dragOffset = 0;
}

// A popup may open under a finger, whose release the screen then never hears of.
void ThemeLayer::pauseProcess() {
    endDrag();
    StripLayer::pauseProcess();
}

void ThemeLayer::applyThemeMenu(int theme) {
    if (theme == ThemeContainer::kComingSoon) return;
    ScreenParts::playTouchSound();
    // The weapons card is no theme, so the training camp is stored in its place. This comes before
    // the popup and the entry, neither of which is handed the theme to look up.
    getData().setCurrentTheme(std::max(theme, kTrainingTheme));
    if (getTheme(theme)->getIsLockInfo()) {
        return XQSceneDirector::getFinalInstance()->showPopupTween(PopupThemeUnlock::create());
    }
    // Input stays off through the delay, so no second tap can start another change of scene.
    setPassivedDisableAllMenu(true);
    getTheme(theme)->animateThemeSelecting();
    after(kEnterDelay, [theme] { enterCard(theme); });
}

void ThemeLayer::listenerMenu() const {
    // On the way back from the settings, init() opens the strip at this theme.
    getData().setCurrentTheme(getSelected());
    ScreenParts::playTouchSound();
    XQSceneDirector::getFinalInstance()->changeScene(SceneKey::setting);
}
