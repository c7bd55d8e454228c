#include "animals/ClipActorAnimalT2.h"

#include "actors/Field.h"
#include "animals/ActorAnimalHead.h"
#include "animals/Dice.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace {

constexpr int kMostWeaponsTolerated = 4;
constexpr float kSecondsBetweenShakes = 2;
constexpr int kChargeRepeat = 100;
constexpr float kRestAfterBrokenCharge = 0.2F;

constexpr int kSteamFrames = 27;
constexpr float kSteamFrameSeconds = 0.025F;
constexpr int kSteamOpacity = 127;
constexpr float kSteamTilt = -60;  // Degrees from the head.

void addGuard(Plan& plan) {
    plan.add("defense3_up");
    if (roll(50)) plan.add("defense3_step1");
    if (roll(50)) plan.add("defense3_step2");
    plan.add("defense3_down");
}

void addGuardBackwards(Plan& plan) {
    plan.addReversed("defense3_down");
    if (roll(50)) plan.addReversed("defense3_step1");
    if (roll(50)) plan.addReversed("defense3_step2");
    plan.addReversed("defense3_up");
}

// Backs away under guard on one foot, for up to two steps.
void addGuardedShuffle(Plan& plan) {
    plan.addReversed("defense3_down");
    if (roll(50)) {
        plan.addReversed("defense3_step1", rollBetween(0, 1));
    } else if (roll(50)) {
        plan.addReversed("defense3_step2", rollBetween(0, 1));
    }
    plan.addReversed("defense3_up");
}

}  // namespace

void ClipActorAnimalT2::initSetting() {
    steamSprite = XQSprite::createWithSpriteFrameName("@effect_game_steam_01.png");
    if (steamSprite) {
        steamSprite->setAnchor({1, 0.5F});
        steamSprite->setOpacity(kSteamOpacity);
        steamSprite->setScale(field->getAnimalScale() + 0.2F);
        worldLayer->addChild(steamSprite, Depth::effect);
    }
    ClipActorAnimal::initSetting();
}

void ClipActorAnimalT2::animateSteam() {
    if (!steamSprite || !headActor || !headActor->getActorSkin()) return;
    steamSprite->runAction(
        XQActionUtils::getAnimateFromCache("@effect_game_steam_%02i.png", kSteamFrames, kSteamFrameSeconds));
    steamSprite->setPosition(headActor->getKeepingPointInSkin("naris"));
    steamSprite->setRotation(headActor->getActorSkin()->getRotation() + kSteamTilt);
}

void ClipActorAnimalT2::decide() {
    if (isGuarding()) return;
    if (getHunter().isDeath) return standOverHunter();
    if (isChargeRun) return;

    if (isHunterFar()) {
        closeIn();
    } else if (isHunterClose()) {
        interruptWith({"attack2"});
    } else if (isWornDown() && roll(getIQValue(20, 50))) {
        lashOut();
    } else if (wantsToShakeBody(kMostWeaponsTolerated)) {
        shakeBody();
    } else if (wantsToShakeHead(kMostWeaponsTolerated)) {
        shakeHead();
    } else if (spotsHunterDrawing()) {
        answerAim();
    } else if (isWithin(200, 10)) {
        jostle();
    }
}

void ClipActorAnimalT2::standOverHunter() {
    if (!isChargeRun && isBesideFallenHunter()) return;
    Plan plan;
    if (isChargeRun) {
        isChargeRun = false;
        plan.add("attack2");
    } else if (isCrowdingFallenHunter()) {
        plan.addReversed("walking");
    } else {
        plan.add("attack1");
    }

    if (roll(30)) {
        plan.add("attack3_ready", rollBetween(0, 1));
    } else if (roll(30)) {
        plan.add("defense2");
    } else if (roll(50)) {
        plan.add("defense1");
    } else {
        plan.add({"defense3_up", "defense3_down"});
    }
    windDownWith(plan);
}

