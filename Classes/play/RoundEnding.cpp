#include "play/RoundEnding.h"

#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

// Seconds before the result is recorded: after the hunter's closing scene, and when both have fallen, so
// that the animal's fall is seen.
constexpr float kAfterScene = 0.2F;
constexpr float kAfterBothFall = 1.5F;

// After the last throw, and for each projectile of it after the first.
constexpr float kAfterLastThrow = 0.8F;
constexpr float kPerFurtherProjectile = 0.15F;

}  // namespace

float RoundEnding::getSettlingTime(Cause cause, int projectiles) {
    switch (cause) {
        case Cause::animalKilled: return 2.8F;  // It falls.
        case Cause::hunterStruck: return 1.2F;  // He is knocked flying.
        case Cause::livesSpent: return 0.3F;
        case Cause::weaponsSpent: return (projectiles - 1) * kPerFurtherProjectile + kAfterLastThrow;
        case Cause::timeUp: break;
    }
    return 0.1F;
}

RoundEnding::Verdict RoundEnding::judge(bool isHunterDead, bool isAnimalDead) {
    if (isHunterDead) return {.delay = isAnimalDead ? kAfterBothFall : 0};
    if (isAnimalDead) return {.isWon = true, .scene = Scene::celebration, .delay = kAfterScene};
    return {.scene = Scene::renunciation, .delay = kAfterScene};
}

bool RoundEnding::beginFinishing() {
    if (isFinishing) return false;
    isFinishing = true;
    return true;
}

bool RoundEnding::beginCompleting() {
    if (isCompleting) return false;
    isCompleting = true;
    return true;
}

bool RoundEnding::complete(bool isWon, XQScheduler& scheduler) {
    if (isGameFinished) return false;
    isGameFinished = true;
    isCompletedLevel = isWon;
    if (!listener) return true;
    listener->recordResult(isWon);
    scheduler.scheduleOnce([heard = listener] { heard->completeGame(); }, kResultCardDelay);
    return true;
}
