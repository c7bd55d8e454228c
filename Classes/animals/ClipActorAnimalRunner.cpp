/*
 * Supplies the building blocks from which plans for running, kicking, chasing and retreating are
 * put together. The add methods only append steps to the caller's plan, while strike and
 * chaseAfter also hand theirs over to be played. Endless runs do not end by themselves: brakeRun
 * has to be called repeatedly while one plays, and it lets the steps queued behind the run follow.
 */
#include "animals/ClipActorAnimalRunner.h"

#include <algorithm>

#include "animals/AnimalLabels.h"
#include "animals/Dice.h"

bool ClipActorAnimalRunner::choosesChase() const {
    return roll(getIQValue(30, 20));
}

bool ClipActorAnimalRunner::hasRunRoom() const {
    const float run = getMoveValue(AnimalLabel::attack1Start) + getMoveValue(AnimalLabel::attack1Run) +
                      getMoveValue(AnimalLabel::attack1End);
    return hasRoomFor(run, {30, 20});
}

void ClipActorAnimalRunner::brakeRun() {
    // attackDistance shrinks as the animal presses on, and once it is below the grown reach the
    // run is braked later, nearer to the hunter.
    const float kickingReach = std::min<float>(getGrowValue(160, 120), attackDistance);
    if (isPlaying(AnimalLabel::attack1Run) && getDistance() < kickingReach) setFrameRepeat(0);
}

void ClipActorAnimalRunner::strike() {
    Plan plan;
    if (roll(getIQValue(40, 40))) {
        plan.add(AnimalLabel::attack2);
    } else {
        addKick(plan);
    }
    interruptWith(plan);
}

// The endless step goes last, since steps behind it would wait until something cut its repeats.
void ClipActorAnimalRunner::chaseAfter(Plan plan) {
    isCatchRun = true;
    plan.addEndless(AnimalLabel::attack3Run);
    follow(plan);
}

// Too near it backs off and too far it steps up; in between the plan is left as it was.
void ClipActorAnimalRunner::addStepTowardsFallenHunter(Plan& plan) const {
    if (isCrowdingFallenHunter()) {
        plan.addReversed(AnimalLabel::walking);
    } else if (!isWithin(130, 80)) {
        plan.add({AnimalLabel::attack1Start, AnimalLabel::attack1End});
    }
}

void ClipActorAnimalRunner::addRetreat(Plan& plan) const {
    plan.addReversed({roll(50) && isInRange() ? AnimalLabel::attack1KickEnd : AnimalLabel::attack1End,
                      AnimalLabel::attack1Start});
}

bool ClipActorAnimalRunner::addCounter(Plan& plan) const {
    if (roll(getIQValue(40, 20))) {
        plan.add(AnimalLabel::attack2);
    } else if (roll(getIQValue(30, 20))) {
        addKick(plan);
    } else if (roll(40)) {
        plan.add(AnimalLabel::defense1);
    } else {
        return false;
    }
    return true;
}

void ClipActorAnimalRunner::addEndlessRun(Plan& plan, int kickPercent) {
    plan.add(AnimalLabel::attack1Start);
    plan.addEndless(AnimalLabel::attack1Run);
    // The ending is rolled when the plan is built, long before the run is braked, so it does not
    // depend on where the hunter is by then.
    plan.add(roll(kickPercent) ? AnimalLabel::attack1KickEnd : AnimalLabel::attack1End);
}

void ClipActorAnimalRunner::addCounterOrHop(Plan& plan) const {
    if (!addCounter(plan) && roll(40)) plan.add(AnimalLabel::defense3);
}

void ClipActorAnimalRunner::addRunOrKick(Plan& plan) const {
    if (hasRunRoom()) {
        plan.add({AnimalLabel::attack1Start, AnimalLabel::attack1Run, AnimalLabel::attack1End});
    } else {
        addKick(plan);
    }
}

void ClipActorAnimalRunner::addCrouchedShuffle(Plan& plan) const {
    plan.add(AnimalLabel::attack3Start);
    if (isInRange()) plan.addReversed(AnimalLabel::attack3Run);
    plan.add(AnimalLabel::attack3End);
}