void ClipActorAnimalT2::closeIn() {
    Plan plan;
    if (roll(getIQValue(40, 30))) {
        plan.addFirstRolled(50, {"attack1", "attack2"});
        return chargeAfter(plan, 0);
    }
    plan.add("attack1");
    if (roll(getIQValue(20, 60))) plan.add("attack2");
    if (roll(getIQValue(50, -40))) plan.add("walking");
    if (roll(50)) plan.add({"defense3_up", "defense3_down"});
    interruptWith(plan);
}

void ClipActorAnimalT2::lashOut() {
    Plan plan;
    if (roll(getIQValue(50, -40))) {
        addGuard(plan);
    } else {
        plan.add(hasLungeRoom() && roll(60) ? "attack1" : "attack2");
    }
    interruptWith(plan);
}

void ClipActorAnimalT2::shakeBody() {
    Plan plan;
    plan.add("shakeBody", rollBetween(1, 2));
    if (roll(getIQValue(30, 60))) {
        plan.add("attack2");
    } else if (roll(50)) {
        plan.add("defense2");
    }
    if (roll(50)) addGuard(plan);
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT2::shakeHead() {
    Plan plan;
    plan.add("shakeHead", rollBetween(1, 2));
    if (roll(50)) {
        addGuard(plan);
    } else if (roll(50)) {
        plan.add("defense1");
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT2::answerAim() {
    if (roll(getIQValue(10, 40))) return chargeAfter({}, rollBetween(0, 2));

    Plan plan;
    if (roll(getIQValue(40, 40))) {
        plan.add("attack2");
    } else if (hasLungeRoom() && roll(50)) {
        plan.add("attack1");
    } else if (roll(getIQValue(40, -30))) {
        plan.addReversed("walking");
    }

    const bool standsGround = roll(40);
    if (roll(getIQValue(20, 40))) plan.add("attack2");
    if (standsGround) {
        if (roll(50)) {
            plan.add("defense1");
        } else if (roll(getIQValue(40, -35))) {
            plan.addReversed("walking");
        }
        plan.add("defense2", rollBetween(0, 1));
    } else {
        if (roll(50)) plan.add("defense2");
        addGuardedShuffle(plan);
    }
    follow(plan);
}

void ClipActorAnimalT2::jostle() {
    if (roll(getIQValue(20, 30))) return chargeAfter({}, rollBetween(1, 2));

    Plan plan;
    if (hasLungeRoom() && roll(50)) plan.add("attack1");
    if (roll(40)) {
        addGuardBackwards(plan);
    } else if (roll(40)) {
        plan.addFirstRolled(50, {"walking", "defense2"});
        plan.add("attack2");
    } else {
        if (roll(getIQValue(20, 40))) plan.add("attack2");
        plan.add({"defense3_up", "defense3_down"});
    }
    follow(plan);
}

void ClipActorAnimalT2::chargeAfter(Plan plan, int windUpRepeat) {
    isChargeRun = true;
    plan.add("attack3_ready", windUpRepeat);
    plan.add("attack3_run", kChargeRepeat);
    follow(plan);
}

void ClipActorAnimalT2::watchAttackRun() {
    if (!isChargeRun || !isHunterClose()) return;
    isChargeRun = false;
    interruptWith({"attack2"});
}

void ClipActorAnimalT2::reactToHit() {
    if (!isPlaying("attack3_run")) return;
    isChargeRun = false;
    Plan plan;
    if (roll(30)) {
        plan.addReversed("walking");
    } else {
        addShakeOr(plan, "defense2");
    }
    breakOffWith(plan, kRestAfterBrokenCharge);
}

void ClipActorAnimalT2::onLabelListFinished() {
    idleAtRandom(planAmble());
}

// Played backwards, the guard goes up with "defense3_down".
bool ClipActorAnimalT2::isGuarding() const {
    return isPlayingForward("defense3_up") || isPlaying("defense3_step1|defense3_step2") ||
           isPlayingReversed("defense3_down");
}

bool ClipActorAnimalT2::hasLungeRoom() const {
    return hasRoomFor(getMoveValue("attack1"), {10, 10});
}
