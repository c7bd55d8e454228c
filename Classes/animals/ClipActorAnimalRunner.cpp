#include "animals/ClipActorAnimalRunner.h"

#include <algorithm>

#include "animals/Dice.h"

bool ClipActorAnimalRunner::hasRunRoom() const {
    const float run =
        getMoveValue("attack1_start") + getMoveValue("attack1_run") + getMoveValue("attack1_end");
    return hasRoomFor(run, {30, 20});
}

void ClipActorAnimalRunner::brakeRun() {
    const float kickingReach = std::min<float>(getGrowValue(160, 120), attackDistance);
    if (isPlaying("attack1_run") && getDistance() < kickingReach) setFrameRepeat(0);
}

void ClipActorAnimalRunner::strike() {
    Plan plan;
    if (roll(getIQValue(40, 40))) {
        plan.add("attack2");
    } else {
        addKick(plan);
    }
    interruptWith(plan);
}

void ClipActorAnimalRunner::chaseAfter(Plan plan) {
    isCatchRun = true;
    plan.addEndless("attack3_run");
    follow(plan);
}

void ClipActorAnimalRunner::addStepTowardsFallenHunter(Plan& plan) const {
    if (isCrowdingFallenHunter()) {
        plan.addReversed("walking");
    } else if (!isWithin(130, 80)) {
        plan.add({"attack1_start", "attack1_end"});
    }
}

void ClipActorAnimalRunner::addRetreat(Plan& plan) const {
    plan.addReversed({roll(50) && isInRange() ? "attack1_kickEnd" : "attack1_end", "attack1_start"});
}

bool ClipActorAnimalRunner::addCounter(Plan& plan) const {
    if (roll(getIQValue(40, 20))) {
        plan.add("attack2");
    } else if (roll(getIQValue(30, 20))) {
        addKick(plan);
    } else if (roll(40)) {
        plan.add("defense1");
    } else {
        return false;
    }
    return true;
}

void ClipActorAnimalRunner::addEndlessRun(Plan& plan, int kickPercent) {
    plan.add("attack1_start");
    plan.addEndless("attack1_run");
    plan.add(roll(kickPercent) ? "attack1_kickEnd" : "attack1_end");
}

void ClipActorAnimalRunner::addCounterOrHop(Plan& plan) const {
    if (!addCounter(plan) && roll(40)) plan.add("defense3");
}

void ClipActorAnimalRunner::addRunOrKick(Plan& plan) const {
    if (hasRunRoom()) {
        plan.add({"attack1_start", "attack1_run", "attack1_end"});
    } else {
        addKick(plan);
    }
}

void ClipActorAnimalRunner::addCrouchedShuffle(Plan& plan) const {
    plan.add("attack3_start");
    if (isInRange()) plan.addReversed("attack3_run");
    plan.add("attack3_end");
}
