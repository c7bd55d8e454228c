// The guides: stepping back and throwing take turns until the player goes on; then the animal shows
// where a hit counts most.
#include <fmt/core.h>

#include "animals/ClipSpriteAnimal.h"
#include "data/AppData.h"
#include "engine/scene/Director.h"
#include "hunter/ClipSpriteHunter.h"
#include "hunter/HunterLabels.h"
#include "story/TutorialLayer.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

// Each timed step has a key of its own, so that guide2 can cancel whatever is still pending before
// it removes the hand.
constexpr char kFingerDownKey[] = "_handTab1_";
constexpr char kFingerUpKey[] = "_handTab2_";
constexpr char kDragKey[] = "_handDrag_";
constexpr char kShootKey[] = "_handShoot_";
constexpr char kStepBackKey[] = "_stepBack_";
constexpr int kHandDepth = 1100;

// The strides of the backward walk that the guide acts out.
constexpr int kBackStrides = 3;

// From where the hunter stands.
constexpr engine::Vec2 kTapBeside{163, 67};
constexpr engine::Vec2 kTapOnHunter{-39.6F, 67};
// The drag begins at kTapOnHunter, so it runs 80.4 points left and 80 down, close to a straight
// diagonal.
constexpr engine::Vec2 kDragEnd{-120, -13};

// The old list goes first, so that the walk does not wait behind earlier labels. Walking is queued
// with a count of 2, one less than the three strides that the slide is timed for, and base then
// holds for good.
void stepBack(ClipSpriteHunter& hunter) {
    hunter.removeLabelList();
    hunter.addLabel(HunterLabel::walking, kBackStrides - 1, true);
    hunter.addLabel(HunterLabel::base, XQSpriteClip::kForever);
    hunter.playLabelList();
}

// Either aid may be null. The pose is only taken back from throwReady, since guide2 can also come
// in while he walks or stands.
void lowerWeapon(ClipSpriteHunter& hunter) {
    for (XQSprite* aid : {hunter.getArrowSprite(), hunter.getWeaponGuide()}) {
        if (aid) aid->setVisible(false);
    }
    if (hunter.getCurrentLabel() == HunterLabel::throwReady) hunter.animateReadyBack();
}

}  // namespace

void TutorialLayer::guide1_1() {
    runStepActions();
    if (hunterView) hunterView->setPosition(hunterStand);
    pointAt(hunterStand + kTapBeside);
    const auto press = [this] {
        tapSprite->setVisible(true);
        if (hunterView) {
            stepBack(*hunterView);
            // The slide reads the duration of the current clip, so the walk must have been started
            // by now.
            slideBackWhileWalking();
        }
    };
    after(0.5F, press, kFingerDownKey);
    after(1.8F, [this] { tapSprite->setVisible(false); }, kFingerUpKey);
    pushTextCleanUp(fadeInGuideText(1));
    after(2.5F, [this] { guide1_2(); }, kNextStepKey);

    // Without a best score in this theme, the way on to headGuide is first enabled in guide1_2,
    // once the step back has been shown.
    const bool hasPlayedHere = AppData::getInstance()->getCurrentThemeData()->getBestScore() > 0;
    if (hasPlayedHere) enableCheckStep(GuideStep::headGuide, 0.5F);
}

// The other half of the loop: press at 0.5 s, drag from 1 s, throw at 2.5 s, and back to guide1_1
// at 4 s. Points are taken from where the hunter is now, not from hunterStand, as he has just
// stepped back.
void TutorialLayer::guide1_2() {
    runStepActions();
    pointAt(getHunterPlace() + kTapOnHunter);
    const auto press = [this] {
        tapSprite->setVisible(true);
        if (hunterView) hunterView->animateReady(handSprite->getPosition(), true);
    };
    after(0.5F, press, kFingerDownKey);
    after(1, [this] { dragAndShoot(); }, kFingerUpKey);
    pushTextCleanUp(fadeInGuideText(2));
    after(4, [this] { guide1_1(); }, kNextStepKey);
    enableCheckStep(GuideStep::headGuide, 0.5F);
}

