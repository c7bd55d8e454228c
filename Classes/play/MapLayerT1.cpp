#include "play/MapLayerT1.h"

#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimalT1.h"
#include "animals/Dice.h"
#include "play/MapRules.h"
#include "play/Opening.h"
#include "play/StrikeWindows.h"

namespace {

const MapRules& getGiantRules() {
    static const MapRules rules{
        .animal = "animalT1",
        .masks =
            {
                {{"ArmB", "LegB", "HornB"}, solidOn(Category::farLane)},
                {{"ArmA", "LegA", "HornA"}, solidOn(Category::nearLane)},
            },
        .depths =
            {
                {{"ArmA", "LegA"}, Depth::nearLimb},
                {{"HornA"}, Depth::nearLimb + 10},
                {{"ArmB", "LegB"}, Depth::farLimb},
                {{"Body"}, Depth::trunk},
            },
        .hardParts = {"animalT1Horn"},
        .headParts = {"animalT1HeadA", "animalT1NoseA"},
        .headshotParts = {"animalT1HeadA"},
        .limbs = {"animalT1Nose", "animalT1Arm", "animalT1Leg"},
        .landingParts = {"animalT1Head", "animalT1Horn", "animalT1NoseA2", "animalT1NoseA3", "animalT1NoseA4",
                         "animalT1NoseA5", "animalT1NoseA6", "animalT1NoseA7"},
        .bellyPoint = "weak6",
        .windows = getStrikeWindows(1),
    };
    return rules;
}

}  // namespace

MapLayerT1::MapLayerT1() : MapLayer(getGiantRules()) {}

ClipActorAnimal* MapLayerT1::createAnimal(XQClipData* clip) {
    return ClipActorAnimalT1::create(clip, this);
}

void MapLayerT1::queueOpening() {
    Opening opening(*getClipAnimal());
    const auto guard = [&] {
        opening.play(AnimalLabel::defense3Up);
        if (roll(50)) opening.play(AnimalLabel::defense3Step, engine::randomBelow(3));
        opening.play(AnimalLabel::defense3Down);
    };
    opening.lumberIn(guard, /*makesRoomToWalk=*/true);
}
