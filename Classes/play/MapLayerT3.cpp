#include "play/MapLayerT3.h"

#include "animals/ClipActorAnimalT3.h"
#include "animals/Dice.h"
#include "play/MapRules.h"
#include "play/Opening.h"
#include "play/ScrollingStrip.h"

namespace {

const MapRules& getBirdRules() {
    static const MapRules rules{
        .animal = "animalT3",
        .masks =
            {
                {{"ArmB", "LegB"}, solidOn(Category::farLane)},
                {{"ArmA", "LegA"}, solidOn(Category::nearLane)},
            },
        .depths =
            {
                {{"ArmA", "LegA"}, Depth::nearLimb},
                {{"BeakA1"}, Depth::nearLimb - 100},
                {{"ArmB", "LegB"}, Depth::farLimb},
                {{"NeckA"}, Depth::trunk},
            },
        .stuckInFront = {"animalT3HeadA", "animalT3Neck"},
        .hardParts = {"Beak", "LegA2", "LegA3", "LegA4", "LegB2", "LegB3", "LegB4"},
        .headParts = {"animalT3HeadA", "animalT3Neck"},
        .headshotParts = {"animalT3HeadA", "animalT3Neck"},
        .limbs = {"animalT3Arm", "animalT3Leg"},
        .landingParts = {"animalT3Head", "animalT3Beak"},
        .bellyPoint = "weak4",
        .jaws = "animalT3Beak",
        .windows =
            {
                {"attack1_start", kEveryFrame, Knock::low},
                {"attack1_run", from(10), Knock::clipping},
                {"attack1_kickEnd", {7, 13}, Knock::strong, Victim::both, PlayDirection::forward},
                {"attack1_kickEnd", from(13), Knock::strong, Victim::both, PlayDirection::reversed},
                {"attack1_kickEnd", {14, 37}, Knock::low},
                {"attack2", {17, 25}, Knock::seize, Victim::hunter},
                {"attack2", {19, 31}, Knock::toss, Victim::weapon},
                {"attack3_act", kEveryFrame, Knock::low},
                {"attack3_catch", {23, 31}, Knock::seize, Victim::hunter},
                {"attack3_catch", {25, 43}, Knock::toss, Victim::weapon},
                {"defense1", from(11), Knock::low},
                {"defense2_start", {10, 30}, Knock::low},
                {"defense3", from(23), Knock::low},
                {"shakeHead", {3, 7}, Knock::low},
                {"shakeHead", {8, 12}, Knock::clipping},
            },
    };
    return rules;
}

void addThreat(Opening& opening) {
    opening.play("defense2_start").play("defense2_act", engine::randomBelow(5) + 3).play("defense2_end");
}

}  // namespace

MapLayerT3::MapLayerT3() : MapLayer(getBirdRules()) {}

ClipActorAnimal* MapLayerT3::createAnimal(XQClipData* clip) {
    return ClipActorAnimalT3::create(clip, this);
}

void MapLayerT3::createScenery() {
    addStrip(ScrollingStrip::create(
                 GrassStrip{.image = "game_decoT3GrassB1.png", .windows = 1.5F, .y = -24, .speed = 1.6F}),
             Depth::foreground);
    addStrip(ScrollingStrip::create(GrassStrip{
                 .image = "game_decoT3GrassA1.png", .windows = 2, .y = -24, .speed = 1.8F, .sways = true}),
             Depth::foreground);
}

void MapLayerT3::queueOpening() {
    Opening opening(*getClipAnimal());
    opening.makeRoomFor("attack1_run", 2);
    opening.play("attack1_run", 1);
    switch (engine::randomBelow(6)) {
        case 0:
            opening.advance("attack1_end");
            if (roll(50)) opening.advance("attack2");
            opening.play("defense1").play("defense3");
            break;
        case 1: addThreat(opening.advance("attack1_end")); break;
        case 2:
            opening.advance("attack1_end")
                .play("attack3_start")
                .playReversed("attack3_run")
                .play("attack3_end");
            break;
        case 3: opening.advance("attack1_run").play("attack1_kickEnd").playReversed("defense3"); break;
        case 4:
            opening.advance("attack1_end")
                .play("attack3_start")
                .play("attack3_catch")
                .play("attack3_end")
                .play("defense1");
            break;
        default: addThreat(opening.advance("attack1_kickEnd").stepBack("walking")); break;
    }
}

void MapLayerT3::queueCarryingOff(const std::string& label) {
    ClipActorAnimal* bird = getClipAnimal();
    if (label == "attack3_catch") bird->addLabel("attack3_end");
    if (roll(40)) {
        bird->addLabel("defense1");
    } else if (roll(40)) {
        bird->addLabel("defense2_end", 0, true);
        bird->addLabel("defense2_act", engine::randomBelow(3) + 2);
        bird->addLabel("defense2_end");
    }
    bird->addLabel("walking", XQSpriteClip::kForever);
}
