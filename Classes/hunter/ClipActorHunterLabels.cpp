/*
 * Takes the hunter with a physical body from one clip label to the next. The walk and animate
 * methods refill the label list, then play it at once or book it, mostly by what currentLabel says
 * he is doing. When a label starts, onStarted sets off what goes with it on the scheduler:
 * movement, dust, sounds and turns of the weapon. The thrower is told of starts, changes and
 * finishes too, and onFinished takes up a finger that is still pressed. Giving up and dying leave
 * their work on bodies to worldLayer->applySafeStepFunc.
 */
#include "hunter/ClipActorHunter.h"

#include "actors/ActorShadowable.h"
#include "actors/ActorWeapon.h"
#include "actors/Field.h"
#include "engine/core/Random.h"
#include "hunter/Footsteps.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterField.h"
#include "hunter/HunterLabels.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr float kDustScale = 0.6F;

// Radians a second: the least, and the most that chance adds to it.
struct Spin {
    float least;
    float range;
};
constexpr Spin kGearSpin{.least = 5, .range = 10};  // The weapon, the bow and the quiver.
constexpr Spin kLimbSpin{.least = 100, .range = 700};

// The spin has one direction for whatever is flung, as both parts of it are positive. With
// kLimbSpin and a random unit of 0.5 it is 100 + 700 * 0.5 = 450.
void fling(b2Body* body, engine::Vec2 velocity, Spin spin) {
    body->SetAwake(true);
    body->SetLinearVelocity({velocity.x, velocity.y});
    body->SetAngularVelocity(spin.least + spin.range * engine::randomUnit());
}

// Lets the weapon in his hand show on the ground. False when the hand is empty, as just after a throw:
// then the next weapon, which may be about to fade in, is kept out of sight and out of the world.
bool dropIfHeld(ActorWeapon& weapon) {
    XQSprite* skin = weapon.getActorSkin();
    if (!skin) return false;
    if (skin->getOpacity() == 0) {
        skin->setVisible(false);
        // A disabled body takes no part in collisions or simulation but still exists, so the actor
        // can keep its pointer to it.
        weapon.getBody()->SetEnabled(false);
        return false;
    }
    weapon.showShadow();
    weapon.reorder(Depth::fallenWeapon);
    return true;
}

}  // namespace

void ClipActorHunter::walk(bool isBackward) {
    const bool isWalking = currentLabel == HunterLabel::walking;
    // Walking begins only from standing or from walking itself, so a call in the middle of a throw
    // or a run changes nothing.
    if (getIsFailHunting() || (!isWalking && currentLabel != HunterLabel::base)) return;
    // In the same direction the stride is prolonged, not restarted, which also takes back the zero
    // repeat of animateWalkingStop. A change of direction falls through and plays a new list at
    // once.
    if (isWalking && getIsReversePlay() == isBackward) {
        setFrameRepeat(kForever);
        return;
    }
    removeLabelList();
    addLabel(HunterLabel::walking, kForever, isBackward);
    playLabelList();
}

void ClipActorHunter::animateWalkingStop() {
    if (getIsFailHunting() || currentLabel != HunterLabel::walking) return;
    // With no repeats left the stride under way is the last one, and standing is booked to follow
    // it instead of cutting it off.
    setFrameRepeat(0);
    removeLabelList();
    addLabel(HunterLabel::base, kForever);
    bookLabelList();
}

// Walks backward with `strides` as the repeat count, then stands. A standing hunter sets off at
// once; in any other label the list is booked.
void ClipActorHunter::animateFinalWalking(int strides) {
    removeLabelList();
    addLabel(HunterLabel::walking, strides, true);
    addLabel(HunterLabel::base, kForever);
    if (currentLabel == HunterLabel::base) {
        playLabelList();
    } else {
        bookLabelList();
    }
}

