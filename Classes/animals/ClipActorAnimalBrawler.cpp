/*
 * Meets the hunter with the first answer whose test holds, so the order of the tests is their
 * priority: a close hunter is struck before stuck weapons are shaken off, and when no test holds
 * nothing is queued.
 */
#include "animals/ClipActorAnimalBrawler.h"

#include "animals/AnimalLabels.h"
#include "animals/Dice.h"

namespace {

constexpr int kMostWeaponsTolerated = 4;

}  // namespace

void ClipActorAnimalBrawler::meetHunter(int jostleSpan) {
    if (isHunterFar()) {
        closeIn();
    } else if (isHunterClose()) {
        interruptWith({AnimalLabel::attack2});
    } else if (lashesOut()) {
        lashOut();
    } else if (wantsToShakeBody(kMostWeaponsTolerated)) {
        shakeBody();
    } else if (wantsToShakeHead(kMostWeaponsTolerated)) {
        shakeHead();
    } else if (spotsHunterDrawing()) {
        answerAim();
    } else if (isWithin(200, jostleSpan)) {
        jostle();
    }
}

bool ClipActorAnimalBrawler::lashesOut() const {
    return isWornDown() && roll(getIQValue(20, 50));
}
