/*
 * Builds the cat's plans from dice rolls and steers them while they run. decide leaves moves in
 * progress alone and passes on to a fallen hunter or to meetHunter; the reaction methods queue a
 * plan or start a chase. watchAttackRun corrects the plan afterwards: it kicks out of a run,
 * steers the chase or dodges a throw. isCatchRun, shared with the base class, marks a chase, so a
 * method that starts or drops one must keep the flag in step with the queued labels.
 */
#include "animals/ClipActorAnimalT4.h"

#include "animals/AnimalLabels.h"
#include "animals/Dice.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr float kSecondsBetweenShakes = 1;
constexpr float kRestAfterBrokenChase = 1;

constexpr const char* kJaw = "animalT4HeadA2";
constexpr float kJawSpin = 2;
constexpr float kJawSpinTime = 1;

void addDefence(Plan& plan) {
    // Exactly one label is added: defense1 40 times in 100, defense2 24 and defense3 the other 36.
    if (!plan.addFirstRolled(40, {AnimalLabel::defense1, AnimalLabel::defense2}))
        plan.add(AnimalLabel::defense3);
}

void addHopEitherWay(Plan& plan) {
    if (tossCoin()) {
        plan.addReversed(AnimalLabel::defense3);
    } else {
        plan.add(AnimalLabel::defense3);
    }
}

// Adds a swipe or a hop, or returns false.
bool addSwipeOrHop(Plan& plan) {
    // The swipe comes 40 times in 100, the hop 24, and 36 times nothing is added, which leaves
    // callers room for another move.
    if (roll(40)) {
        plan.add(AnimalLabel::defense2);
    } else if (roll(40)) {
        addHopEitherWay(plan);
    } else {
        return false;
    }
    return true;
}

void addLanding(Plan& plan) {
    if (roll(50)) {
        plan.addReversed(AnimalLabel::defense3);
    } else {
        plan.add(AnimalLabel::defense2);
    }
}

}  // namespace

void ClipActorAnimalT4::decide() {
    if (isBusy()) return;
    if (getHunter().isDeath) return standOverHunter();
    // isCatchRun covers the crouch before a chase, while isChasing() also covers jumps and kicks
    // made without one, as in evade() and dodgeThrow().
    if (!isCatchRun && !isChasing()) meetHunter();
}

// A worn-down cat always lashes out.
bool ClipActorAnimalT4::lashesOut() const {
    return isWornDown();
}

// It answers a hunter who readies or makes a throw, or whose weapons are in the air, as one who aims.
bool ClipActorAnimalT4::noticesAim() const {
    return isAlert();
}

void ClipActorAnimalT4::answerAim() {
    if (choosesChase()) {
        chaseAlertHunter();
    } else {
        evade();
    }
}

void ClipActorAnimalT4::jostle() {
    if (choosesChase()) {
        stalk();
    } else {
        prowl();
    }
}

void ClipActorAnimalT4::standOverHunter() {
    if (!isCatchRun && isBesideFallenHunter()) return;
    // Cleared here so that watchAttackRun does not go on steering a chase after a dead hunter.
    isCatchRun = false;
    Plan plan;
    if (isChasing()) plan.add(AnimalLabel::attack3End);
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
    // The limit is strict and depends on getGrowValue: were it 350, a hunter at 349 could be
    // chased, but one at 350 could not.
    if (choosesChase() && getDistance() < getGrowValue(320, 60)) {
        if (!isInRange()) {
            plan.add({AnimalLabel::attack1Start, AnimalLabel::attack1Run, AnimalLabel::attack1KickEnd});
        } else if (roll(50)) {
            plan.add(AnimalLabel::attack2);
        }
        plan.add(AnimalLabel::attack3Start);
        return chaseAfter(plan);
    }

    if (isInRange()) {
        if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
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
        plan.add(isAlert() ? AnimalLabel::defense2 : AnimalLabel::defense1);
        addRunningKick(plan);
    } else if (roll(40)) {
        // This plan does not go through chaseAfter(), so the flag is set by hand; without it
        // watchAttackRun would not call steerChase() and the run would not end in a catch.
        isCatchRun = true;
        addLeap(plan);
        plan.addEndless(AnimalLabel::attack3Run);
    } else if (roll(40)) {
        plan.add({AnimalLabel::defense2, AnimalLabel::attack1Start});
        plan.addEndless(AnimalLabel::attack1Run);
        plan.add(AnimalLabel::attack1KickEnd);
    } else if (roll(40) && isInRange()) {
        // Played backwards, the kick's end takes the cat back into the run, from which it comes
        // forward to kick.
        plan.addReversed(AnimalLabel::attack1KickEnd);
        plan.addEndless(AnimalLabel::attack1Run);
        plan.add(AnimalLabel::attack1KickEnd);
    } else {
        addKick(plan);
        if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
    }
    if (!addSwipeOrHop(plan)) plan.add(AnimalLabel::defense1);
    interruptWith(plan);
}

