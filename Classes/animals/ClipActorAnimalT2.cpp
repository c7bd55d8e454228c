/*
 * Picks the beast's moves with dice, builds them into a Plan and adds a charge that lasts over
 * several calls. chargeAfter sets isChargeRun and queues the run; while the flag stands, decide
 * starts no new meeting with a living hunter. watchAttackRun ends the charge with a strike when
 * the hunter is close, reactToHit breaks it off, and standOverHunter closes it when the hunter has
 * died, each clearing the flag. initSetting also makes the steam sprite that animateSteam plays at
 * the nostrils.
 */
#include "animals/ClipActorAnimalT2.h"

#include "actors/Field.h"
#include "animals/ActorAnimalHead.h"
#include "animals/AnimalLabels.h"
#include "animals/Dice.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace {

constexpr float kSecondsBetweenShakes = 2;
constexpr int kChargeRepeat = 100;
constexpr float kRestAfterBrokenCharge = 0.2F;

constexpr int kSteamFrames = 27;
constexpr float kSteamFrameSeconds = 0.025F;
constexpr int kSteamOpacity = 127;
constexpr float kSteamTilt = -60;  // Degrees from the head.

void addGuard(Plan& plan) {
    plan.add(AnimalLabel::defense3Up);
    if (roll(50)) plan.add(AnimalLabel::defense3Step1);
    if (roll(50)) plan.add(AnimalLabel::defense3Step2);
    plan.add(AnimalLabel::defense3Down);
}

void addGuardBackwards(Plan& plan) {
    // Played backwards, Down raises the guard and Up lowers it, so Down comes first here and Up
    // last.
    plan.addReversed(AnimalLabel::defense3Down);
    if (roll(50)) plan.addReversed(AnimalLabel::defense3Step1);
    if (roll(50)) plan.addReversed(AnimalLabel::defense3Step2);
    plan.addReversed(AnimalLabel::defense3Up);
}

// Backs away under guard on one foot, for up to two steps.
void addGuardedShuffle(Plan& plan) {
    plan.addReversed(AnimalLabel::defense3Down);
    // The second roll is made only if the first fails, so at most one foot is used: 50 times in
    // 100 the first step, 25 the second, and 25 the guard just goes up and down.
    if (roll(50)) {
        plan.addReversed(AnimalLabel::defense3Step1, rollBetween(0, 1));
    } else if (roll(50)) {
        plan.addReversed(AnimalLabel::defense3Step2, rollBetween(0, 1));
    }
    plan.addReversed(AnimalLabel::defense3Up);
}

}  // namespace

void ClipActorAnimalT2::initSetting() {
    steamSprite = XQSprite::createWithSpriteFrameName("@effect_game_steam_01.png");
    if (steamSprite) {
        steamSprite->setAnchor({1, 0.5F});
        steamSprite->setOpacity(kSteamOpacity);
        // At an animal scale of 1 the steam is drawn at 1.2.
        steamSprite->setScale(field->getAnimalScale() + 0.2F);
        worldLayer->addChild(steamSprite, Depth::effect);
    }
    ClipActorAnimal::initSetting();
}

void ClipActorAnimalT2::animateSteam() {
    // Steam is an extra: with no sprite, no head or no skin on the head, the call does nothing.
    if (!steamSprite || !headActor || !headActor->getActorSkin()) return;
    steamSprite->runAction(
        XQActionUtils::getAnimateFromCache("@effect_game_steam_%02i.png", kSteamFrames, kSteamFrameSeconds));
    steamSprite->setPosition(headActor->getKeepingPointInSkin("naris"));
    // Position and tilt are set once per call and not tracked afterwards: a head at 20 degrees
    // gives steam at -40. The 27 frames last 0.675 seconds.
    steamSprite->setRotation(headActor->getActorSkin()->getRotation() + kSteamTilt);
}

void ClipActorAnimalT2::decide() {
    if (isGuarding()) return;
    if (getHunter().isDeath) return standOverHunter();
    if (!isChargeRun) meetHunter();
}

void ClipActorAnimalT2::standOverHunter() {
    // A charge skips the early return, because its flag has to be cleared and its run ended with a
    // strike even right beside the body.
    if (!isChargeRun && isBesideFallenHunter()) return;
    Plan plan;
    if (isChargeRun) {
        isChargeRun = false;
        plan.add(AnimalLabel::attack2);
    } else if (isCrowdingFallenHunter()) {
        plan.addReversed(AnimalLabel::walking);
    } else {
        plan.add(AnimalLabel::attack1);
    }

    if (roll(30)) {
        plan.add(AnimalLabel::attack3Ready, rollBetween(0, 1));
    } else if (roll(30)) {
        plan.add(AnimalLabel::defense2);
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense1);
    } else {
        plan.add({AnimalLabel::defense3Up, AnimalLabel::defense3Down});
    }
    windDownWith(plan);
}

