// The end of the hunt: weapons and bodies come down, then the hunter celebrates or gives up.
#include <algorithm>

#include "actors/ActorBase.h"
#include "animals/ClipActorAnimal.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterLabels.h"
#include "play/MapLayer.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr float kBeat = RoundEnding::kBeat;
// The keys name the repeating checks so that another method, or the check itself, can stop them.
// The landing and completion checks unschedule themselves; the final walk runs until celebrate()
// ends it.
constexpr const char* kFinalWalkKey = "MapLayer::finishHunting_finalWalking";
constexpr const char* kLandingKey = "MapLayer::finishHunting_checkAnimalHowlDrop";
constexpr const char* kCompletionKey = "MapLayer::finishHunting";

// Ends the hunter's list with standing, and starts it as soon as he can.
void walkThenStand(ClipActorHunter& hunter) {
    // Standing closes the list, so the labels that the caller has added before are played out
    // first.
    hunter.addLabel(HunterLabel::base, XQSpriteClip::kForever);
    if (hunter.getCurrentLabel() == HunterLabel::base) {
        hunter.playLabelList();
    } else {
        hunter.bookLabelList();
    }
}

}  // namespace

void MapLayer::finishHunting(RoundEnding::Cause cause, int projectiles) {
    finishHunting(RoundEnding::getSettlingTime(cause, projectiles));
}

void MapLayer::finishHunting(float delay) {
    // Several causes can end one round, such as a kill and a strike soon after. Whoever is turned
    // away here schedules nothing, so the closing steps do not run twice.
    if (!ending.beginFinishing()) return;
    // Both deaths are read once, and the delayed calls below carry isAnimalDead as it was at this
    // moment.
    const bool isHunterAlive = !clipHunter->getIsDeath();
    const bool isAnimalDead = clipAnimal->getIsDeath();
    control.releaseTouches();
    removeSensor(hunterDragSensor);

    // A weapon that is still in the air may yet win the round.
    if (isHunterAlive && !isAnimalDead && getThrowWeapon() > 0) {
        // The whole method runs again one beat later and reads both deaths anew, so an animal
        // killed meanwhile takes the landing path. The new pass settles for one beat instead of
        // the delay first given.
        getWorldScheduler()->scheduleOnce(
            [this] {
                // This must come before the repeated call, which beginFinishing() would otherwise
                // refuse.
                ending.postponeFinishing();
                finishHunting(kBeat);
            },
            kBeat);
        return;
    }

    if (isHunterAlive)
        getWorldScheduler()->scheduleOnce([this, isAnimalDead] { bringHunterToRest(isAnimalDead); }, kBeat);
    if (isAnimalDead) {
        awaitLanding(delay);
    } else {
        finishCheckWeaponAndComplete(delay);
    }
}

// The pointer comes by reference so that the field itself turns null. strikeHunter() tests
// hunterHitSensor for null and then ignores later contacts.
void MapLayer::removeSensor(ActorBase*& sensor) {
    removeWorldActor(sensor);
    sensor = nullptr;
}

void MapLayer::bringHunterToRest(bool isAnimalDead) {
    clipHunter->animateWalkingStop();
    control.takeWeaponBack();
    if (!isAnimalDead) return;
    getWorldScheduler()->scheduleOnce(
        [this] {
            getWorldScheduler()->scheduleInterval([this](float) { walkToKill(); }, kBeat, kFinalWalkKey);
        },
        kBeat);
}

