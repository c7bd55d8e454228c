#include "animals/ClipActorAnimalT3.h"

#include <utility>

#include "animals/Dice.h"
#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr int kMostWeaponsTolerated = 3;
constexpr float kRestAfterBrokenChase = 1;
constexpr float kNeckThrownBack = -30;  // Degrees; a neck past this is swung forward with the head.

void addDisplay(Plan& plan, int repeat) {
    plan.add("defense2_start");
    plan.add("defense2_act", repeat);
    plan.add("defense2_end");
}

void addBriefOrLongDisplay(Plan& plan) {
    if (roll(50)) {
        addDisplay(plan, rollBetween(4, 7));
    } else {
        plan.add({"defense2_start", "defense2_end"});
    }
}

void addRunBackwards(Plan& plan) {
    plan.addReversed({"attack1_end", "attack1_run", "attack1_start"});
}

}  // namespace

void ClipActorAnimalT3::decide() {
    if (isBusy()) return;
    if (getHunter().isDeath) return standOverHunter();
    if (isCatchRun || isPlaying("attack3_run|attack3_catch")) return;

    if (isHunterFar()) {
        if (roll(getIQValue(30, 20))) {
            chaseFromAfar();
        } else {
            closeIn();
        }
    } else if (isHunterClose()) {
        strike();
    } else if (isWornDown() && roll(getIQValue(20, 50))) {
        escape();
    } else if (wantsToShakeBody(kMostWeaponsTolerated)) {
        shakeBody();
    } else if (wantsToShakeHead(kMostWeaponsTolerated)) {
        shakeHead();
    } else if (spotsHunterDrawing()) {
        if (roll(getIQValue(30, 20))) {
            chaseAimingHunter();
        } else {
            dodge();
        }
    } else if (isWithin(200, 80)) {
        if (roll(getIQValue(30, 20))) {
            chaseFromNear();
        } else {
            jostle();
        }
    }
}

// Whether it is going into, or in the middle of, a move of several labels.
bool ClipActorAnimalT3::isBusy() const {
    return isPlaying("defense2_act|attack1_run|attack3_act") ||
           isPlayingForward("defense2_start|attack1_start|attack3_start") ||
           isPlayingReversed("defense2_end|attack1_end|attack1_kickEnd|attack3_end");
}

void ClipActorAnimalT3::standOverHunter() {
    if (!isCatchRun && isBesideFallenHunter()) return;
    isCatchRun = false;
    Plan plan;
    if (isPlaying("attack3_run|attack3_catch")) plan.add("attack3_end");
    addStepTowardsFallenHunter(plan);
    if (roll(30)) {
        plan.add("attack3_start");
        plan.add("attack3_act", rollBetween(4, 6));
        plan.add("attack3_end");
    } else if (roll(30)) {
        addDisplay(plan, rollBetween(3, 7));
    } else {
        plan.add(roll(50) ? "defense1" : "defense3");
    }
    windDownWith(plan);
}

void ClipActorAnimalT3::chaseFromAfar() {
    Plan plan;
    if (!isInRange() || roll(50)) {
        addKick(plan);
    } else if (roll(50)) {
        plan.add("attack2");
    }
    snapAndChase(plan, 0);
}

void ClipActorAnimalT3::closeIn() {
    Plan plan;
    if (!isInRange() || roll(getIQValue(30, 30))) {
        addEndlessRun(plan, getIQValue(20, 60));
    } else {
        if (roll(getIQValue(40, 20))) plan.add("attack2");
        addKick(plan);
    }

    if (roll(getIQValue(50, -30))) {
        addDisplay(plan, rollBetween(4, 7));
    } else if (roll(50)) {
        plan.addReversed("defense1");
    } else {
        plan.add("defense3");
    }
    interruptWith(plan);
}

void ClipActorAnimalT3::escape() {
    Plan plan;
    if (roll(getIQValue(50, -30))) {
        if (roll(50)) {
            plan.add("defense3");
        } else {
            addBriefOrLongDisplay(plan);
            if (!addCounter(plan)) plan.add("defense3");
        }
    } else if (roll(getIQValue(30, 30))) {
        plan.add("defense1");
        addKick(plan);
    } else if (roll(50) && isInRange()) {
        addKickBackwards(plan);
        plan.addReversed("defense3");
    } else {
        addFeint(plan);
        if (roll(getIQValue(40, 20))) plan.add("attack2");
    }
    interruptWith(plan);
}

void ClipActorAnimalT3::shakeBody() {
    Plan plan;
    plan.add("shakeBody", rollBetween(1, 3));
    if (roll(getIQValue(40, 20))) {
        if (roll(50)) {
            plan.add("attack2");
        } else {
            addKick(plan);
        }
    } else if (roll(50)) {
        plan.add("defense3");
    }

    if (roll(50)) {
        plan.addReversed("defense1");
    } else if (roll(50)) {
        addBriefOrLongDisplay(plan);
        addCounterOrHop(plan);
    }
    shakeWith(plan, getIQValue(1, 1));
}