void ClipActorHunter::onStarted() {
    const kWeaponData& weapon = thrower.getWeapon();
    const float duration = getCurrentDuration();
    if (currentLabel == HunterLabel::walking) {
        startWalkingStride();
    } else if (currentLabel == HunterLabel::runReady) {
        moveBy(getTravel(), TweenEase::sineIn);
    } else if (currentLabel == HunterLabel::run) {
        startRunningStride();
    } else if (currentLabel == HunterLabel::runFinish) {
        thrower.turnWeapon(weapon.restAngle, duration, getScheduler());
        playFootstep();
    } else if (currentLabel == HunterLabel::throwReady) {
        // The timers of a stride do not end with its label. Without this, the tween and the step
        // sounds of an interrupted walk would run on into the draw.
        cancelStride(*this, getScheduler());
    } else if (thrower.getPhase() == ThrowPhase::releasing) {
        // Bows and blowguns have labels of their own, in which he stands still.
        if (!getReplaceLabelMp().contains(HunterLabel::throws[0])) raiseDust({-60, 5}, true);
    } else if (currentLabel == HunterLabel::success1) {
        // The cancelling has to come first, because the success sound below borrows the key of the
        // first footstep and would be dropped with it.
        cancelStride(*this, getScheduler());
        getScheduler()->scheduleOnce([] { XQAudio::getInstance()->playFX("hunter_success1.wav"); },
                                     duration * 0.3F, getPointerWithString(StrideTimer::firstSound));
    } else if (currentLabel == HunterLabel::success2) {
        thrower.turnWeapon(weapon.runAngle, duration * 0.2F, getScheduler());
    }
    // At throwup the thrower hears of the start only while a weapon is left; for other labels it
    // is told without a condition.
    if (currentLabel != HunterLabel::throwup || getHasWeaponLeft()) thrower.onStarted();
}

// A total below 1 means that weapons never run out. Otherwise the played count is read as what
// remains: a total of 5 with a count of 2 gives true, with a count of 0 false. A failed hunt gives
// false whatever the counts.
bool ClipActorHunter::getHasWeaponLeft() const {
    return !getIsFailHunting() && (field->getTotalWeaponCount() < 1 || field->getPlayedWeaponCount() != 0);
}

void ClipActorHunter::startWalkingStride() {
    const bool isBackward = getIsReversePlay();
    // Only the way forward can be blocked, when the distance falls below the animal's limit. He
    // then walks on the spot: the label and the footsteps go on, but there is no movement and no
    // dust.
    const bool isBlocked = !isBackward && field->getBothDistance() < field->getAnimalGrowValue(60, -50);
    if (!isBlocked) {
        moveBy(isBackward ? -getTravel() : getTravel(), TweenEase::linear);
        // The callback holds a reference of its own, so he cannot be freed while the timer is
        // waiting.
        const auto dust = [self = engine::Retained<ClipActorHunter>(this), isBackward] {
            self->raiseDust({isBackward ? 5.0F : -35.0F, 0}, !isBackward);
        };
        getScheduler()->scheduleOnce(dust, getCurrentDuration() * 0.1F,
                                     getPointerWithString(StrideTimer::dust));
    }
    scheduleWalkingFootsteps(*this, getScheduler());
}

void ClipActorHunter::startRunningStride() {
    // A running label holds two footfalls, one now and one halfway. With a duration of 0.6 the
    // second sounds at 0.3, just as the weapon's turn ends.
    const float halfStride = getCurrentDuration() / 2;
    moveBy(getTravel(), TweenEase::linear);
    thrower.turnWeapon(thrower.getWeapon().runAngle, halfStride, getScheduler());
    raiseDust({-10, 0}, true);
    playFootstep();
    getScheduler()->scheduleOnce(playFootstep, halfStride, getPointerWithString(StrideTimer::firstSound));
}

// He moves by what the clip travels, so that his feet stay where they stand.
float ClipActorHunter::getTravel() const {
    return getClipData()->getTravel(currentLabel);
}

// Over the length of the current label.
void ClipActorHunter::moveBy(float distance, TweenEase ease) {
    // Both ends of the tween are fixed here: from x = 100 a distance of 40 leads to 140, whatever
    // else sets his position meanwhile. The key lets cancelStride stop it.
    const auto move = [self = engine::Retained<ClipActorHunter>(this)](engine::Vec2 to) {
        self->setPosition(to);
    };
    getScheduler()->scheduleTween(move, getCurrentDuration(), getPosition(),
                                  getPosition() + engine::Vec2{distance, 0}, ease, 0,
                                  getPointerWithString(StrideTimer::move));
}

void ClipActorHunter::raiseDust(engine::Vec2 offset, bool isFlipped) {
    field->effectGroundParticle(getPosition() + offset, kDustScale, isFlipped);
}

void ClipActorHunter::onChanged() {
    // The weapon moves during the draw, which changes the aim of a resting finger.
    if (thrower.getIsDrawing()) animateDrag(thrower.getAim().getDragPoint());
    // The order matters: the aim is renewed above, the thrower then works from it, and the
    // weapon's body is updated last, after the changes that it has to follow.
    thrower.onChanged();
    if (thrower.getIsDrawing() && weaponActor) weaponActor->updateBody();
}

