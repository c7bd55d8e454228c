#include "play/RoundEnding.h"

RoundEnding::Verdict RoundEnding::judge(bool isHunterDead, bool isAnimalDead) {
    if (isHunterDead) return {.delay = isAnimalDead ? 1.5F : 0};
    if (isAnimalDead) return {.isWon = true, .scene = Scene::celebration, .delay = 0.2F};
    return {.scene = Scene::renunciation, .delay = 0.2F};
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

bool RoundEnding::complete(bool isWon) {
    if (isGameFinished) return false;
    isGameFinished = true;
    isCompletedLevel = isWon;
    return true;
}
