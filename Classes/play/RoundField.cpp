/*
 * Answers questions about the round by reading the two creatures, the species and the weapon
 * ledger. The creature queries dereference clipHunter or clipAnimal without a check, so they may
 * be called only while the round is set up.
 */
#include "play/RoundField.h"

#include <algorithm>

#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterLabels.h"

RoundField::RoundField(const Species& species) : species(species) {}

RoundField::~RoundField() = default;

bool RoundField::getIsAnimalWooden() const {
    return species.isWooden;
}

int RoundField::getAnimalGrowValue(int base, int span) const {
    return clipAnimal->getGrowValue(base, span);
}

engine::Vec2 RoundField::getHunterPosition() const {
    return clipHunter->getPosition();
}

HunterState RoundField::getHunterState() const {
    return {
        .isDeath = clipHunter->getIsDeath(),
        .isFailHunting = clipHunter->getIsFailHunting(),
        .isDrawingBack = clipHunter->getCurrentLabel() == HunterLabel::throwReady,
        .isThrowReady = clipHunter->getIsThrowReady(),
        .isThrowing = clipHunter->getIsThrowing(),
        .weaponAng = clipHunter->getWeaponAng(),
    };
}

float RoundField::getBothDistance() const {
    return (clipHunter->getPosition() - clipAnimal->getPosition()).length();
}

bool RoundField::getIsGroundBlock(float distance) const {
    return std::ranges::any_of(weapons.getWeapons(WeaponState::inGround), [&](const ActorWeapon* weapon) {
        // Positive when the weapon lies at a smaller x than the animal. With a distance of 300, a
        // weapon 100 to 300 ahead counts, while one at 99 or behind the animal does not.
        const float ahead =
            clipAnimal->getPosition().x - weapon->getActorSkin()->getBoundingRect().centre().x;
        return ahead >= distance / 3 && ahead <= distance;
    });
}
