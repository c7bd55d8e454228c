/*
 * Drives the bird's choices with dice, from displays and kicks to a chase that ends in a catch.
 * decide waits out moves of several labels, then turns to a fallen hunter or to meetHunter;
 * closeIn, answerAim and jostle each pick between a chase and another plan. The chases meet in
 * snapAndChase, and isCatchRun, shared with the base class, marks one as open until watchAttackRun
 * makes the catch, reactToHit breaks it or standOverHunter ends it. That flag and the queued
 * labels have to change together.
 */
#include "animals/ClipActorAnimalT3.h"

#include <utility>

#include "animals/AnimalLabels.h"
#include "animals/Dice.h"
#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr float kRestAfterBrokenChase = 1;
constexpr float kNeckThrownBack = -30;  // Degrees; a neck past this is swung forward with the head.

void addDisplay(Plan& plan, int repeat) {
    plan.add(AnimalLabel::defense2Start);
    plan.add(AnimalLabel::defense2Act, repeat);
    plan.add(AnimalLabel::defense2End);
}

void addBriefOrLongDisplay(Plan& plan) {
    // The brief form leaves out defense2Act, so the display opens and closes at once.
    if (roll(50)) {
        addDisplay(plan, rollBetween(4, 7));
    } else {
        plan.add({AnimalLabel::defense2Start, AnimalLabel::defense2End});
    }
}

void addRunBackwards(Plan& plan) {
    // The forward order is Start, Run, End; played backwards it has to be listed from End to Start
    // for the pieces to join.
    plan.addReversed({AnimalLabel::attack1End, AnimalLabel::attack1Run, AnimalLabel::attack1Start});
}

}  // namespace

void ClipActorAnimalT3::decide() {
    if (isBusy()) return;
    if (getHunter().isDeath) return standOverHunter();
    // The label test is needed beside the flag: watchAttackRun clears isCatchRun as it orders the
    // catch, and without the test a new plan could cut attack3Catch short.
    if (!isCatchRun && !isPlaying({AnimalLabel::attack3Run, AnimalLabel::attack3Catch})) meetHunter();
}

// Each way of meeting the hunter may end in a chase.
void ClipActorAnimalT3::closeIn() {
    if (choosesChase()) {
        chaseFromAfar();
    } else {
        runAtHunter();
    }
}

void ClipActorAnimalT3::answerAim() {
    if (choosesChase()) {
        chaseAimingHunter();
    } else {
        dodge();
    }
}

void ClipActorAnimalT3::jostle() {
    if (choosesChase()) {
        chaseFromNear();
    } else {
        scuffle();
    }
}

// Whether it is going into, or in the middle of, a move of several labels.
bool ClipActorAnimalT3::isBusy() const {
    // An End label played backwards is the opening of a backward move, so it counts as busy;
    // played forwards it closes the move and a new choice is allowed.
    return isPlaying({AnimalLabel::defense2Act, AnimalLabel::attack1Run, AnimalLabel::attack3Act}) ||
           isPlayingForward(
               {AnimalLabel::defense2Start, AnimalLabel::attack1Start, AnimalLabel::attack3Start}) ||
           isPlayingReversed({AnimalLabel::defense2End, AnimalLabel::attack1End, AnimalLabel::attack1KickEnd,
                              AnimalLabel::attack3End});
}

void ClipActorAnimalT3::standOverHunter() {
    // A chase passes this check even beside the body, so that its flag is cleared and, if the run
    // has begun, attack3End closes it.
    if (!isCatchRun && isBesideFallenHunter()) return;
    isCatchRun = false;
    Plan plan;
    if (isPlaying({AnimalLabel::attack3Run, AnimalLabel::attack3Catch})) plan.add(AnimalLabel::attack3End);
    addStepTowardsFallenHunter(plan);
    if (roll(30)) {
        plan.add(AnimalLabel::attack3Start);
        plan.add(AnimalLabel::attack3Act, rollBetween(4, 6));
        plan.add(AnimalLabel::attack3End);
    } else if (roll(30)) {
        addDisplay(plan, rollBetween(3, 7));
    } else {
        plan.add(roll(50) ? AnimalLabel::defense1 : AnimalLabel::defense3);
    }
    windDownWith(plan);
}

