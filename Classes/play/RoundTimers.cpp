/*
 * Runs two repeating jobs: one takes a second at a time off the round's clock and ends the hunt at
 * 0, the other takes surplus weapons out of play, fades them and removes them from the map. The
 * scheduled functions hold a bare this, and the map, counters and ledger are references, so all of
 * them must outlive the jobs.
 */
#include "play/RoundTimers.h"

#include "actors/ActorWeapon.h"
#include "play/MapLayer.h"
#include "play/RoundCounters.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr int kMostLyingWeapons = 5;
constexpr const char* kCountdownKey = "MapLayer::_playedTime";

}  // namespace

RoundTimers::RoundTimers(MapLayer& map, RoundCounters& counters, WeaponLedger& weapons)
    : map(map), counters(counters), weapons(weapons) {}

void RoundTimers::start() {
    if (counters.time.total > 0) {
        map.getWorldScheduler()->scheduleOnce(
            [this] {
                map.getWorldScheduler()->scheduleInterval([this](float) { countDown(); }, 1, kCountdownKey);
            },
            1);
    }
    const auto tidyUp = [this] {
        clearOldestWeapon(WeaponState::inGround, 0.1F, 0.1F);
        clearOldestWeapon(WeaponState::lying, 0.01F, 0);
    };
    map.getWorldScheduler()->scheduleInterval([this, tidyUp](float) { map.applyPhysicalAfterFunc(tidyUp); },
                                              0.3F, "MapLayer::_spearDelete");
}

void RoundTimers::stopCountdown() {
    map.getWorldScheduler()->unschedule(kCountdownKey);
}

void RoundTimers::countDown() {
    if (!counters.time.take()) return;
    map.updateGameUI();
    // From 2 to 1 only the HUD is refreshed; from 1 to 0 the countdown is also unscheduled and the
    // hunt finished.
    if (counters.time.left > 0) return;
    stopCountdown();
    map.finishHunting(RoundEnding::Cause::timeUp);
}

void RoundTimers::clearOldestWeapon(WeaponState state, float shadowDelay, float fadeDelay) {
    // One weapon at most goes per state and pass: seven in the ground take two passes to come down
    // to five.
    if (weapons.count(state) <= kMostLyingWeapons) return;
    const engine::Retained<ActorWeapon> weapon = weapons.getOldest(state);
    // Done even for a weapon already marked for removal, so that the next pass turns to another
    // one.
    weapons.put(*weapon, WeaponState::loose);
    if (weapon->getIsWillDestroy()) return;

    // The mark keeps it out of play while it fades, but would also make its removal a no-op.
    weapon->setIsWillDestroy(true);
    weapon->hideShadow(shadowDelay);
    XQDisplayUtils::effectFadeOut(weapon->getActorSkin(), 0.4F, fadeDelay);
    // The removal comes 0.1 seconds after the fade has ended: for a weapon in the ground the fade
    // runs from 0.1 to 0.5 and the removal is due at 0.6. The captured Retained keeps the weapon
    // alive until then.
    map.getWorldScheduler()->scheduleOnce(
        [this, weapon] {
            if (weapon->getIsDestroyed()) return;
            weapon->setIsWillDestroy(false);
            map.removeWorldActor(weapon);
        },
        fadeDelay + 0.5F);
}
