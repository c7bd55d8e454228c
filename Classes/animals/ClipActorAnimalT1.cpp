/*
 * Chooses the animal's moves by building a Plan of labels from dice rolls and handing it on to be
 * played. decide leaves a raised guard alone, turns to a fallen hunter if there is one and
 * otherwise passes on to meetHunter. The reaction methods differ in the labels they weigh and in
 * how they hand the plan over: interruptWith, follow, shakeWith or windDownWith.
 */
#include "animals/ClipActorAnimalT1.h"

#include "animals/AnimalLabels.h"
#include "animals/Dice.h"

namespace {

constexpr float kSecondsBetweenShakes = 2;

}  // namespace

void ClipActorAnimalT1::decide() {
    // The guard is left to finish before anything else, even a hunter's death, is looked at.
    // defense3Down is not in the list, so a new choice can be made while the guard is lowered.
    if (isPlaying({AnimalLabel::defense3Up, AnimalLabel::defense3Step})) return;

    if (getHunter().isDeath) return standOverHunter();
    meetHunter();
}

void ClipActorAnimalT1::standOverHunter() {
    if (isBesideFallenHunter()) return;
    Plan plan;
    if (isCrowdingFallenHunter()) {
        plan.addReversed(AnimalLabel::walking);
    } else {
        plan.add(AnimalLabel::attack1);
    }
    // With rolls taken as percentages, the closing gesture is the guard 30 times in 100, and
    // defense2 or defense1 35 times each.
    if (roll(30)) {
        plan.add({AnimalLabel::defense3Up, AnimalLabel::defense3Down});
    } else {
        plan.add(roll(50) ? AnimalLabel::defense2 : AnimalLabel::defense1);
    }
    windDownWith(plan);
}

void ClipActorAnimalT1::closeIn() {
    Plan plan{AnimalLabel::attack1};
    if (roll(getIQValue(20, 60))) plan.add(AnimalLabel::attack2);
    if (roll(getIQValue(40, -35))) plan.add(AnimalLabel::walking);
    if (roll(50)) addGuard(plan);
    interruptWith(plan);
}

void ClipActorAnimalT1::lashOut() {
    Plan plan;
    if (roll(getIQValue(40, -30))) {
        plan.add(AnimalLabel::defense2);
    } else if (hasLungeRoom() && roll(60)) {
        plan.add(AnimalLabel::attack1);
    }
    // One of these two is added whatever came before, so the plan is never empty, even when the
    // first roll fails and there is no room to lunge.
    plan.add(roll(getIQValue(40, -30)) ? AnimalLabel::defense1 : AnimalLabel::attack2);
    interruptWith(plan);
}

void ClipActorAnimalT1::shakeBody() {
    Plan plan;
    plan.add(AnimalLabel::shakeBody, rollBetween(1, 2));
    if (roll(getIQValue(20, 60))) {
        plan.add(AnimalLabel::attack2);
    } else if (hasLungeRoom() && roll(50)) {
        plan.add(AnimalLabel::attack1);
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense2);
    }
    if (roll(50)) addGuard(plan);
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT1::shakeHead() {
    Plan plan;
    plan.add(AnimalLabel::shakeHead, rollBetween(1, 2));
    if (roll(50)) {
        addGuard(plan);
    } else if (hasLungeRoom() && roll(50)) {
        plan.add(AnimalLabel::attack1);
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense1);
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT1::answerAim() {
    Plan plan;
    if (roll(getIQValue(40, 40))) {
        plan.add(AnimalLabel::attack2);
    } else if (hasLungeRoom() && roll(50)) {
        plan.add(AnimalLabel::attack1);
    } else if (roll(getIQValue(40, -35))) {
        plan.addReversed(AnimalLabel::walking);
    }

    if (roll(40)) {
        if (roll(50)) {
            plan.add(AnimalLabel::defense1);
        } else if (roll(getIQValue(40, -35))) {
            plan.addReversed(AnimalLabel::walking);
        } else {
            plan.add(AnimalLabel::attack2);
        }
        plan.add(AnimalLabel::defense2, rollBetween(0, 1));
    } else {
        if (roll(50)) plan.add(AnimalLabel::defense2);
        addGuard(plan);
    }
    follow(plan);
}

void ClipActorAnimalT1::jostle() {
    Plan plan;
    if (hasLungeRoom() && roll(50)) plan.add(AnimalLabel::attack1);
    if (roll(40)) {
        if (roll(getIQValue(40, -35))) {
            plan.add(AnimalLabel::walking);
        } else if (roll(50)) {
            plan.add(AnimalLabel::defense2);
        }
        plan.add(AnimalLabel::attack2);
    } else if (roll(30)) {
        // The backward walk comes first and opens a gap for the lunge, which is added here without
        // asking hasLungeRoom().
        plan.addReversed(AnimalLabel::walking);
        plan.add(AnimalLabel::attack1);
    } else {
        addGuard(plan);
    }
    follow(plan);
}

void ClipActorAnimalT1::onLabelListFinished() {
    idleAtRandom(planAmble());
}

void ClipActorAnimalT1::addGuard(Plan& plan) const {
    // Up and Down go in as a pair, and steps only between them, so a plan never leaves the guard
    // raised.
    plan.add(AnimalLabel::defense3Up);
    if (roll(getIQValue(50, -30))) plan.add(AnimalLabel::defense3Step, rollBetween(0, 2));
    plan.add(AnimalLabel::defense3Down);
}

bool ClipActorAnimalT1::hasLungeRoom() const {
    return hasRoomFor(getMoveValue(AnimalLabel::attack1), {5, 5});
}