void ClipActorAnimalT3::chaseFromAfar() {
    Plan plan;
    // Out of range it always kicks first. In range the kick comes 50 times in 100, attack2 25, and
    // no lead-in the other 25.
    if (!isInRange() || roll(50)) {
        addKick(plan);
    } else if (roll(50)) {
        plan.add(AnimalLabel::attack2);
    }
    snapAndChase(plan, 0);
}

void ClipActorAnimalT3::runAtHunter() {
    Plan plan;
    if (!isInRange() || roll(getIQValue(30, 30))) {
        addEndlessRun(plan, getIQValue(20, 60));
    } else {
        if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
        addKick(plan);
    }

    if (roll(getIQValue(50, -30))) {
        addDisplay(plan, rollBetween(4, 7));
    } else if (roll(50)) {
        plan.addReversed(AnimalLabel::defense1);
    } else {
        plan.add(AnimalLabel::defense3);
    }
    interruptWith(plan);
}

void ClipActorAnimalT3::lashOut() {
    Plan plan;
    if (roll(getIQValue(50, -30))) {
        if (roll(50)) {
            plan.add(AnimalLabel::defense3);
        } else {
            addBriefOrLongDisplay(plan);
            // addCounter reports whether it added anything; defense3 fills in when it did not.
            if (!addCounter(plan)) plan.add(AnimalLabel::defense3);
        }
    } else if (roll(getIQValue(30, 30))) {
        plan.add(AnimalLabel::defense1);
        addKick(plan);
    } else if (roll(50) && isInRange()) {
        addKickBackwards(plan);
        plan.addReversed(AnimalLabel::defense3);
    } else {
        addFeint(plan);
        if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
    }
    interruptWith(plan);
}

void ClipActorAnimalT3::shakeBody() {
    Plan plan;
    plan.add(AnimalLabel::shakeBody, rollBetween(1, 3));
    if (roll(getIQValue(40, 20))) {
        if (roll(50)) {
            plan.add(AnimalLabel::attack2);
        } else {
            addKick(plan);
        }
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense3);
    }

    if (roll(50)) {
        plan.addReversed(AnimalLabel::defense1);
    } else if (roll(50)) {
        addBriefOrLongDisplay(plan);
        addCounterOrHop(plan);
    }
    shakeWith(plan, getIQValue(1, 1));
}

void ClipActorAnimalT3::shakeHead() {
    Plan plan;
    plan.add(AnimalLabel::shakeHead, rollBetween(1, 3));
    if (roll(getIQValue(40, 20))) {
        plan.add(AnimalLabel::attack2);
    } else if (roll(50) && isInRange()) {
        addKickBackwards(plan);
    } else {
        plan.add(AnimalLabel::defense3);
    }

    if (roll(50)) {
        addBriefOrLongDisplay(plan);
        addFeint(plan);
        addCounterOrHop(plan);
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense1);
    }
    shakeWith(plan, getIQValue(1, 1));
}

void ClipActorAnimalT3::chaseAimingHunter() {
    Plan plan;
    if (roll(getIQValue(40, 20))) {
        plan.add(AnimalLabel::attack2);
    } else if (roll(getIQValue(20, 40))) {
        addRetreat(plan);
    } else if (roll(50)) {
        plan.addReversed(AnimalLabel::defense1);
    }
    snapAndChase(plan, 3);
}

void ClipActorAnimalT3::dodge() {
    Plan plan;
    if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
    // In range the four outcomes come to 40, 24, 14.4 and 21.6 in 100. Out of range the backward
    // run drops out and the last branch takes its share, making 36.
    if (roll(40)) {
        if (roll(40)) {
            plan.addReversed(AnimalLabel::defense3);
        } else if (roll(50)) {
            plan.addReversed(AnimalLabel::defense1);
        }
        addRunOrKick(plan);
        // Room is measured now, while the plan is being made, and not after the run or kick just
        // added.
        if (hasRunRoom()) {
            plan.addReversed(AnimalLabel::defense3);
        } else {
            addFeint(plan);
        }
    } else if (roll(40)) {
        if (roll(50) && isInRange()) {
            addKickBackwards(plan);
        } else if (roll(50)) {
            plan.add(AnimalLabel::defense1);
        }
        plan.add(AnimalLabel::defense3);
    } else if (roll(40) && isInRange()) {
        addRunBackwards(plan);
    } else {
        if (roll(50)) plan.addReversed(AnimalLabel::defense3);
        addBriefOrLongDisplay(plan);
        addCounterOrHop(plan);
    }
    follow(plan);
}

