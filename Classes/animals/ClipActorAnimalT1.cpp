#include "animals/ClipActorAnimalT1.h"

#include "animals/Dice.h"

namespace {

constexpr int kMostWeaponsTolerated = 4;
constexpr float kSecondsBetweenShakes = 2;

}  // namespace

void ClipActorAnimalT1::decide() {
    if (isPlaying("defense3_up|defense3_step")) return;

    if (getHunter().isDeath) {
        standOverHunter();
    } else if (isHunterFar()) {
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
    } else if (isWithin(200, 20)) {
        jostle();
    }
}

void ClipActorAnimalT1::standOverHunter() {
    if (isBesideFallenHunter()) return;
    Plan plan;
    if (isCrowdingFallenHunter()) {
        plan.addReversed("walking");
    } else {
        plan.add("attack1");
    }
    if (roll(30)) {
        plan.add({"defense3_up", "defense3_down"});
    } else {
        plan.add(roll(50) ? "defense2" : "defense1");
    }
    windDownWith(plan);
}

void ClipActorAnimalT1::closeIn() {
    Plan plan{"attack1"};
    if (roll(getIQValue(20, 60))) plan.add("attack2");
    if (roll(getIQValue(40, -35))) plan.add("walking");
    if (roll(50)) addGuard(plan);
    interruptWith(plan);
}

void ClipActorAnimalT1::lashOut() {
    Plan plan;
    if (roll(getIQValue(40, -30))) {
        plan.add("defense2");
    } else if (hasLungeRoom() && roll(60)) {
        plan.add("attack1");
    }
    plan.add(roll(getIQValue(40, -30)) ? "defense1" : "attack2");
    interruptWith(plan);
}

void ClipActorAnimalT1::shakeBody() {
    Plan plan;
    plan.add("shakeBody", rollBetween(1, 2));
    if (roll(getIQValue(20, 60))) {
        plan.add("attack2");
    } else if (hasLungeRoom() && roll(50)) {
        plan.add("attack1");
    } else if (roll(50)) {
        plan.add("defense2");
    }
    if (roll(50)) addGuard(plan);
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT1::shakeHead() {
    Plan plan;
    plan.add("shakeHead", rollBetween(1, 2));
    if (roll(50)) {
        addGuard(plan);
    } else if (hasLungeRoom() && roll(50)) {
        plan.add("attack1");
    } else if (roll(50)) {
        plan.add("defense1");
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT1::answerAim() {
    Plan plan;
    if (roll(getIQValue(40, 40))) {
        plan.add("attack2");
    } else if (hasLungeRoom() && roll(50)) {
        plan.add("attack1");
    } else if (roll(getIQValue(40, -35))) {
        plan.addReversed("walking");
    }

    if (roll(40)) {
        if (roll(50)) {
            plan.add("defense1");
        } else if (roll(getIQValue(40, -35))) {
            plan.addReversed("walking");
        } else {
            plan.add("attack2");
        }
        plan.add("defense2", rollBetween(0, 1));
    } else {
        if (roll(50)) plan.add("defense2");
        addGuard(plan);
    }
    follow(plan);
}

void ClipActorAnimalT1::jostle() {
    Plan plan;
    if (hasLungeRoom() && roll(50)) plan.add("attack1");
    if (roll(40)) {
        if (roll(getIQValue(40, -35))) {
            plan.add("walking");
        } else if (roll(50)) {
            plan.add("defense2");
        }
        plan.add("attack2");
    } else if (roll(30)) {
        plan.addReversed("walking");
        plan.add("attack1");
    } else {
        addGuard(plan);
    }
    follow(plan);
}

void ClipActorAnimalT1::onLabelListFinished() {
    idleAtRandom(planAmble());
}

void ClipActorAnimalT1::addGuard(Plan& plan) const {
    plan.add("defense3_up");
    if (roll(getIQValue(50, -30))) plan.add("defense3_step", rollBetween(0, 2));
    plan.add("defense3_down");
}

bool ClipActorAnimalT1::hasLungeRoom() const {
    return hasRoomFor(getMoveValue("attack1"), {5, 5});
}