void ClipActorHunter::onFinished() {
    thrower.onFinished();
    const bool isFreeAgain = currentLabel == HunterLabel::throwup ||
                             currentLabel == HunterLabel::throwReadyBack ||
                             currentLabel == HunterLabel::runFinish;
    // Without a waiting finger, or after another label, the base class handles the end as usual.
    // The path below skips it and starts an action of its own.
    if (!isFreeAgain || (!isPressShooting && !isPressBackWalking)) {
        XQActorClip::onFinished();
        return;
    }
    // A finger that came down while he was busy takes effect now, as if he were already standing.
    currentLabel = HunterLabel::base;
    // When both presses are waiting, the shot wins over walking back.
    if (isPressShooting) {
        animateReady(thrower.getAim().getDragPoint(), false);
    } else {
        animateWalkingBackward();
    }
}

void ClipActorHunter::animateSuccess() {
    removeLabelList();
    addLabel(HunterLabel::success1);
    addLabel(HunterLabel::success2, kForever);
    playLabelList();
}

// Gives up the hunt. A drawn weapon is first lowered through throwReadyBack; then fail plays and
// failLoop goes on for good. Standing and drawing are broken off at once, while for other labels
// the list is booked.
void ClipActorHunter::animateRenounce() {
    if (getIsFailHunting()) return;
    isRenounce = true;
    if (!field->getIsAnimalWooden()) XQAudio::getInstance()->playFX("timer_over.wav");

    removeLabelList();
    if (thrower.getIsDrawing()) {
        addLabel(HunterLabel::throwReadyBack);
        getWeaponGuide()->setVisible(false);
    }
    addLabel(HunterLabel::fail);
    addLabel(HunterLabel::failLoop, kForever);
    setFrameRepeat(0);
    if (currentLabel == HunterLabel::base || thrower.getIsDrawing()) {
        playLabelList();
    } else {
        bookLabelList();
    }
    // Box2D does not allow a body to be enabled or disabled while the world is stepping, and
    // dropIfHeld may do that, so the drop is deferred.
    worldLayer->applySafeStepFunc(
        [self = engine::Retained<ClipActorHunter>(this)] { self->letGoOfWeapon(); });
}

// This runs later than the call that asked for it, so it checks again that the weapon is still
// there. Only a weapon that was really in his hand is detached; a hidden one stays with the clip.
void ClipActorHunter::letGoOfWeapon() {
    if (!getActor(HunterPart::weapon) || !weaponActor || weaponActor->getIsDestroyed()) return;
    if (dropIfHeld(*weaponActor)) detachActorInClip(HunterPart::weapon);
    removeDragHint();
}

void ClipActorHunter::animateDeath(engine::Vec2 velocity) {
    if (isDeath) return;
    // Set before anything else, so that a second hit cannot scatter him twice.
    isDeath = true;
    getWeaponGuide()->removeFromParent();
    stop();
    // The velocity is copied because the callback may outlast this call. `self` keeps him alive
    // until then, and `this` merely gives short access to his members.
    worldLayer->applySafeStepFunc([this, self = engine::Retained<ClipActorHunter>(this), velocity] {
        getScheduler()->scheduleOnce([] { XQAudio::getInstance()->playFX("hunter_scream1.wav"); }, 0.1F);
        thrower.breakup();
        scatterParts(velocity);
        removeDragHint();
    });
}

void ClipActorHunter::scatterParts(engine::Vec2 velocity) {
    for (const auto& [name, actor] : getActorMp()) {
        b2Body* body = actor->getBody();
        if (!body) continue;
        // The weapon is tested before the cast, so it gets its own treatment whether or not it
        // also counts as shadowable.
        if (actor.get() == weaponActor.get()) {
            // The weapon takes only part of the blow: a velocity of {100, 50} becomes {20, 20}.
            if (dropIfHeld(*weaponActor)) fling(body, {velocity.x * 0.2F, velocity.y * 0.4F}, kGearSpin);
        } else if (auto* accessory = dynamic_cast<ActorShadowable*>(actor.get())) {
            // Drawn separately for x and y, from half to the full velocity, so that pieces of gear
            // fly apart instead of in one line.
            const auto share = [] { return 0.5F + 0.5F * engine::randomUnit(); };
            fling(body, {velocity.x * share(), velocity.y * share()}, kGearSpin);
            accessory->showShadow();
        } else if (getPartKindOf(name) != HunterPartKind::head && velocity != engine::Vec2{}) {
            // Limbs are left alone when the velocity is zero, and the head is never flung. Gear
            // has no such test and still gets its spin.
            fling(body, velocity, kLimbSpin);
        }
    }
}