void TutorialLayer::guide2() {
    runStepActions();
    // This has to come before the removal below. The pending steps use handSprite and tapSprite,
    // and kNextStepKey would lead back into the loop.
    for (const char* key : {kNextStepKey, kFingerDownKey, kFingerUpKey, kDragKey, kShootKey, kStepBackKey}) {
        XQScheduler::getInstance(this)->unschedule(key);
    }
    removeChild(std::exchange(tapSprite, nullptr));
    removeChild(std::exchange(handSprite, nullptr));

    if (hunterView) lowerWeapon(*hunterView);
    // He leaves from his present place, which may be anywhere along the step back, while the
    // animal enters from 80 points beyond the right edge.
    slideView(hunterView, getHunterPlace().x, -50, hunterStand.y);
    slideView(animalView, engine::windowSize().width + 80, animalStand.x, animalStand.y);
    if (animalView) after(1.5F, [this] { animalView->showDamageBubble(1); });
    fadeInGuideText(3);
    enableCheckStep(GuideStep::nextScene, 1);
}

// The view walks on the spot; carrying it back as far as his strides would take him shows the player
// that he steps away. The next round of the guide puts him back where he stood.
void TutorialLayer::slideBackWhileWalking() {
    const auto place = [this](engine::Vec2 position) { hunterView->setPosition(position); };
    const engine::Vec2 from = hunterView->getPosition();
    const float stride = hunterView->getClipData()->getTravel(HunterLabel::walking);
    // With a travel of 20 and a clip scale of 0.5, for instance, he moves 20 * 3 * 0.5 = 30 points
    // in the time of three walking clips.
    const float travel = stride * kBackStrides * hunterView->getClipScale();
    XQScheduler::getInstance(this)->scheduleTween(place, hunterView->getCurrentDuration() * kBackStrides,
                                                  from, from - engine::Vec2{travel, 0}, TweenEase::linear, 0,
                                                  kStepBackKey);
}

engine::Vec2 TutorialLayer::getHunterPlace() const {
    return hunterView ? hunterView->getPosition() : hunterStand;
}

// The sprites are made on the first call and reused in later rounds. Each call ends with the
// finger up: the hand on show, even if the last throw hid it, and the tap mark hidden until the
// press.
void TutorialLayer::pointAt(engine::Vec2 position) {
    if (!handSprite) {
        handSprite = ScreenParts::createPicture("gameGuide_hand.png", {}, {0.25F, 0.95F});
        tapSprite = ScreenParts::createPicture("gameGuide_hand_tab.png", {}, {0.5F, 0});
        addChild(handSprite, kHandDepth);
        addChild(tapSprite, kHandDepth);
    }
    handSprite->setPosition(position);
    handSprite->setVisible(true);
    tapSprite->setPosition(position);
    tapSprite->setVisible(false);
}

// The drag lasts 1 s and the release comes at 1.5 s, so the aim is held for half a second. Hand
// and hunter get the same position on each step, which keeps the aim under the finger.
void TutorialLayer::dragAndShoot() {
    tapSprite->setVisible(false);
    const auto drag = [this](engine::Vec2 position) {
        handSprite->setPosition(position);
        if (hunterView) hunterView->animateDrag(position);
    };
    XQScheduler::getInstance(this)->scheduleTween(
        drag, 1, handSprite->getPosition(), getHunterPlace() + kDragEnd, TweenEase::linear, 0, kDragKey);
    const auto release = [this] {
        handSprite->setVisible(false);
        if (hunterView) hunterView->animateShoot();
    };
    after(1.5F, release, kShootKey);
}

XQSprite* TutorialLayer::fadeInGuideText(int number) {
    XQSprite* text = addText(fmt::format("gameGuide_txt{}.png", number), -114);
    // Cleared before the fade, so that the text does not show at full strength first.
    text->setOpacity(0);
    XQDisplayUtils::effectFadeIn(text, 0.5F, 0.5F);
    return text;
}
