#include "play/MapLayerT2.h"

#include "animals/ClipActorAnimalT2.h"
#include "animals/Dice.h"
#include "play/MapRules.h"
#include "play/Opening.h"
#include "play/ScrollingStrip.h"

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
        .windows =
            {
                {"attack1", {15, 45}, Knock::lifting},
                {"attack1", kEveryFrame, Knock::low},
                {"attack2", {1, 14}, Knock::low, Victim::weapon},
                {"attack2", {15, 29}, Knock::strong},
                {"attack2", {30, 42}, Knock::lifting},
                {"attack2", from(43), Knock::low},
                {"attack3_ready", {1, 15}, Knock::low},
                {"attack3_ready", {16, 31}, Knock::lifting},
                {"attack3_ready", from(46), Knock::low},
                {"defense1", {8, 16}, Knock::low},
                {"defense2", {7, 20}, Knock::lifting},
                {"defense2", from(63), Knock::low},
                {"defense3_up", kEveryFrame, Knock::lifting},
                {"defense3_step1", kEveryFrame, Knock::lifting},
                {"defense3_step2", kEveryFrame, Knock::lifting},
                {"defense3_down", kEveryFrame, Knock::lifting},
                {"shakeHead", {3, 6}, Knock::lifting},
                {"shakeHead", {10, 12}, Knock::low},
            },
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
        opening.advance("defense3_up");
        if (roll(50)) opening.advance("defense3_step1", engine::randomBelow(3));
        opening.advance("defense3_down");
    };
    opening.lumberIn(guard, /*makesRoomToWalk=*/true);
}
