// The second-by-second thinking that all animals share, and the words of their decision routines.
#include <algorithm>

#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Dice.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr float kSecondsPerDecision = 1;
constexpr int kApproachSetback = 20;
constexpr int kShocksToBatter = 6;
constexpr int kLeastWeaponsTolerated = 2;

// An animal that has won keeps between these distances of the hunter.
constexpr float kNearestToFallen = 100;
constexpr float kFarthestFromFallen = 240;

}  // namespace

// The decision timer has a key so that animateDeath can cancel it. The monitor has none and goes
// on firing after death; canThink is what keeps it from acting once isAutoBrain is false.
void ClipActorAnimal::startBrain() {
    if (traits.mind.monitorInterval > 0) {
        const auto monitor = [this](float) {
            if (canThink()) watchAttackRun();
        };
        timers->scheduleInterval(monitor, traits.mind.monitorInterval);
    }
    timers->scheduleInterval([this](float) { brainTick(); }, kSecondsPerDecision, getBrainKey());
}

std::string ClipActorAnimal::getBrainKey() const {
    return "ClipActorAnimal_" + getClipData()->getID();
}

bool ClipActorAnimal::canThink() const {
    return isAutoBrain && !isDeath && !getIsDestroyed() && getIsPlayed() && getClipNode()->getIsRunning();
}

// The distance is brought up to date before decide, so a choice made this second sees this
// second's value. A tick that canThink refuses does not add to brainSecond.
void ClipActorAnimal::brainTick() {
    if (!canThink()) return;
    ++brainSecond;
    updateAttackDistance();
    decide();
}

// Left alone the animal presses ever closer; each shock buys the hunter some ground.
void ClipActorAnimal::updateAttackDistance() {
    // With the step and setback of this class and a cap of at least 6, three quiet seconds add 2,
    // 4 and 6 and the bonus stands at 12. A shock in the fourth takes off 20, and the floor of
    // zero keeps the animal from holding back beyond its far distance.
    approachBonus = std::max(0.0F, approachBonus + (isShock ? -getApproachSetback() : getApproachStep()));
    // Several shocks between two ticks cost one setback, since this is a flag and not a count.
    isShock = false;
    attackDistance = std::max(getFarDistance() - approachBonus, getNearDistance());
}

int ClipActorAnimal::getApproachStep() const {
    return std::min(2 * brainSecond, traits.mind.mostApproachStep);
}

int ClipActorAnimal::getApproachSetback() const {
    return kApproachSetback;
}

float ClipActorAnimal::getFarDistance() const {
    return getGrowValue(traits.mind.farDistance.base, traits.mind.farDistance.span);
}

float ClipActorAnimal::getNearDistance() const {
    return getGrowValue(traits.mind.nearDistance.base, traits.mind.nearDistance.span);
}

// The order is the priority: a far or close hunter is dealt with before any stuck weapon, and
// jostling comes last. When no test holds, nothing is queued and the present plan runs on.
void ClipActorAnimal::meetHunter() {
    const Scaled reach = traits.mind.jostlingReach;
    if (isHunterFar()) {
        closeIn();
    } else if (isHunterClose()) {
        strike();
    } else if (lashesOut()) {
        lashOut();
    } else if (const Shake shake = chooseShake(); shake != Shake::none) {
        if (shake == Shake::body) {
            shakeBody();
        } else {
            shakeHead();
        }
    } else if (noticesAim()) {
        answerAim();
    } else if (isWithin(reach.base, reach.span)) {
        jostle();
    }
}

// Each check rolls its own tolerance, so when both ends would want a shake, the one asked first
// gets it.
ClipActorAnimal::Shake ClipActorAnimal::chooseShake() const {
    const int mostTolerated = traits.mind.mostWeaponsTolerated;
    if (traits.mind.mindsHeadFirst) {
        if (wantsToShakeHead(mostTolerated)) return Shake::head;
        if (wantsToShakeBody(mostTolerated)) return Shake::body;
    } else {
        if (wantsToShakeBody(mostTolerated)) return Shake::body;
        if (wantsToShakeHead(mostTolerated)) return Shake::head;
    }
    return Shake::none;
}

void ClipActorAnimal::strike() {
    interruptWith({AnimalLabel::attack2});
}

bool ClipActorAnimal::lashesOut() const {
    return isWornDown() && roll(getIQValue(20, 50));
}

// A blocked way counts as close at any distance, so the animal strikes where it cannot advance.
bool ClipActorAnimal::isHunterClose() const {
    return getDistance() <= getNearDistance() || isWayBlocked();
}