// Brings the hunter to a spot just in front of the fallen animal.
void MapLayer::walkToKill() {
    // Only a hunter who stands, walks or runs is steered. Any other label is left to play, and the
    // next beat looks again.
    const std::string label = clipHunter->getCurrentLabel();
    if (!XQStringUtils::hasSuffixInVector(
            label, {HunterLabel::base, HunterLabel::walking, HunterLabel::run, HunterLabel::runFinish}))
        return;

    // The shadow's edge is drawn in by 20, or by more when the shadow is stretched. The body's own
    // edge counts instead when it lies further left.
    const float shadowEdge =
        getShadowAnimal()->getBoundingRect().left() + 20 * std::max(getShadowAnimal()->getScaleX(), 1.0F);
    const float animalEdge = std::min(shadowEdge, clipAnimal->getAllSpriteBoundingRect().left());
    // He may stand between farthest and nearest. With the animal's edge at 500, a scale of 1 and a
    // largest scale of 1, nearest is 460 and farthest 380: at 300 he runs, at 420 he stays, at 480
    // he walks.
    const float nearest = animalEdge - (60 - 20 * animalScale);
    const float farthest = nearest - (200 - 120 / getAnimalMaxScale() * animalScale);

    const float x = clipHunter->getPosition().x;
    if (x < farthest) {
        clipHunter->removeLabelList();
        // A hunter already running gets no new run-up, since this list may be rebuilt on each beat
        // until he arrives.
        if (label != HunterLabel::run) clipHunter->addLabel(HunterLabel::runReady);
        clipHunter->addLabel(HunterLabel::run);
        clipHunter->addLabel(HunterLabel::runFinish);
        walkThenStand(*clipHunter);
    } else if (x > nearest && label != HunterLabel::run) {
        clipHunter->removeLabelList();
        clipHunter->addLabel(HunterLabel::walking, 0, true);
        walkThenStand(*clipHunter);
    }
}

void MapLayer::awaitLanding(float delay) {
    removeSensor(hunterHitSensor);                                        // A falling body strikes no one.
    // Two completions may now be pending, this one and the one after the landing.
    // beginCompleting() lets the earlier through and turns the later away.
    finishCheckWeaponAndComplete(delay + RoundEnding::kLandingFallback);  // In case it never lands.
    const auto look = [this](float) {
        if (!isAnimalHowlDrop) return;
        finishCheckWeaponAndComplete(RoundEnding::kAfterLanding);
        getWorldScheduler()->unschedule(kLandingKey);
    };
    getWorldScheduler()->scheduleInterval(look, kBeat, kLandingKey);
}

// After the delay, a check on each beat waits until no thrown weapon is left. It unschedules
// itself before the decision, so the round is decided once.
void MapLayer::finishCheckWeaponAndComplete(float delay) {
    const auto look = [this](float) {
        if (getThrowWeapon() > 0) return;
        getWorldScheduler()->unschedule(kCompletionKey);
        decideRound();
    };
    getWorldScheduler()->scheduleOnce(
        [this, look] {
            if (!ending.beginCompleting()) return;
            getWorldScheduler()->scheduleInterval(look, kBeat, kCompletionKey);
        },
        delay);
}

void MapLayer::decideRound() {
    // The deaths are read afresh here, because a last weapon may have changed them since
    // finishHunting().
    const RoundEnding::Verdict verdict =
        RoundEnding::judge(clipHunter->getIsDeath(), clipAnimal->getIsDeath());
    if (verdict.scene == RoundEnding::Scene::celebration) celebrate();
    if (verdict.scene == RoundEnding::Scene::renunciation) clipHunter->animateRenounce();
    if (verdict.delay == 0) {
        completeLevel(verdict.isWon);
    } else {
        getWorldScheduler()->scheduleOnce([this, isWon = verdict.isWon] { completeLevel(isWon); },
                                          verdict.delay);
    }
}

void MapLayer::celebrate() {
    camera.setIsFollowing(false);
    removeSensor(hunterHitSensor);
    getWorldScheduler()->scheduleOnce(
        [this] {
            // The walk goes on until the cue and must stop there, or its next beat could replace
            // the labels of the celebration.
            getWorldScheduler()->unschedule(kFinalWalkKey);
            clipHunter->animateSuccess();
        },
        RoundEnding::kCelebrationCue);
}
