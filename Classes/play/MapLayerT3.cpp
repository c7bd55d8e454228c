#include "play/MapLayerT3.h"

#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimalT3.h"
#include "animals/Dice.h"
#include "play/MapRules.h"
#include "play/Opening.h"
#include "play/ScrollingStrip.h"
#include "play/StrikeWindows.h"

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
        .windows = getStrikeWindows(3),
    };
    return rules;
}

void addThreat(Opening& opening) {
    opening.play(AnimalLabel::defense2Start)
        .play(AnimalLabel::defense2Act, engine::randomBelow(5) + 3)
        .play(AnimalLabel::defense2End);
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
    opening.makeRoomFor(AnimalLabel::attack1Run, 2);
    opening.play(AnimalLabel::attack1Run, 1);
    switch (engine::randomBelow(6)) {
        case 0:
            opening.advance(AnimalLabel::attack1End);
            if (roll(50)) opening.advance(AnimalLabel::attack2);
            opening.play(AnimalLabel::defense1).play(AnimalLabel::defense3);
            break;
        case 1: addThreat(opening.advance(AnimalLabel::attack1End)); break;
        case 2:
            opening.advance(AnimalLabel::attack1End)
                .play(AnimalLabel::attack3Start)
                .playReversed(AnimalLabel::attack3Run)
                .play(AnimalLabel::attack3End);
            break;
        case 3: opening.kickOnTheRun(); break;
        case 4:
            opening.advance(AnimalLabel::attack1End)
                .play(AnimalLabel::attack3Start)
                .play(AnimalLabel::attack3Catch)
                .play(AnimalLabel::attack3End)
                .play(AnimalLabel::defense1);
            break;
        default:
            addThreat(opening.advance(AnimalLabel::attack1KickEnd).stepBack(AnimalLabel::walking));
            break;
    }
}

void MapLayerT3::queueCarryingOff(const std::string& label) {
    ClipActorAnimal* bird = getClipAnimal();
    if (label == AnimalLabel::attack3Catch) bird->addLabel(AnimalLabel::attack3End);
    if (roll(40)) {
        bird->addLabel(AnimalLabel::defense1);
    } else if (roll(40)) {
        bird->addLabel(AnimalLabel::defense2End, 0, true);
        bird->addLabel(AnimalLabel::defense2Act, engine::randomBelow(3) + 2);
        bird->addLabel(AnimalLabel::defense2End);
    }
    bird->addLabel(AnimalLabel::walking, XQSpriteClip::kForever);
}