// Measured against the full far distance, so approachBonus has no say here.
bool ClipActorAnimal::isInRange() const {
    return getDistance() < getFarDistance();
}

// The move is added, so one towards the hunter has to be negative. At a distance of 500 a move of
// -200 leaves 300, which is enough for a margin of 30 and a near distance of 150.
bool ClipActorAnimal::hasRoomFor(float move, Scaled margin) const {
    return getDistance() + move >= getGrowValue(margin.base, margin.span) + getNearDistance();
}

bool ClipActorAnimal::isBattered() const {
    return shockCount >= kShocksToBatter;
}

bool ClipActorAnimal::spotsHunterDrawing() const {
    return getHunter().isDrawingBack && roll(getIQValue(60, 30));
}

bool ClipActorAnimal::wantsToShakeBody(int mostTolerated) const {
    return !isDisableSkaking &&
           field->getAnimalBodyWeapon() > rollBetween(kLeastWeaponsTolerated, mostTolerated);
}

bool ClipActorAnimal::wantsToShakeHead(int mostTolerated) const {
    return !isDisableSkaking &&
           field->getAnimalHeadWeapon() > rollBetween(kLeastWeaponsTolerated, mostTolerated);
}

bool ClipActorAnimal::isCrowdingFallenHunter() const {
    return getDistance() < kNearestToFallen;
}

bool ClipActorAnimal::isBesideFallenHunter() const {
    return !isCrowdingFallenHunter() && getDistance() <= kFarthestFromFallen;
}

bool ClipActorAnimal::isPlaying(std::initializer_list<std::string_view> labels) const {
    return std::ranges::find(labels, getCurrentLabel()) != labels.end();
}

void ClipActorAnimal::queue(const Plan& plan) {
    removeLabelList();
    for (const auto& step : plan.getSteps()) addLabel(std::string(step.label), step.repeat, step.isReversed);
}

// From the resting label the list starts at once; any other label plays on with the list booked
// behind it.
void ClipActorAnimal::follow(const Plan& plan) {
    queue(plan);
    if (isPlaying(AnimalLabel::base)) {
        playLabelList(false, 0);
    } else {
        bookLabelList(false, 0);
    }
}

// The repeats of the present label are cut first, so that an endless one gives way to the booked
// plan.
void ClipActorAnimal::interruptWith(const Plan& plan) {
    setFrameRepeat(0);
    follow(plan);
}

void ClipActorAnimal::playAtOnce(const Plan& plan) {
    queue(plan);
    playLabelList(false, 0);
}

void ClipActorAnimal::idleAtRandom(const Plan& plan) {
    queue(plan);
    playLabelList(true, kForever);
}

void ClipActorAnimal::shakeWith(const Plan& plan, float secondsToNextShake) {
    follow(plan);
    waiteNextSkaking(secondsToNextShake);
}

void ClipActorAnimal::waiteNextSkaking(float seconds) {
    isDisableSkaking = true;
    timers->scheduleOnce([this] { isDisableSkaking = false; }, seconds);
}

void ClipActorAnimal::windDownWith(Plan plan) {
    if (roll(50)) {
        plan.addStroll(3);
    } else {
        plan.add(AnimalLabel::base);
    }
    interruptWith(plan);
}

// The rest is only a flag: the timers keep ticking and canThink turns them away. isDeath is read
// when the rest ends, so an animal that died meanwhile is not set thinking again.
void ClipActorAnimal::breakOffWith(const Plan& plan, float restSeconds) {
    interruptWith(plan);
    isAutoBrain = false;
    timers->scheduleOnce([this] { isAutoBrain = !isDeath; }, restSeconds);
}

Plan ClipActorAnimal::planAmble() const {
    Plan plan;
    if (roll(getIQValue(40, -35))) plan.addReversed(AnimalLabel::walking);
    plan.add({AnimalLabel::defense1, AnimalLabel::walking, AnimalLabel::defense2});
    if (roll(getIQValue(50, 40))) plan.add(AnimalLabel::attack2);
    return plan;
}

// The body is asked before the head, and either needs at least two weapons; one in each still
// gives the fallback.
void ClipActorAnimal::addShakeOr(Plan& plan, std::string_view fallback) const {
    if (field->getAnimalBodyWeapon() > 1) {
        plan.add(AnimalLabel::shakeBody, rollBetween(1, 2));
    } else if (field->getAnimalHeadWeapon() > 1) {
        plan.add(AnimalLabel::shakeHead, rollBetween(1, 2));
    } else {
        plan.add(fallback);
    }
}
