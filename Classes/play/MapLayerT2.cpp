#include "play/MapLayerT2.h"

#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimalT2.h"
#include "animals/Dice.h"
#include "play/MapRules.h"
#include "play/Opening.h"
#include "play/ScrollingStrip.h"
#include "play/StrikeWindows.h"

namespace {

const MapRules& getChargerRules() {
    static const MapRules rules{
        .animal = "animalT2",
        .masks =
            {
                {{"ArmB", "LegB"}, solidOn(Category::farLane)},
                {{"ArmA", "LegA"}, solidOn(Category::nearLane)},
                {{"EarA", "EarB"}, untouchableOn(Category::middleLane)},
            },
        .depths =
            {
                {{"ArmA", "LegA"}, Depth::nearLimb},
                {{"ArmB", "LegB"}, Depth::farLimb},
                {{"Body"}, Depth::trunk},
            },
        .stuckInFront = {"animalT2HeadA", "animalT2Ear"},
        .hardParts = {"animalT2Horn"},
        .headParts = {"animalT2HeadA", "animalT2Ear"},
        .headshotParts = {"animalT2HeadA", "animalT2Ear"},
        .limbs = {"animalT2Arm", "animalT2Leg"},
        .landingParts = {"animalT2Head", "animalT2Horn", "animalT2Ear"},
        .bellyPoint = "weak6",
        .windows = getStrikeWindows(2),
    };
    return rules;
}

}  // namespace

MapLayerT2::MapLayerT2() : MapLayer(getChargerRules()) {}

ClipActorAnimal* MapLayerT2::createAnimal(XQClipData* clip) {
    return ClipActorAnimalT2::create(clip, this);
}

void MapLayerT2::createScenery() {
    addStrip(ScrollingStrip::create(
                 GrassStrip{.image = "game_decoT2GrassB1.png", .windows = 1.5F, .y = 6, .speed = 1.5F}),
             Depth::foreground);
    addStrip(ScrollingStrip::create(
                 GrassStrip{.image = "game_decoT2GrassA1.png", .windows = 2, .y = -24, .speed = 2}),
             Depth::foreground);
}

void MapLayerT2::queueOpening() {
    Opening opening(*getClipAnimal());
    const auto guard = [&] {
        opening.advance(AnimalLabel::defense3Up);
        if (roll(50)) opening.advance(AnimalLabel::defense3Step1, engine::randomBelow(3));
        opening.advance(AnimalLabel::defense3Down);
    };
    opening.lumberIn(guard, /*makesRoomToWalk=*/true);
}