void ClipActorAnimalT3::shakeHead() {
    Plan plan;
    plan.add("shakeHead", rollBetween(1, 3));
    if (roll(getIQValue(40, 20))) {
        plan.add("attack2");
    } else if (roll(50) && isInRange()) {
        addKickBackwards(plan);
    } else {
        plan.add("defense3");
    }

    if (roll(50)) {
        addBriefOrLongDisplay(plan);
        addFeint(plan);
        addCounterOrHop(plan);
    } else if (roll(50)) {
        plan.add("defense1");
    }
    shakeWith(plan, getIQValue(1, 1));
}

void ClipActorAnimalT3::chaseAimingHunter() {
    Plan plan;
    if (roll(getIQValue(40, 20))) {
        plan.add("attack2");
    } else if (roll(getIQValue(20, 40))) {
        addRetreat(plan);
    } else if (roll(50)) {
        plan.addReversed("defense1");
    }
    snapAndChase(plan, 3);
}

void ClipActorAnimalT3::dodge() {
    Plan plan;
    if (roll(getIQValue(40, 20))) plan.add("attack2");
    if (roll(40)) {
        if (roll(40)) {
            plan.addReversed("defense3");
        } else if (roll(50)) {
            plan.addReversed("defense1");
        }
        addRunOrKick(plan);
        if (hasRunRoom()) {
            plan.addReversed("defense3");
        } else {
            addFeint(plan);
        }
    } else if (roll(40)) {
        if (roll(50) && isInRange()) {
            addKickBackwards(plan);
        } else if (roll(50)) {
            plan.add("defense1");
        }
        plan.add("defense3");
    } else if (roll(40) && isInRange()) {
        addRunBackwards(plan);
    } else {
        if (roll(50)) plan.addReversed("defense3");
        addBriefOrLongDisplay(plan);
        addCounterOrHop(plan);
    }
    follow(plan);
}

void ClipActorAnimalT3::chaseFromNear() {
    Plan plan;
    if (roll(50)) {
        plan.addReversed("defense3");
    } else {
        addRetreat(plan);
    }
    if (roll(getIQValue(40, 20))) plan.add("attack2");
    snapAndChase(plan, 3);
}

void ClipActorAnimalT3::jostle() {
    Plan plan;
    if (roll(40)) {
        addRunOrKick(plan);
        if (roll(40)) {
            plan.addReversed("defense1");
        } else if (roll(40)) {
            plan.addReversed("defense3");
        }
    } else if (roll(40) && isInRange()) {
        addRunBackwards(plan);
    } else if (roll(40)) {
        addBriefOrLongDisplay(plan);
    } else if (roll(40)) {
        if (roll(40) && isInRange()) {
            addKickBackwards(plan);
        } else if (roll(40)) {
            plan.add("defense3");
        } else {
            plan.addReversed("defense1");
        }
    } else {
        addCrouchedShuffle(plan);
    }
    if (roll(getIQValue(40, 20))) plan.add("attack2");
    follow(plan);
}

// The snapping beak is the hunter's warning; a larger bird gives a longer one.
void ClipActorAnimalT3::snapAndChase(Plan plan, int leastSnaps) {
    plan.add("attack3_start");
    plan.add("attack3_act", getGrowValue(leastSnaps, 2) + rollBetween(0, 2));
    chaseAfter(std::move(plan));
}

void ClipActorAnimalT3::watchAttackRun() {
    brakeRun();
    if (isCatchRun && isPlaying("attack3_run") && (isWithin(120, 80) || isWayBlocked())) {
        isCatchRun = false;
        interruptWith({"attack3_catch", "attack3_end"});
    }
}

void ClipActorAnimalT3::reactToHit() {
    if (!isPlaying("attack3_act|attack3_run")) return;
    isCatchRun = false;
    Plan plan{"attack3_end"};
    if (roll(30)) {
        plan.addReversed({tossCoin() ? "attack1_end" : "attack1_kickEnd", "attack1_start"});
    } else if (roll(30)) {
        plan.addReversed("defense3");
    } else if (roll(30)) {
        plan.addReversed("walking");
    }
    addShakeOr(plan, "defense1");
    breakOffWith(plan, kRestAfterBrokenChase);
}

void ClipActorAnimalT3::startDeathThroes() {
    const auto swingNeck = [this](float spin) {
        const XQActor* neck = getActor("animalT3NeckA1");
        if (neck && neck->getActorSkin() && neck->getActorSkin()->getRotation() < kNeckThrownBack)
            spinPart(neck, spin);
    };
    getTimers().scheduleTween(swingNeck, traits.death.spinUpTime, 0.0F, traits.death.headSpin);
}

void ClipActorAnimalT3::onLabelListFinished() {
    Plan plan;
    if (roll(40)) {
        plan.add("defense3");
    } else if (roll(40)) {
        addFeint(plan);
    } else {
        plan.addReversed(roll(40) ? "defense1" : "walking");
    }
    playAtOnce(plan);
}
