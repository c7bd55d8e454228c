#include "play/MapLayerT4.h"

#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimalT4.h"
#include "animals/Dice.h"
#include "play/MapRules.h"
#include "play/Opening.h"
#include "play/ScrollingStrip.h"
#include "play/StrikeWindows.h"

namespace {

constexpr TreeStrip kBackTrees{.images = "game_decoT4TreeB%i.png",
                               .spacing = 121,
                               .leastCount = 10,
                               .fromCentre = {-388, -61},
                               .speed = 0.7F};
constexpr TreeStrip kFrontTrees{.images = "game_decoT4TreeA%i.png",
                                .spacing = 412,
                                .leastCount = 8,
                                .fromCentre = {-245, -154},
                                .speed = 1.8F};

const MapRules& getCatRules() {
    static const MapRules rules{
        .animal = "animalT4",
        .masks =
            {
                {{"ArmB", "LegB", "HeadA2"}, solidOn(Category::farLane)},
                {{"ArmA", "LegA", "TeethA1"}, solidOn(Category::nearLane)},
                {{"EarA", "EarB", "TailA"}, untouchableOn(Category::middleLane)},
            },
        .depths =
            {
                {{"ArmA", "LegA"}, Depth::nearLimb},
                {{"EarA1"}, Depth::nearLimb + 10},
                {{"ArmB", "LegB"}, Depth::farLimb},
                {{"BodyA", "NeckA", "TailA1"}, Depth::trunk},
                {{"HeadA2", "TeethA2"}, Depth::trunk + 10},
            },
        .stuckInFront = {"animalT4HeadA1", "animalT4ArmA", "animalT4LegA"},
        .stuckInFrontDepth = Depth::nearLimb + 10,
        .hardParts = {"Teeth"},
        .clawedParts = {"animalT4ArmA4", "animalT4ArmB4", "animalT4LegA4", "animalT4LegB4"},
        .headParts = {"animalT4HeadA", "animalT4Neck"},
        .headshotParts = {"animalT4HeadA", "animalT4Neck"},
        .limbs = {"animalT4Arm", "animalT4Leg"},
        .landingParts = {"animalT4Head", "animalT4Teeth"},
        .bellyPoint = "weak4",
        .jaws = "animalT4Teeth",
        .windows = getStrikeWindows(4),
    };
    return rules;
}

}  // namespace

MapLayerT4::MapLayerT4() : MapLayer(getCatRules()) {}

ClipActorAnimal* MapLayerT4::createAnimal(XQClipData* clip) {
    return ClipActorAnimalT4::create(clip, this);
}

void MapLayerT4::createScenery() {
    addStrip(ScrollingStrip::create(kBackTrees), Depth::backdrop);
    addStrip(ScrollingStrip::create(kFrontTrees), Depth::foreground);
}

void MapLayerT4::queueOpening() {
    Opening opening(*getClipAnimal());
    opening.advance(AnimalLabel::attack1Run);
    switch (engine::randomBelow(6)) {
        case 0:
            opening.advance(AnimalLabel::attack1End);
            if (roll(50)) opening.advance(AnimalLabel::attack2);
            opening.play(AnimalLabel::defense1).playReversed(AnimalLabel::defense3);
            break;
        case 1: opening.advance(AnimalLabel::attack1End).play(AnimalLabel::defense2); break;
        case 2:
            opening.advance(AnimalLabel::attack1End)
                .play(AnimalLabel::attack3Start)
                .stepBack(AnimalLabel::attack3Run)
                .play(AnimalLabel::attack3End);
            break;
        case 3: opening.kickOnTheRun(); break;
        case 4:
            opening.advance(AnimalLabel::attack1End)
                .play(AnimalLabel::attack3Start)
                .advance(AnimalLabel::attack3CatchEnd)
                .play(AnimalLabel::defense1);
            break;
        default:
            opening.advance(AnimalLabel::attack1KickEnd)
                .stepBack(AnimalLabel::walking)
                .play(AnimalLabel::defense2);
            break;
    }
}

void MapLayerT4::queueCarryingOff(const std::string& /*label*/) {
    ClipActorAnimal* cat = getClipAnimal();
    if (roll(40)) {
        cat->addLabel(AnimalLabel::finish1Start);
        cat->addLabel(AnimalLabel::finish1Act, engine::randomBelow(3) + 2);
        cat->addLabel(AnimalLabel::finish1End);
    }
    if (roll(50)) {
        cat->addLabel(AnimalLabel::walking, XQSpriteClip::kForever);
    } else {
        cat->addLabel(AnimalLabel::attack1Start);
        cat->addLabel(AnimalLabel::attack1Run, XQSpriteClip::kForever);
    }
}
