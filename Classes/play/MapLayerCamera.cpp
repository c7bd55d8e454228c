// Keeps the shadows, the hunter's aiming area and the view with the creatures after every physics pass. The
// camera moves the whole map.
#include <algorithm>
#include <optional>

#include "animals/ClipActorAnimal.h"
#include "hunter/ClipActorHunter.h"
#include "play/MapLayer.h"

void MapLayer::updateBackgroud() {
    getShadowAnimal()->setPosition({animalTrunk->getPosition().x, getGroundLine()});
    getShadowHunter()->setPosition({hunterTrunk->getPosition().x, getGroundLine() + 1});
    sensors.followHunter(clipHunter->getPosition().x);

    camera.keepGroundsUnder(hunterTrunk->getPosition().x);
    followHunter();
    camera.scrollStrips();
}

void MapLayer::followHunter() {
    // Once the round is decided, the view closes in on the two creatures.
    const bool isDecided = clipAnimal->getIsDeath() || clipHunter->getIsFailHunting();
    const std::optional<float> animalX =
        isDecided ? std::optional(animalTrunk->getPosition().x) : std::nullopt;
    if (!camera.follow(getShadowHunter()->getPosition(), animalX) || !clipHunter->getIsDeath()) return;

    // The shadow fades as the struck hunter flies up.
    const float height = hunterTrunk->getPosition().y - getShadowHunter()->getPosition().y;
    getShadowHunter()->setOpacity(
        static_cast<std::uint8_t>(std::clamp(255 + 80 - height * 1.8F, 0.0F, 255.0F)));
}

void MapLayer::activeAnimalGroundBody(bool isActive) {
    camera.setIsLaneActive(isActive);
    applySafeStepFunc([this, isActive] {
        camera.enableLanes(isActive);
        if (isActive) updateBackgroud();
    });
}
