/*
 * Turns missed throws into lost lives and ends the round when none is left. The total is set on
 * construction, countMiss takes from it, and updateGameUI reads the counters and finishes the
 * round. Apart from that, contacts of the head with the ground set off dust, a quake and a sound.
 */
#include "play/MapLayerT0.h"

#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "hunter/ClipActorHunter.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr int kLives = 5;

}  // namespace

MapLayerT0::MapLayerT0() : MapLayer(getSpeciesT0()) {
    getMutableCounters().lives.setTotal(kLives);
}

// A throw costs a life only when every one of its projectiles has missed.
void MapLayerT0::countMiss(ActorWeapon& weapon) {
    MapLayer::countMiss(weapon);
    std::vector<int>& throws = getClipHunter()->getLiveChainShootVec();
    const int index = weapon.getLiveChainShootIndex();
    RoundCounters::Stock& lives = getMutableCounters().lives;
    // An index outside the list costs nothing, such as the -1 that throwWeapon hands out while the
    // list is empty.
    if (lives.left == 0 || index < 0 || index >= std::ssize(throws)) return;

    int& projectilesLeft = throws[index];
    if (projectilesLeft > 0) --projectilesLeft;
    // With three projectiles, two misses bring the entry from 3 to 1 and cost nothing; the third
    // reaches 0 and takes the life.
    if (projectilesLeft == 0) lives.take();
}

// The target's head is on a spring, and thumps the ground as it swings.
void MapLayerT0::checkLanding(const xqContactData& contact) {
    if (isHeadLanding || !getClipAnimal()->getIsPlayed() || !touchesMainGround(contact)) return;
    if (!contact.IsAnyFixtureByBodyIDVec({"animalT0Head", "animalT0Horn"})) return;

    getEffects().effectGroundParticle(toPixels(contact.collidePoint) - engine::Vec2{60, 0}, 0.6F, true, 10);
    getEffects().effectGroundQuake(getClipAnimal()->getClipScale() * 8);
    XQAudio::getInstance()->playFX("animal_step2.wav", 1, 0.1F);
    isHeadLanding = true;
    getWorldScheduler()->scheduleOnce([this] { isHeadLanding = false; }, 0.1F);
}

void MapLayerT0::updateGameUI() {
    MapLayer::updateGameUI();
    if (getCounters().getPlayedLiveCount() == 0) finishHunting(RoundEnding::Cause::livesSpent);
}
