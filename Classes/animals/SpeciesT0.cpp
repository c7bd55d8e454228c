// The training target: the tables of its own code, and how the round and the menus see it. Its joints
// belong to the camps.
#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"
#include "animals/ClipActorAnimalT0.h"
#include "animals/ClipSpriteAnimalT0.h"
#include "animals/Dice.h"
#include "animals/Opening.h"
#include "animals/Species.h"

namespace {

std::vector<cue::LabelCues> listCues() {
    using namespace cue;
    using enum Slot;
    // In attack2 the move's start and share add up to the whole, 0.25 + 0.75 = 1, so a change to
    // one calls for a change to the other. That move also names action2 as its own slot, apart
    // from action1, where its cue stands.
    return {
        {"walking*",
         {now(Move{}), at(0.35F, sound1, Sound{kStep, 0.6F}), at(0.85F, sound2, Sound{kStep, 0.6F})}},
        {"defense1", {now(Sound{"animalT0_voice2.wav"})}},
        {"defense2", {now(Sound{"animalT0_voice3.wav"})}},
        {"defense3", {now(Sound{"animalT0_voice1.wav"})}},
        {"attack1",
         {now(Move{.ease = TweenEase::sineInOut, .isAlwaysForward = true}),
          at(0.1F, effect1, Dust{{65, 5}, 0.6F}), at(0.75F, sound1, Sound{.file = kStep, .quake = 8}),
          at(0.95F, sound2, Sound{kStep, 0.3F})}},
        {"attack2",
         {at(0.25F, action1,
             Move{.share = 0.75F, .ease = TweenEase::sineOut, .isAlwaysForward = true, .slot = action2}),
          at(0.1F, effect1, Dust{{65, 5}, 0.6F}), at(0.4F, effect2, Sound{"animalT0_attack1.wav", 0.5F}),
          at(0.65F, sound1, Sound{.file = kStep, .quake = 8}), at(0.95F, sound2, Sound{kStep, 0.6F})}},
        {"shakeBody", {at(0.4F, action1, ShakeOff{})}},
    };
}

void queueOpening(ClipActorAnimal& animal) {
    Opening opening(animal);
    // The lambda holds opening by reference, which is enough because lumberIn calls it at most
    // once and before it returns. With makesRoomToWalk false, the walking entry leaves the start
    // where the first attack put it.
    opening.lumberIn([&] { opening.play(AnimalLabel::defense3); }, /*makesRoomToWalk=*/false);
}

// Limp parts are given as a pattern, with names parted by "|" and a closing "*", unlike the part
// lists of the species below, which hold plain prefixes or fragments. The rate's pattern has no
// "*", so it fits the label "walking" alone.
AnimalTraits describeTraits() {
    return {
        .mind = {.leastIQ = 0.2F, .farDistance = {300, 35}, .nearDistance = {120, 60}},
        .voice = {.screamFormat = "animalT0_scream%i.wav",
                  .screamVolume = 1,
                  .deathCry = "animalT0_scream3.wav",
                  .shakeGrunt = "animalT0_voice2.wav",
                  .cooldown = 0.1F},
        .death = {.limpParts = "animalT0Head*|animalT0Horn*",
                  .headSpin = -10,
                  .spinUpTime = 0.2F,
                  .collapseDelay = 0.7F},
        .rates = {{"walking", 180}},
        .labelCues = listCues(),
        .labels = {AnimalLabel::base, AnimalLabel::walking, AnimalLabel::attack1, AnimalLabel::attack2,
                   AnimalLabel::defense1, AnimalLabel::defense2, AnimalLabel::defense3,
                   AnimalLabel::shakeBody},
    };
}

}  // namespace

// Windows are searched from the top, so the narrow one of attack2 must stay above the one for
// every frame: frame 30 gives a strong blow, frame 51 a low one. Walking is split by victim
// instead, nudging the hunter but knocking a weapon low. The number of campShadows also sets how
// many assembled figures are named, here animalT0Camp1 to animalT0Camp4, so a new camp needs a
// shape of its own.
const Species& getSpeciesT0() {
    static const Species species{
        .animal = "animalT0",
        .traits = describeTraits(),
        .isWooden = true,
        .standGrowth = 30,
        .campShadows = {{{0.5375F, 0.5943F}, {0.85F, 0.65F}},
                        {{0.5296F, 0.5943F}, {0.9F, 0.65F}},
                        {{0.5238F, 0.5943F}, {0.9F, 0.65F}},
                        {{0.5546F, 0.5943F}, {1.1F, 0.65F}}},
        // The lanes are never switched on here, so nothing touches the man who works the target.
        .masks = {{{"Guy"}, untouchableOn(Category::nearLane)}},
        .otherMask = solidOn(Category::ground),
        .depths =
            {
                {{"Horn", "Head"}, Depth::nearLimb},
                {{"Arm", "Leg"}, Depth::farLimb},
                {{"Body", "Guy"}, Depth::trunk},
            },
        .hardParts = {"animalT0Horn"},
        .headParts = {"animalT0HeadA"},
        .headshotParts = {"animalT0HeadA"},
        .limbs = {"animalT0Guy"},
        .windows =
            {
                {AnimalLabel::attack1, kEveryFrame, Knock::low},
                {AnimalLabel::attack2, {20, 50}, Knock::strong},
                {AnimalLabel::attack2, kEveryFrame, Knock::low},
                {AnimalLabel::defense1, kEveryFrame, Knock::lifting},
                {AnimalLabel::defense2, {1, 30}, Knock::lifting},
                {AnimalLabel::defense2, from(31), Knock::low},
                {AnimalLabel::defense3, {1, 20}, Knock::lifting},
                {AnimalLabel::defense3, from(21), Knock::low},
                {AnimalLabel::shakeBody, {1, 8}, Knock::lifting},
                {AnimalLabel::shakeBody, from(9), Knock::low},
                {AnimalLabel::walking, kEveryFrame, Knock::nudge, Victim::hunter},
                {AnimalLabel::walking, kEveryFrame, Knock::low, Victim::weapon},
            },
        .queueOpening = queueOpening,
        .createAnimal = [](XQClipData* clip, XQWorldLayer* world, int camp) -> ClipActorAnimal* {
            // createAnimalOf would drop the camp number, which this animal's maker takes as its
            // first argument.
            return ClipActorAnimalT0::createForCamp(camp, clip, world);
        },
        .createView = createViewOf<ClipSpriteAnimalT0>,
    };
    // The tables are built on the first call and last until the program ends, so
    // findSpeciesOfTheme can hand out the address.
    return species;
}