void ClipActorAnimalT4::shakeHead() {
    Plan plan;
    plan.add(AnimalLabel::shakeHead, rollBetween(1, 3));
    if (!addSwipeOrHop(plan)) {
        if (roll(getIQValue(40, 20))) {
            plan.add(AnimalLabel::attack2);
        } else if (roll(50) && isInRange()) {
            addBackOff(plan);
        }
    }

    if (roll(50)) {
        addFeint(plan);
        addCounterOrHop(plan);
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense1);
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT4::shakeBody() {
    Plan plan;
    plan.add(AnimalLabel::shakeBody, rollBetween(1, 3));
    // addSwipeOrHop changes the plan as it answers, so it has to stay on the left of &&, where it
    // is called every time.
    if (!addSwipeOrHop(plan) && roll(getIQValue(40, 20))) {
        if (roll(50)) {
            plan.add(AnimalLabel::attack2);
        } else {
            addKick(plan);
        }
    }

    if (roll(50)) {
        plan.add(AnimalLabel::defense1);
    } else if (roll(50)) {
        if (roll(getIQValue(40, 20))) {
            plan.add(AnimalLabel::attack2);
        } else if (roll(getIQValue(30, 20))) {
            plan.addReversed(AnimalLabel::attack2);
            plan.add({AnimalLabel::attack1Start, AnimalLabel::attack1Run, AnimalLabel::attack1KickEnd});
        } else {
            plan.addFirstRolled(40, {AnimalLabel::defense1, AnimalLabel::defense3});
        }
    }
    shakeWith(plan, kSecondsBetweenShakes);
}

void ClipActorAnimalT4::stalk() {
    Plan plan;
    if (!addSwipeOrHop(plan)) addRetreat(plan);
    if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
    plan.add(AnimalLabel::attack3Start);
    chaseAfter(plan);
}

void ClipActorAnimalT4::prowl() {
    Plan plan;
    if (roll(40)) {
        addRunOrKick(plan);
        if (roll(40)) {
            plan.add(AnimalLabel::defense1);
        } else if (roll(40)) {
            plan.addReversed(AnimalLabel::defense3);
        }
    } else if (roll(40)) {
        if (roll(40) && isInRange()) {
            addBackOff(plan);
        } else {
            plan.add(roll(40) ? AnimalLabel::defense3 : AnimalLabel::defense1);
        }
    } else {
        addCrouchedShuffle(plan);
    }
    if (roll(getIQValue(40, 20))) plan.add(AnimalLabel::attack2);
    follow(plan);
}

void ClipActorAnimalT4::chaseAlertHunter() {
    Plan plan;
    if (roll(getIQValue(20, 40))) {
        if (roll(50) && isInRange()) {
            plan.addReversed(AnimalLabel::attack2);
        } else {
            addRetreat(plan);
        }
    } else if (roll(50)) {
        plan.add(AnimalLabel::defense1);
    }
    plan.add(AnimalLabel::attack3Start);
    chaseAfter(plan);
}

void ClipActorAnimalT4::evade() {
    Plan plan;
    // The four ways of evading come to 40, 24, 14.4 and 21.6 in 100. No distance is asked in
    // choosing among them, only inside the branches.
    if (roll(40)) {
        addLeap(plan);
        // The leap leaves the cat in the attack3 move, so attack3End closes it before the landing
        // label.
        plan.add(AnimalLabel::attack3End);
        addLanding(plan);
    } else if (roll(40)) {
        addRunningKick(plan);
        addLanding(plan);
    } else if (roll(40)) {
        if (roll(50) && isInRange()) {
            addBackOff(plan);
        } else if (roll(50)) {
            plan.add(AnimalLabel::defense1);
        }
        plan.add(AnimalLabel::defense3);
    } else {
        plan.add(AnimalLabel::defense2);
        if (!addCounter(plan)) plan.addFirstRolled(40, {AnimalLabel::defense2, AnimalLabel::defense3});
    }
    follow(plan);
}

void ClipActorAnimalT4::watchAttackRun() {
    brakeRun();
    const bool isRunning = isPlaying(AnimalLabel::attack1Run) || isPlayingReversed(AnimalLabel::attack1End);
    // The booked-label test keeps the kick from being ordered again on later calls. This branch
    // comes before steerChase(), so a run that leads up to a chase can be cut short too.
    if (isRunning && isAlert() && !isHunterFar() && !getIsBookedNextLabel(AnimalLabel::attack1KickEnd)) {
        kickOutOfRun();
    } else if (isCatchRun) {
        steerChase();
    } else if (isOpenToThrow()) {
        dodgeThrow();
    }
}

void ClipActorAnimalT4::kickOutOfRun() {
    Plan plan{AnimalLabel::attack1KickEnd};
    // The new plan takes the place of the old one, so a chase that was due is queued again here;
    // isCatchRun would otherwise stand with no run behind it.
    if (isCatchRun) {
        plan.add(AnimalLabel::attack3Start);
        plan.addEndless(AnimalLabel::attack3Run);
    }
    interruptWith(plan);
}

void ClipActorAnimalT4::dodgeThrow() {
    // A dodge already booked, or a jump up next, is left alone, so one throw does not book a
    // second dodge on the next call.
    if (getIsBookedNextLabel(AnimalLabel::attack3Kick) || getIsBookedNextLabel(AnimalLabel::attack3Jump) ||
        getIsNextLabel(AnimalLabel::attack3Jump))
        return;
    // A throw that is not level is always jumped; the kick is possible only against a level one
    // and still needs the roll.
    Plan plan{isAimedLevel() && roll(getIQValue(50, 50)) ? AnimalLabel::attack3Kick
                                                         : AnimalLabel::attack3Jump};
    plan.add(roll(getIQValue(50, 30)) ? AnimalLabel::attack3CatchEnd : AnimalLabel::attack3End);
    follow(plan);
}

void ClipActorAnimalT4::steerChase() {
    Plan plan;
    // The hunter is already in range while the cat is still going into its crouch. It springs back
    // or kicks from there, and the chase then starts afresh.
    if ((isPlayingForward(AnimalLabel::attack3Start) || isPlayingReversed(AnimalLabel::attack3End)) &&
        isInRange()) {
        if (roll(50)) {
            plan.add(AnimalLabel::attack3End);
            plan.addReversed(AnimalLabel::attack3CatchEnd);
        } else {
            plan.add(AnimalLabel::attack3Kick);
        }
        chaseAfter(plan);
    } else if (isPlaying({AnimalLabel::attack3Run, AnimalLabel::attack3Jump}) && isHunterClose()) {
        // Cleared as the catch is ordered, so later calls neither steer nor repeat it.
        isCatchRun = false;
        interruptWith({AnimalLabel::attack3CatchEnd});
    } else if (isOpenToThrow() && !isAimedLevel()) {
        // The endless run is queued behind the jump so the chase goes on after it. attack3Jump is
        // not among the labels of isOpenToThrow(), so the jump is not restarted in the air.
        plan.add(AnimalLabel::attack3Jump);
        plan.addEndless(AnimalLabel::attack3Run);
        interruptWith(plan);
    }
}

void ClipActorAnimalT4::reactToHit() {
    if (!isChasing()) return;
    Plan plan{AnimalLabel::attack3End};
    // Flag and plan are settled together: a new chase puts attack3Run in the plan, and a recovery
    // leaves it out.
    isCatchRun = roll(getIQValue(20, 20));
    if (isCatchRun) {
        addFreshChase(plan);
    } else {
        addRecovery(plan);
    }
    addShakeOr(plan, AnimalLabel::defense1);
    addHopEitherWay(plan);
    breakOffWith(plan, kRestAfterBrokenChase);
}

void ClipActorAnimalT4::addFreshChase(Plan& plan) const {
    if (!isInRange()) {
        plan.add(AnimalLabel::attack3Start);
    } else if (tossCoin()) {
        plan.addReversed(AnimalLabel::defense3);
        plan.add(AnimalLabel::attack3Start);
    } else {
        // attack3CatchEnd backwards springs the cat away and into its crouch, so attack3Start is
        // not needed.
        plan.addReversed(AnimalLabel::attack3CatchEnd);
    }
    plan.addEndless(AnimalLabel::attack3Run);
}

void ClipActorAnimalT4::addRecovery(Plan& plan) const {
    if (!isInRange()) {
        plan.addFirstRolled(30, {AnimalLabel::defense2, AnimalLabel::defense1, AnimalLabel::defense3});
    } else if (roll(30)) {
        plan.addReversed(AnimalLabel::defense3);
    } else if (roll(30)) {
        plan.addReversed(AnimalLabel::walking);
    }
}

void ClipActorAnimalT4::startDeathThroes() {
    if (!getActor(kJaw)) return engine::logError("The animal has no part \"{}\"", kJaw);
    getTimers().scheduleTween([this](float spin) { spinPart(getActor(kJaw), spin); }, kJawSpinTime, 0.0F,
                              kJawSpin);
}

void ClipActorAnimalT4::onLabelListFinished() {
    Plan plan;
    // This roll stands apart from the chain below, so defense3 can come before any of its
    // outcomes.
    if (roll(40)) plan.add(AnimalLabel::defense3);
    if (roll(40)) {
        plan.add(AnimalLabel::defense2);
    } else if (roll(40)) {
        addFeint(plan);
    } else if (roll(40)) {
        plan.add(AnimalLabel::defense1);
    } else if (getDistance() < attackDistance) {
        plan.addReversed(AnimalLabel::walking);
    } else {
        addEndlessRun(plan, getIQValue(20, 60));
    }
    playAtOnce(plan);
}

void ClipActorAnimalT4::addBackOff(Plan& plan) {
    if (roll(50)) {
        plan.addReversed(AnimalLabel::attack2);
    } else {
        addKickBackwards(plan);
    }
}

// It crouches where it stands, or springs back first when the leap would carry it too near.
void ClipActorAnimalT4::addLeap(Plan& plan) const {
    plan.addReversed(hasRunRoom() ? AnimalLabel::attack3End : AnimalLabel::attack3CatchEnd);
    // The plan ends in mid-leap, so the caller has to go on from there: evade() adds the way down,
    // and lashOut() an endless run.
    plan.add(AnimalLabel::attack3Jump);
}

void ClipActorAnimalT4::addRunningKick(Plan& plan) const {
    plan.add(AnimalLabel::attack1Start);
    // Without room, Start leads straight into the kick.
    if (hasRunRoom()) plan.add(AnimalLabel::attack1Run);
    plan.add(AnimalLabel::attack1KickEnd);
}

// Whether it is going into, or in the middle of, a move of several labels.
bool ClipActorAnimalT4::isBusy() const {
    return isPlaying({AnimalLabel::attack1Run, AnimalLabel::finish1Act}) ||
           isPlayingForward(
               {AnimalLabel::attack1Start, AnimalLabel::attack3Start, AnimalLabel::finish1Start}) ||
           isPlayingReversed({AnimalLabel::attack1End, AnimalLabel::attack1KickEnd, AnimalLabel::attack3End,
                              AnimalLabel::attack3CatchEnd});
}

// The crouch and the catch are left out, so reactToHit() does not break off a chase that is still
// winding up.
bool ClipActorAnimalT4::isChasing() const {
    return isPlaying({AnimalLabel::attack3Run, AnimalLabel::attack3Jump, AnimalLabel::attack3Kick});
}

// Whether a throw is coming while it crouches, and so can spring.
bool ClipActorAnimalT4::isOpenToThrow() const {
    return isUnderFire() &&
           (isPlayingForward(AnimalLabel::attack3Start) || isPlaying(AnimalLabel::attack3Run) ||
            isPlayingReversed({AnimalLabel::attack3End, AnimalLabel::attack3CatchEnd}));
}

bool ClipActorAnimalT4::isUnderFire() const {
    return getHunter().isThrowing || field->getThrowWeapon() > 0;
}

bool ClipActorAnimalT4::isAlert() const {
    return isUnderFire() || getHunter().isThrowReady;
}

bool ClipActorAnimalT4::isAimedLevel() const {
    // Larger angles count as level: with a limit of 40, 45 is level and 40 is not.
    return getHunter().weaponAng > getGrowValue(50, -15);
}