void ClipActorAnimalT3::chaseFromNear() {
    Plan plan;
    if (roll(50)) {
        plan.addReversed(AnimalLabel::defense3);
    } else {
        addRetreat(plan);
    }
    if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
    snapAndChase(plan, 3);
}

void ClipActorAnimalT3::scuffle() {
    Plan plan;
    // Each roll is made only after the ones above fail: in range the five branches come to 40, 24,
    // 14.4, 8.64 and 12.96 in 100. Reordering them would change these shares.
    if (roll(40)) {
        addRunOrKick(plan);
        if (roll(40)) {
            plan.addReversed(AnimalLabel::defense1);
        } else if (roll(40)) {
            plan.addReversed(AnimalLabel::defense3);
        }
    } else if (roll(40) && isInRange()) {
        addRunBackwards(plan);
    } else if (roll(40)) {
        addBriefOrLongDisplay(plan);
    } else if (roll(40)) {
        if (roll(40) && isInRange()) {
            addKickBackwards(plan);
        } else if (roll(40)) {
            plan.add(AnimalLabel::defense3);
        } else {
            plan.addReversed(AnimalLabel::defense1);
        }
    } else {
        addCrouchedShuffle(plan);
    }
    if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
    follow(plan);
}

// The snapping beak is the hunter's warning; a larger bird gives a longer one.
void ClipActorAnimalT3::snapAndChase(Plan plan, int leastSnaps) {
    plan.add(AnimalLabel::attack3Start);
    // rollBetween(0, 2) varies the warning from chase to chase. Were getGrowValue to give 4 and
    // the roll 2, attack3Act would get a repeat of 6.
    plan.add(AnimalLabel::attack3Act, getGrowValue(leastSnaps, 2) + rollBetween(0, 2));
    chaseAfter(std::move(plan));
}

void ClipActorAnimalT3::watchAttackRun() {
    brakeRun();
    // The catch waits for attack3Run, so the snapping is not cut short here. A blocked way counts
    // like a hunter within reach, so a chase stopped by an obstacle still comes to an end.
    if (isCatchRun && isPlaying(AnimalLabel::attack3Run) && (isWithin(120, 80) || isWayBlocked())) {
        isCatchRun = false;
        interruptWith({AnimalLabel::attack3Catch, AnimalLabel::attack3End});
    }
}

void ClipActorAnimalT3::reactToHit() {
    if (!isPlaying({AnimalLabel::attack3Act, AnimalLabel::attack3Run})) return;
    isCatchRun = false;
    // Both labels tested above lie in the middle of the attack3 move, so attack3End has to come
    // first to close it.
    Plan plan{AnimalLabel::attack3End};
    if (roll(30)) {
        plan.addReversed(
            {tossCoin() ? AnimalLabel::attack1End : AnimalLabel::attack1KickEnd, AnimalLabel::attack1Start});
    } else if (roll(30)) {
        plan.addReversed(AnimalLabel::defense3);
    } else if (roll(30)) {
        plan.addReversed(AnimalLabel::walking);
    }
    addShakeOr(plan, AnimalLabel::defense1);
    breakOffWith(plan, kRestAfterBrokenChase);
}

void ClipActorAnimalT3::startDeathThroes() {
    const auto swingNeck = [this](float spin) {
        const XQActor* neck = getActor("animalT3NeckA1");
        // Checked at each step of the tween, so a missing neck is skipped, and one at -45 degrees
        // is swung while one at -10 is not.
        if (neck && neck->getActorSkin() && neck->getActorSkin()->getRotation() < kNeckThrownBack)
            spinPart(neck, spin);
    };
    getTimers().scheduleTween(swingNeck, traits.death.spinUpTime, 0.0F, traits.death.headSpin);
}

void ClipActorAnimalT3::onLabelListFinished() {
    Plan plan;
    if (roll(40)) {
        plan.add(AnimalLabel::defense3);
    } else if (roll(40)) {
        addFeint(plan);
    } else {
        plan.addReversed(roll(40) ? AnimalLabel::defense1 : AnimalLabel::walking);
    }
    playAtOnce(plan);
}
