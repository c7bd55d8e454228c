/*
 * Plays the end of a round as a chain of callbacks on the world's scheduler. finishHunting takes
 * control from the player and then starts two strands: one stops the hunter and may walk him to
 * the kill, the other waits for the landing and the weapons before decideRound gives the verdict.
 * `ending` is the gate that turns away repeated calls on the way.
 */
#include "play/HuntFinish.h"

#include <algorithm>

#include "animals/ClipActorAnimal.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterLabels.h"
#include "play/HunterSensors.h"
#include "play/MapCamera.h"
#include "play/MapLayer.h"
#include "play/ThrowControl.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr float kBeat = RoundEnding::kBeat;
constexpr const char* kFinalWalkKey = "MapLayer::finishHunting_finalWalking";
constexpr const char* kLandingKey = "MapLayer::finishHunting_checkAnimalHowlDrop";
constexpr const char* kCompletionKey = "MapLayer::finishHunting";

// Ends the hunter's list with standing, and starts it as soon as he can.
void walkThenStand(ClipActorHunter& hunter) {
    // Base is added last and has no end, so callers must queue their moves first.
    hunter.addLabel(HunterLabel::base, XQSpriteClip::kForever);
    if (hunter.getCurrentLabel() == HunterLabel::base) {
        hunter.playLabelList();
    } else {
        hunter.bookLabelList();
    }
}

}  // namespace

HuntFinish::HuntFinish(MapLayer& map, HunterSensors& sensors, ThrowControl& control, MapCamera& camera)
    : map(map), sensors(sensors), control(control), camera(camera) {}

ClipActorHunter& HuntFinish::hunter() const {
    return *map.getClipHunter();
}

ClipActorAnimal& HuntFinish::animal() const {
    return *map.getClipAnimal();
}

XQPassiveScheduler& HuntFinish::scheduler() const {
    return *map.getWorldScheduler();
}

void HuntFinish::finishHunting(float delay) {
    if (!ending.beginFinishing()) return;
    // A snapshot that only picks the path; decideRound reads both again, as they may change while
    // the round waits.
    const bool isHunterAlive = !hunter().getIsDeath();
    const bool isAnimalDead = animal().getIsDeath();
    control.releaseTouches();
    sensors.removeDragSensor();

    // A weapon that is still in the air may yet win the round.
    if (isHunterAlive && !isAnimalDead && map.getThrowWeapon() > 0) {
        scheduler().scheduleOnce(
            [this] {
                // Reopens the step that beginFinishing closed, or the call below would return at
                // its guard and the round would never end.
                ending.postponeFinishing();
                finishHunting(kBeat);
            },
            kBeat);
        return;
    }

    if (isHunterAlive)
        scheduler().scheduleOnce([this, isAnimalDead] { bringHunterToRest(isAnimalDead); }, kBeat);
    if (isAnimalDead) {
        awaitLanding(delay);
    } else {
        finishCheckWeaponAndComplete(delay);
    }
}

void HuntFinish::bringHunterToRest(bool isAnimalDead) {
    hunter().animateWalkingStop();
    control.takeWeaponBack();
    if (!isAnimalDead) return;
    // Polled every beat, because he may be in a label that walkToKill leaves alone; celebrate
    // stops it by its key.
    scheduler().scheduleOnce(
        [this] { scheduler().scheduleInterval([this](float) { walkToKill(); }, kBeat, kFinalWalkKey); },
        kBeat);
}

// Brings the hunter to a spot just in front of the fallen animal.
void HuntFinish::walkToKill() {
    const std::string label = hunter().getCurrentLabel();
    // Any other label is left to play, and the next beat asks again.
    if (!XQStringUtils::hasSuffixInVector(
            label, {HunterLabel::base, HunterLabel::walking, HunterLabel::run, HunterLabel::runFinish}))
        return;

    const XQSprite* shadow = map.getShadowAnimal();
    const float shadowEdge = shadow->getBoundingRect().left() + 20 * std::max(shadow->getScaleX(), 1.0F);
    const float animalEdge = std::min(shadowEdge, animal().getAllSpriteBoundingRect().left());
    const float scale = map.getAnimalScale();
    // At scale 1 he is kept 60 - 20 = 40 pixels short of the animal, at scale 2 only 20.
    const float nearest = animalEdge - (60 - 20 * scale);
    // At the greatest scale the band is 200 - 120 = 80 pixels deep, and deeper for smaller
    // animals. Inside it neither branch below acts, so his labels stay as they are.
    const float farthest = nearest - (200 - 120 / map.getAnimalMaxScale() * scale);

    const float x = hunter().getPosition().x;
    if (x < farthest) {
        hunter().removeLabelList();
        if (label != HunterLabel::run) hunter().addLabel(HunterLabel::runReady);
        hunter().addLabel(HunterLabel::run);
        hunter().addLabel(HunterLabel::runFinish);
        walkThenStand(hunter());
    } else if (x > nearest && label != HunterLabel::run) {
        hunter().removeLabelList();
        hunter().addLabel(HunterLabel::walking, 0, true);
        walkThenStand(hunter());
    }
}

// Two timers race: the fallback started at once and the one started on landing. The first to end
// passes beginCompleting, and the other is turned away there.
void HuntFinish::awaitLanding(float delay) {
    sensors.removeHitSensor();                                            // A falling body strikes no one.
    finishCheckWeaponAndComplete(delay + RoundEnding::kLandingFallback);  // In case it never lands.
    const auto look = [this](float) {
        if (!map.getIsAnimalHowlDrop()) return;
        finishCheckWeaponAndComplete(RoundEnding::kAfterLanding);
        // Without this, each later beat would start one more completion timer.
        scheduler().unschedule(kLandingKey);
    };
    scheduler().scheduleInterval(look, kBeat, kLandingKey);
}

void HuntFinish::finishCheckWeaponAndComplete(float delay) {
    const auto look = [this](float) {
        if (map.getThrowWeapon() > 0) return;
        scheduler().unschedule(kCompletionKey);
        decideRound();
    };
    scheduler().scheduleOnce(
        [this, look] {
            if (!ending.beginCompleting()) return;
            scheduler().scheduleInterval(look, kBeat, kCompletionKey);
        },
        delay);
}

void HuntFinish::decideRound() {
    const RoundEnding::Verdict verdict = RoundEnding::judge(hunter().getIsDeath(), animal().getIsDeath());
    if (verdict.scene == RoundEnding::Scene::celebration) celebrate();
    if (verdict.scene == RoundEnding::Scene::renunciation) hunter().animateRenounce();
    if (verdict.delay == 0) {
        completeLevel(verdict.isWon);
    } else {
        // The result is copied into the callback, since `verdict` is a local and is gone by the
        // time it runs.
        scheduler().scheduleOnce([this, isWon = verdict.isWon] { completeLevel(isWon); }, verdict.delay);
    }
}

void HuntFinish::celebrate() {
    camera.setIsFollowing(false);
    sensors.removeHitSensor();
    scheduler().scheduleOnce(
        [this] {
            // The walk must stop first, or walkToKill could replace the labels of the success
            // scene.
            scheduler().unschedule(kFinalWalkKey);
            hunter().animateSuccess();
        },
        RoundEnding::kCelebrationCue);
}

void HuntFinish::completeLevel(bool isWon) {
    ending.complete(isWon, scheduler());
}
