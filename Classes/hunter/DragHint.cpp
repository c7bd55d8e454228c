/*
 * Shows how to pull by an arrow and a hand that repeats one stroke. show can be called again and
 * again: the first call starts two delayed timers, and later ones only move the hint along with
 * the weapon. The arrow's visible flag records whether the hint is on, even while the arrow is
 * still fully transparent, and hide relies on it.
 */
#include "hunter/DragHint.h"

#include "actors/Field.h"
#include "engine/actions/Actions.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace act = engine::actions;

namespace {

constexpr float kPictureScale = 1 / 1.5F;  // The pictures are drawn for the tutorial's larger hunter.
constexpr float kArrowDelay = 1.2F;
constexpr float kHandDelay = 1.5F;
constexpr engine::Vec2 kStroke{0, -110};

}  // namespace

XQSprite* DragHint::createArrow(engine::Rgb colour) {
    XQSprite* arrow = XQSprite::create("gameGuide_dragArrow.png");
    if (!arrow) return nullptr;
    arrow->setColour(colour);
    arrow->setAnchor({0.5F, 0});
    arrow->setVisible(false);
    return arrow;
}

bool DragHint::init(engine::Node* parent, XQScheduler* worldScheduler, engine::Rgb colour) {
    scheduler = worldScheduler;
    arrowSprite = createArrow(colour);
    guideHand = XQSprite::create("gameGuide_hand.png");
    if (!arrowSprite || !guideHand) return false;
    arrowSprite->setScale(kPictureScale);
    parent->addChild(arrowSprite, Depth::farLimb);

    guideHand->setAnchor({0.25F, 0.95F});
    guideHand->setRotation(-40);
    // The outer node carries the weapon's place, rotation and the scale, while the hand moves
    // inside it. The stroke of {0, -110} therefore turns with the weapon.
    guideHandNode = XQSprite::create();
    guideHandNode->setScale(kPictureScale);
    guideHandNode->setVisible(false);
    guideHandNode->addChild(guideHand);
    parent->addChild(guideHandNode, Depth::effect);
    return true;
}

void DragHint::show(engine::Vec2 position, float rotation) {
    if (!arrowSprite->getIsVisible()) {
        arrowSprite->setVisible(true);
        // Visible but transparent, so that the test above fails on the next call and the timers
        // are not started twice.
        arrowSprite->setOpacity(0);
        scheduler->scheduleOnce(
            [arrow = arrowSprite] {
                arrow->setOpacity(0);
                XQDisplayUtils::effectFadeIn(arrow, 0.3F);
            },
            kArrowDelay, getPointerWithString("::arrowSprite"));
        // The arrow begins to fade in at 1.2 seconds and takes 0.3, so the hand comes just as the
        // arrow is complete.
        scheduler->scheduleOnce([self = engine::Retained<DragHint>(this)] { self->startGesture(); },
                                kHandDelay, getPointerWithString("::handSprite"));
    }
    arrowSprite->setPosition(position);
    arrowSprite->setRotation(rotation + 180);
    guideHandNode->setPosition(position);
    guideHandNode->setRotation(rotation);
}

void DragHint::startGesture() {
    XQSprite* hand = guideHand;
    const auto putDown = [hand] {
        hand->setPosition({});
        hand->setVisible(true);
    };
    guideHandNode->setVisible(true);
    putDown();
    // hide leaves the hand's loop running, so the old one must end before a new one starts;
    // otherwise two would move the same hand.
    hand->stopAllActions();
    hand->runAction(act::repeatForever(
        act::sequence({act::call(putDown), act::moveTo(1, kStroke), act::delay(0.1F),
                       act::call([hand] { hand->setVisible(false); }), act::delay(0.5F)})));
    hand->setOpacity(0);
    XQDisplayUtils::effectFadeIn(hand, 0.2F);
}

void DragHint::hide() {
    if (!arrowSprite->getIsVisible()) return;
    // Without this, a hunter who stops standing before the delay is over would still get the fade
    // and the gesture.
    scheduler->unschedule(getPointerWithString("::arrowSprite"));
    scheduler->unschedule(getPointerWithString("::handSprite"));
    arrowSprite->setVisible(false);
    guideHandNode->setVisible(false);
}

void DragHint::remove() {
    // Hiding first drops the timers, which would otherwise fire for sprites that have left their
    // parent.
    hide();
    arrowSprite->removeFromParent();
    guideHandNode->removeFromParent();
}