void ClipActorAnimalT2::closeIn() {
    Plan plan;
    if (roll(getIQValue(40, 30))) {
        // addFirstRolled may add neither label: at 50 it gives attack1 half the time, attack2 a
        // quarter, and otherwise the charge starts without a lead-in.
        plan.addFirstRolled(50, {AnimalLabel::attack1, AnimalLabel::attack2});
        return chargeAfter(plan, 0);
    }
    plan.add(AnimalLabel::attack1);
    if (roll(getIQValue(20, 60))) plan.add(AnimalLabel::attack2);
    if (roll(getIQValue(50, -40))) plan.add(AnimalLabel::walking);
    if (roll(50)) plan.add({AnimalLabel::defense3Up, AnimalLabel::defense3Down});
    interruptWith(plan);
}

void ClipActorAnimalT2::lashOut() {
    Plan plan;
    if (roll(getIQValue(50, -40))) {
        addGuard(plan);
    } else {
        // The condition is the whole of hasLungeRoom() && roll(60), as && binds tighter than ?:,
        // so without room the answer is attack2.
        plan.add(hasLungeRoom() && roll(60) ? AnimalLabel::attack1 : AnimalLabel::attack2);
    }
    interruptWith(plan);
}

void ClipActorAnimalT2::shakeBody() {
    Plan plan;
    plan.add(AnimalLabel::shakeBody, rollBetween(1, 2));
    if (roll(getIQValue(30, 60))) {
        plan.add(AnimalLabel::attack2);
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense2);
    }
    if (roll(50)) addGuard(plan);
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT2::shakeHead() {
    Plan plan;
    plan.add(AnimalLabel::shakeHead, rollBetween(1, 2));
    if (roll(50)) {
        addGuard(plan);
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense1);
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT2::answerAim() {
    if (roll(getIQValue(10, 40))) return chargeAfter({}, rollBetween(0, 2));

    Plan plan;
    if (roll(getIQValue(40, 40))) {
        plan.add(AnimalLabel::attack2);
    } else if (hasLungeRoom() && roll(50)) {
        plan.add(AnimalLabel::attack1);
    } else if (roll(getIQValue(40, -30))) {
        plan.addReversed(AnimalLabel::walking);
    }

    const bool standsGround = roll(40);
    if (roll(getIQValue(20, 40))) plan.add(AnimalLabel::attack2);
    if (standsGround) {
        if (roll(50)) {
            plan.add(AnimalLabel::defense1);
        } else if (roll(getIQValue(40, -35))) {
            plan.addReversed(AnimalLabel::walking);
        }
        plan.add(AnimalLabel::defense2, rollBetween(0, 1));
    } else {
        if (roll(50)) plan.add(AnimalLabel::defense2);
        addGuardedShuffle(plan);
    }
    follow(plan);
}

void ClipActorAnimalT2::jostle() {
    if (roll(getIQValue(20, 30))) return chargeAfter({}, rollBetween(1, 2));

    Plan plan;
    if (hasLungeRoom() && roll(50)) plan.add(AnimalLabel::attack1);
    if (roll(40)) {
        addGuardBackwards(plan);
    } else if (roll(40)) {
        plan.addFirstRolled(50, {AnimalLabel::walking, AnimalLabel::defense2});
        plan.add(AnimalLabel::attack2);
    } else {
        if (roll(getIQValue(20, 40))) plan.add(AnimalLabel::attack2);
        plan.add({AnimalLabel::defense3Up, AnimalLabel::defense3Down});
    }
    follow(plan);
}

void ClipActorAnimalT2::chargeAfter(Plan plan, int windUpRepeat) {
    // The flag goes up here and not when the run starts, so decide leaves the wind-up alone too.
    isChargeRun = true;
    plan.add(AnimalLabel::attack3Ready, windUpRepeat);
    plan.add(AnimalLabel::attack3Run, kChargeRepeat);
    follow(plan);
}

void ClipActorAnimalT2::watchAttackRun() {
    // The flag is tested and not the label, so a hunter who comes close during the wind-up is
    // struck as well. It is cleared before the strike, so the strike is ordered once.
    if (!isChargeRun || !isHunterClose()) return;
    isChargeRun = false;
    interruptWith({AnimalLabel::attack2});
}

void ClipActorAnimalT2::reactToHit() {
    // A hit during the wind-up does not stop the charge; it has to land during the run itself.
    if (!isPlaying(AnimalLabel::attack3Run)) return;
    isChargeRun = false;
    Plan plan;
    if (roll(30)) {
        plan.addReversed(AnimalLabel::walking);
    } else {
        addShakeOr(plan, AnimalLabel::defense2);
    }
    breakOffWith(plan, kRestAfterBrokenCharge);
}

void ClipActorAnimalT2::onLabelListFinished() {
    idleAtRandom(planAmble());
}

// Played backwards, the guard goes up with "defense3_down".
bool ClipActorAnimalT2::isGuarding() const {
    // Lowering the guard, Down forwards or Up backwards, does not count, so decide is free again
    // as soon as that starts.
    return isPlayingForward(AnimalLabel::defense3Up) ||
           isPlaying({AnimalLabel::defense3Step1, AnimalLabel::defense3Step2}) ||
           isPlayingReversed(AnimalLabel::defense3Down);
}

bool ClipActorAnimalT2::hasLungeRoom() const {
    return hasRoomFor(getMoveValue(AnimalLabel::attack1), {10, 10});
}
