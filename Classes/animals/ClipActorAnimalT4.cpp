#include "animals/ClipActorAnimalT4.h"

#include "animals/Dice.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr int kMostWeaponsTolerated = 3;
constexpr float kSecondsBetweenShakes = 1;
constexpr float kRestAfterBrokenChase = 1;

constexpr const char* kJaw = "animalT4HeadA2";
constexpr float kJawSpin = 2;
constexpr float kJawSpinTime = 1;

void addDefence(Plan& plan) {
    if (!plan.addFirstRolled(40, {"defense1", "defense2"})) plan.add("defense3");
}

void addHopEitherWay(Plan& plan) {
    if (tossCoin()) {
        plan.addReversed("defense3");
    } else {
        plan.add("defense3");
    }
}

// Adds a swipe or a hop, or returns false.
bool addSwipeOrHop(Plan& plan) {
    if (roll(40)) {
        plan.add("defense2");
    } else if (roll(40)) {
        addHopEitherWay(plan);
    } else {
        return false;
    }
    return true;
}

void addLanding(Plan& plan) {
    if (roll(50)) {
        plan.addReversed("defense3");
    } else {
        plan.add("defense2");
    }
}

}  // namespace

void ClipActorAnimalT4::decide() {
    if (isBusy()) return;
    if (getHunter().isDeath) return standOverHunter();
    if (isCatchRun || isChasing()) return;

    if (isHunterFar()) {
        closeIn();
    } else if (isHunterClose()) {
        strike();
    } else if (isWornDown()) {
        lashOut();
    } else if (wantsToShakeHead(kMostWeaponsTolerated)) {
        shakeHead();
    } else if (wantsToShakeBody(kMostWeaponsTolerated)) {
        shakeBody();
    } else if (isAlert()) {
        if (roll(getIQValue(30, 20))) {
            chaseAlertHunter();
        } else {
            evade();
        }
    } else if (isWithin(200, 80)) {
        if (roll(getIQValue(30, 20))) {
            stalk();
        } else {
            prowl();
        }
    }
}

void ClipActorAnimalT4::standOverHunter() {
    if (!isCatchRun && isBesideFallenHunter()) return;
    isCatchRun = false;
    Plan plan;
    if (isChasing()) plan.add("attack3_end");
    addStepTowardsFallenHunter(plan);
    if (roll(30)) {
        addFeint(plan);
    } else {
        addDefence(plan);
    }
    windDownWith(plan);
}

void ClipActorAnimalT4::closeIn() {
    Plan plan;
    if (roll(getIQValue(30, 20)) && getDistance() < getGrowValue(320, 60)) {
        if (!isInRange()) {
            plan.add({"attack1_start", "attack1_run", "attack1_kickEnd"});
        } else if (roll(50)) {
            plan.add("attack2");
        }
        plan.add("attack3_start");
        return chaseAfter(plan);
    }

    if (isInRange()) {
        if (roll(getIQValue(40, 20))) plan.add("attack2");
        addKick(plan);
    } else {
        addEndlessRun(plan, getIQValue(40, 40));
    }
    addDefence(plan);
    interruptWith(plan);
}

void ClipActorAnimalT4::lashOut() {
    Plan plan;
    if (roll(getIQValue(40, -20))) {
        plan.add(isAlert() ? "defense2" : "defense1");
        addRunningKick(plan);
    } else if (roll(40)) {
        isCatchRun = true;
        addLeap(plan);
        plan.addEndless("attack3_run");
    } else if (roll(40)) {
        plan.add({"defense2", "attack1_start"});
        plan.addEndless("attack1_run");
        plan.add("attack1_kickEnd");
    } else if (roll(40) && isInRange()) {
        plan.addReversed("attack1_kickEnd");
        plan.addEndless("attack1_run");
        plan.add("attack1_kickEnd");
    } else {
        addKick(plan);
        if (roll(getIQValue(40, 20))) plan.add("attack2");
    }
    if (!addSwipeOrHop(plan)) plan.add("defense1");
    interruptWith(plan);
}

