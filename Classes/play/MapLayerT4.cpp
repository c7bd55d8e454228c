#include "play/MapLayerT4.h"

#include "animals/ClipActorAnimalT4.h"
#include "animals/Dice.h"
#include "play/MapRules.h"
#include "play/Opening.h"
#include "play/ScrollingStrip.h"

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
        .windows =
            {
                {"attack1_start", kEveryFrame, Knock::low},
                {"attack1_run", from(18), Knock::clipping},
                {"attack1_kickEnd", from(16), Knock::low, Victim::both, PlayDirection::forward},
                {"attack1_kickEnd", {10, 22}, Knock::strong, Victim::both, PlayDirection::reversed},
                {"attack2", {22, 31}, Knock::seize, Victim::hunter, PlayDirection::forward},
                {"attack2", {22, 31}, Knock::toss, Victim::weapon, PlayDirection::forward},
                {"attack3_jump", from(35), Knock::low},
                {"attack3_catchEnd", {23, 31}, Knock::seize, Victim::hunter, PlayDirection::forward},
                {"attack3_catchEnd", {23, 31}, Knock::toss, Victim::weapon, PlayDirection::forward},
                {"defense1", {17, 40}, Knock::low},
                {"defense2", {8, 23}, Knock::strong, Victim::both, PlayDirection::forward},
                {"defense2", {1, 23}, Knock::strong, Victim::both, PlayDirection::reversed},
                {"defense2", from(42), Knock::low},
                {"defense3", from(56), Knock::low},
                {"shakeHead", {3, 7}, Knock::low},
                {"shakeHead", {8, 12}, Knock::clipping},
            },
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
    opening.advance("attack1_run");
    switch (engine::randomBelow(6)) {
        case 0:
            opening.advance("attack1_end");
            if (roll(50)) opening.advance("attack2");
            opening.play("defense1").playReversed("defense3");
            break;
        case 1: opening.advance("attack1_end").play("defense2"); break;
        case 2:
            opening.advance("attack1_end").play("attack3_start").stepBack("attack3_run").play("attack3_end");
            break;
        case 3: opening.advance("attack1_run").play("attack1_kickEnd").playReversed("defense3"); break;
        case 4:
            opening.advance("attack1_end").play("attack3_start").advance("attack3_catchEnd").play("defense1");
            break;
        default: opening.advance("attack1_kickEnd").stepBack("walking").play("defense2"); break;
    }
}

void MapLayerT4::queueCarryingOff(const std::string& /*label*/) {
    ClipActorAnimal* cat = getClipAnimal();
    if (roll(40)) {
        cat->addLabel("finish1_start");
        cat->addLabel("finish1_act", engine::randomBelow(3) + 2);
        cat->addLabel("finish1_end");
    }
    if (roll(50)) {
        cat->addLabel("walking", XQSpriteClip::kForever);
    } else {
        cat->addLabel("attack1_start");
        cat->addLabel("attack1_run", XQSpriteClip::kForever);
    }
}