void ClipActorAnimalT4::shakeHead() {
    Plan plan;
    plan.add("shakeHead", rollBetween(1, 3));
    if (!addSwipeOrHop(plan)) {
        if (roll(getIQValue(40, 20))) {
            plan.add("attack2");
        } else if (roll(50) && isInRange()) {
            addBackOff(plan);
        }
    }

    if (roll(50)) {
        addFeint(plan);
        addCounterOrHop(plan);
    } else if (roll(50)) {
        plan.add("defense1");
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT4::shakeBody() {
    Plan plan;
    plan.add("shakeBody", rollBetween(1, 3));
    if (!addSwipeOrHop(plan) && roll(getIQValue(40, 20))) {
        if (roll(50)) {
            plan.add("attack2");
        } else {
            addKick(plan);
        }
    }

    if (roll(50)) {
        plan.add("defense1");
    } else if (roll(50)) {
        if (roll(getIQValue(40, 20))) {
            plan.add("attack2");
        } else if (roll(getIQValue(30, 20))) {
            plan.addReversed("attack2");
            plan.add({"attack1_start", "attack1_run", "attack1_kickEnd"});
        } else {
            plan.addFirstRolled(40, {"defense1", "defense3"});
        }
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT4::stalk() {
    Plan plan;
    if (!addSwipeOrHop(plan)) addRetreat(plan);
    if (roll(getIQValue(40, 20))) plan.add("attack2");
    plan.add("attack3_start");
    chaseAfter(plan);
}

void ClipActorAnimalT4::prowl() {
    Plan plan;
    if (roll(40)) {
        addRunOrKick(plan);
        if (roll(40)) {
            plan.add("defense1");
        } else if (roll(40)) {
            plan.addReversed("defense3");
        }
    } else if (roll(40)) {
        if (roll(40) && isInRange()) {
            addBackOff(plan);
        } else {
            plan.add(roll(40) ? "defense3" : "defense1");
        }
    } else {
        addCrouchedShuffle(plan);
    }
    if (roll(getIQValue(40, 20))) plan.add("attack2");
    follow(plan);
}

void ClipActorAnimalT4::chaseAlertHunter() {
    Plan plan;
    if (roll(getIQValue(20, 40))) {
        if (roll(50) && isInRange()) {
            plan.addReversed("attack2");
        } else {
            addRetreat(plan);
        }
    } else if (roll(50)) {
        plan.add("defense1");
    }
    plan.add("attack3_start");
    chaseAfter(plan);
}

void ClipActorAnimalT4::evade() {
    Plan plan;
    if (roll(40)) {
        addLeap(plan);
        plan.add("attack3_end");
        addLanding(plan);
    } else if (roll(40)) {
        addRunningKick(plan);
        addLanding(plan);
    } else if (roll(40)) {
        if (roll(50) && isInRange()) {
            addBackOff(plan);
        } else if (roll(50)) {
            plan.add("defense1");
        }
        plan.add("defense3");
    } else {
        plan.add("defense2");
        if (!addCounter(plan)) plan.addFirstRolled(40, {"defense2", "defense3"});
    }
    follow(plan);
}

void ClipActorAnimalT4::watchAttackRun() {
    brakeRun();
    const bool isRunning = isPlaying("attack1_run") || isPlayingReversed("attack1_end");
    if (isRunning && isAlert() && !isHunterFar() && !getIsBookedNextLabel("attack1_kickEnd")) {
        kickOutOfRun();
    } else if (isCatchRun) {
        steerChase();
    } else if (isOpenToThrow()) {
        dodgeThrow();
    }
}

void ClipActorAnimalT4::kickOutOfRun() {
    Plan plan{"attack1_kickEnd"};
    if (isCatchRun) {
        plan.add("attack3_start");
        plan.addEndless("attack3_run");
    }
    interruptWith(plan);
}

void ClipActorAnimalT4::dodgeThrow() {
    if (getIsBookedNextLabel("attack3_kick") || getIsBookedNextLabel("attack3_jump") ||
        getIsNextLabel("attack3_jump"))
        return;
    Plan plan{isAimedLevel() && roll(getIQValue(50, 50)) ? "attack3_kick" : "attack3_jump"};
    plan.add(roll(getIQValue(50, 30)) ? "attack3_catchEnd" : "attack3_end");
    follow(plan);
}

void ClipActorAnimalT4::steerChase() {
    Plan plan;
    if ((isPlayingForward("attack3_start") || isPlayingReversed("attack3_end")) && isInRange()) {
        if (roll(50)) {
            plan.add("attack3_end");
            plan.addReversed("attack3_catchEnd");
        } else {
            plan.add("attack3_kick");
        }
        chaseAfter(plan);
    } else if (isPlaying("attack3_run|attack3_jump") && isHunterClose()) {
        isCatchRun = false;
        interruptWith({"attack3_catchEnd"});
    } else if (isOpenToThrow() && !isAimedLevel()) {
        plan.add("attack3_jump");
        plan.addEndless("attack3_run");
        interruptWith(plan);
    }
}

void ClipActorAnimalT4::reactToHit() {
    if (!isChasing()) return;
    Plan plan{"attack3_end"};
    isCatchRun = roll(getIQValue(20, 20));
    if (isCatchRun) {
        addFreshChase(plan);
    } else {
        addRecovery(plan);
    }
    addShakeOr(plan, "defense1");
    addHopEitherWay(plan);
    breakOffWith(plan, kRestAfterBrokenChase);
}

void ClipActorAnimalT4::addFreshChase(Plan& plan) const {
    if (!isInRange()) {
        plan.add("attack3_start");
    } else if (tossCoin()) {
        plan.addReversed("defense3");
        plan.add("attack3_start");
    } else {
        plan.addReversed("attack3_catchEnd");
    }
    plan.addEndless("attack3_run");
}

void ClipActorAnimalT4::addRecovery(Plan& plan) const {
    if (!isInRange()) {
        plan.addFirstRolled(30, {"defense2", "defense1", "defense3"});
    } else if (roll(30)) {
        plan.addReversed("defense3");
    } else if (roll(30)) {
        plan.addReversed("walking");
    }
}

void ClipActorAnimalT4::startDeathThroes() {
    if (!getActor(kJaw)) return engine::logError("The animal has no part \"{}\"", kJaw);
    getTimers().scheduleTween([this](float spin) { spinPart(getActor(kJaw), spin); }, kJawSpinTime, 0.0F,
                              kJawSpin);
}

void ClipActorAnimalT4::onLabelListFinished() {
    Plan plan;
    if (roll(40)) plan.add("defense3");
    if (roll(40)) {
        plan.add("defense2");
    } else if (roll(40)) {
        addFeint(plan);
    } else if (roll(40)) {
        plan.add("defense1");
    } else if (getDistance() < attackDistance) {
        plan.addReversed("walking");
    } else {
        addEndlessRun(plan, getIQValue(20, 60));
    }
    playAtOnce(plan);
}

void ClipActorAnimalT4::addBackOff(Plan& plan) {
    if (roll(50)) {
        plan.addReversed("attack2");
    } else {
        addKickBackwards(plan);
    }
}

// It crouches where it stands, or springs back first when the leap would carry it too near.
void ClipActorAnimalT4::addLeap(Plan& plan) const {
    plan.addReversed(hasRunRoom() ? "attack3_end" : "attack3_catchEnd");
    plan.add("attack3_jump");
}

void ClipActorAnimalT4::addRunningKick(Plan& plan) const {
    plan.add("attack1_start");
    if (hasRunRoom()) plan.add("attack1_run");
    plan.add("attack1_kickEnd");
}

// Whether it is going into, or in the middle of, a move of several labels.
bool ClipActorAnimalT4::isBusy() const {
    return isPlaying("attack1_run|finish1_act") ||
           isPlayingForward("attack1_start|attack3_start|finish1_start") ||
           isPlayingReversed("attack1_end|attack1_kickEnd|attack3_end|attack3_catchEnd");
}

bool ClipActorAnimalT4::isChasing() const {
    return isPlaying("attack3_run|attack3_jump|attack3_kick");
}

// Whether a throw is coming while it crouches, and so can spring.
bool ClipActorAnimalT4::isOpenToThrow() const {
    return isUnderFire() && (isPlayingForward("attack3_start") || isPlaying("attack3_run") ||
                             isPlayingReversed("attack3_end|attack3_catchEnd"));
}

bool ClipActorAnimalT4::isUnderFire() const {
    return getHunter().isThrowing || field->getThrowWeapon() > 0;
}

bool ClipActorAnimalT4::isAlert() const {
    return isUnderFire() || getHunter().isThrowReady;
}

bool ClipActorAnimalT4::isAimedLevel() const {
    return getHunter().weaponAng > getGrowValue(50, -15);
}
