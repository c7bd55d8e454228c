// The horned charger: the tables of its own code, and how the round and the menus see it.
#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"
#include "animals/ClipActorAnimalT2.h"
#include "animals/ClipSpriteAnimalTheme.h"
#include "animals/Dice.h"
#include "animals/Opening.h"
#include "animals/Species.h"

namespace {

// All defense3 labels fit two rows, one with the move and the footsteps and one with a grunt at a
// chance of 10, so both rows must be kept for them.
std::vector<cue::LabelCues> listCues() {
    using namespace cue;
    using enum Slot;
    // Slot names do not bind the kind of cue: in attack3_ready the steam stands in sound1, because
    // the two puffs of dust already hold effect1 and effect2. That label has no move, and
    // describeTraits accordingly lists no move value for it, whereas attack3_run has both. A label
    // that gains a move here needs its value there, since the openings work out their room from
    // move values.
    return {
        {"walking*|defense3*",
         {now(Move{}), at(0.45F, sound1, Sound{kStep}), at(0.95F, sound2, Sound{kStep})}},
        {"defense1", {now(Sound{"animalT2_voice2.wav", 0.6F}), at(0.75F, sound2, Sound{kStep})}},
        {"defense2",
         {at(0.45F, effect2, Steam{}), at(0.1F, sound1, Sound{"animalT2_voice3.wav", 0.6F}),
          at(0.65F, sound2, Sound{kStep})}},
        {"defense3*", {now(Sound{.file = "animalT2_voice2.wav", .volume = 0.5F, .chance = 10})}},
        {"attack1",
         {now(Move{.isAlwaysForward = true}), at(0.1F, effect1, Dust{{80, 5}}),
          at(0.75F, sound1, Sound{.file = kHeavyStep, .quake = 8}),
          at(0.95F, sound2, Sound{kHeavyStep, 0.5F})}},
        {"attack2",
         {at(0.25F, action1,
             Move{.share = 0.75F, .ease = TweenEase::circOut, .isAlwaysForward = true, .slot = action2}),
          at(0.01F, effect1, Dust{{100, 0}}),
          at(0.55F, sound1, Sound{.file = "animalT2_attack1.wav", .volume = 0.5F, .quake = 8}),
          at(0.95F, sound2, Sound{kHeavyStep})}},
        {"attack3_ready",
         {at(0.25F, effect1, Dust{{40, -5}}), at(0.4F, effect2, Dust{{40, -5}, 1.2F}),
          at(0.65F, sound1, Steam{}), at(0.35F, sound2, Sound{"animalT2_voice1.wav", 0.6F})}},
        {"attack3_run",
         {now(Move{.isAlwaysForward = true}), at(0.1F, effect1, Dust{{80, 5}}),
          at(0.7F, sound1, Sound{.file = kHeavyStep, .volume = 0.5F, .quake = 8}),
          at(0.95F, sound2, Sound{kStep})}},
        {"shakeHead|shakeBody", {at(0.4F, action1, ShakeOff{})}},
    };
}

void queueOpening(ClipActorAnimal& animal) {
    Opening opening(animal);
    // Every part is advanced rather than played, because here the raising and lowering travel too:
    // the first row of listCues gives each defense3 label a move. At 15 apiece, before any
    // scaling, raising and lowering shift the start by 30, and a step between them makes it 45.
    const auto guard = [&] {
        opening.advance(AnimalLabel::defense3Up);
        // Half of the guards have no step at all; the others have one to three passes of it, as
        // the repeat leaves out the first.
        if (roll(50)) opening.advance(AnimalLabel::defense3Step1, engine::randomBelow(3));
        opening.advance(AnimalLabel::defense3Down);
    };
    opening.lumberIn(guard, /*makesRoomToWalk=*/true);
}

// The first fitting row holds, so the catch-all "*" must close both rates and springs. Placed
// first among the rates, it would give attack3_run 60 instead of 120. In the moves, "defense3*"
// covers raising, both steps and lowering with the one value of -15, and a new label with that
// beginning would take it as well.
AnimalTraits describeTraits() {
    return {
        .mind = {.leastIQ = 0.2F,
                 .farDistance = {280, 70},
                 .nearDistance = {120, 50},
                 .mostApproachStep = 6,
                 .monitorInterval = 0.1F,
                 .jostlingReach = {200, 10}},
        .voice = {.screamFormat = "animalT2_scream%i.wav",
                  .deathCry = "animalT2_scream3.wav",
                  .shakeGrunt = "animalT2_voice2.wav"},
        .death = {.limpParts = "animalT2Head*|animalT2Horn*|animalT2Ear*",
                  .headSpin = -6,
                  .spinUpTime = 0.2F,
                  .collapseDelay = 0.6F},
        .rates = {{"attack3_run", 120, 0.2}, {"attack3_ready", 70}, {"*", 60, 0.1}},
        .moves =
            {
                {"walking|defense3*", -15, VictoryPace::ownScale},
                {"attack1", -30},
                {"attack2", -20},
                {"attack3_run", -35},
            },
        .joints = {.springs = {{"*Leg*", 1, 1}, {"*", 4, 4}}},
        .labelCues = listCues(),
        .labels = {AnimalLabel::base, AnimalLabel::walking, AnimalLabel::attack1, AnimalLabel::attack2,
                   AnimalLabel::attack3Ready, AnimalLabel::attack3Run, AnimalLabel::defense1,
                   AnimalLabel::defense2, AnimalLabel::defense3Up, AnimalLabel::defense3Step1,
                   AnimalLabel::defense3Step2, AnimalLabel::defense3Down, AnimalLabel::shakeBody,
                   AnimalLabel::shakeHead},
    };
}

// Sound stands for the figure's own type here, not for the cue of the same name that listCues
// uses. The times agree with that table: the step of defense1 at 0.75, the voice of defense2 at
// 0.1 and its step at 0.65. They should be changed together.
AnimalFigure describeFigure() {
    using Sound = AnimalFigure::Sound;
    return {
        .eyedParts = "animalT2Head*",
        .blinkPhase = 1.3F,
        .selection = {{AnimalLabel::defense2}},
        .sounds = {Sound{AnimalLabel::defense1, "animalT2_voice2.wav", 0.6F},
                   Sound{AnimalLabel::defense1, cue::kStep, 1, 0.75F, AnimalFigure::kGestureStep},
                   Sound{AnimalLabel::defense2, "animalT2_voice3.wav", 0.8F, 0.1F},
                   Sound{AnimalLabel::defense2, cue::kStep, 1, 0.65F, AnimalFigure::kSound2}},
    };
}

using ClipSpriteAnimalT2 = ClipSpriteAnimalOf<2>;

}  // namespace

// The ears need their own mask row, or they would get otherMask and be solid. The head and ears
// have no depth row and are drawn at Depth::animal, yet weapons stuck in them are drawn at
// stuckInFrontDepth. In the windows, attack1's frames 15 to 45 must stay above its row for every
// frame: frame 30 lifts, frame 46 knocks low. The first 14 frames of attack2 count for weapons
// only, so the hunter can touch the animal in frame 10 without a blow, while in frame 15 he takes
// a strong one.
const Species& getSpeciesT2() {
    static const Species species{
        .animal = "animalT2",
        .traits = describeTraits(),
        .shadow = {{0.4686F, 0.5F}, {1.1F, 1.05F}},
        .figure = describeFigure(),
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
                {AnimalLabel::attack1, {15, 45}, Knock::lifting},
                {AnimalLabel::attack1, kEveryFrame, Knock::low},
                {AnimalLabel::attack2, {1, 14}, Knock::low, Victim::weapon},
                {AnimalLabel::attack2, {15, 29}, Knock::strong},
                {AnimalLabel::attack2, {30, 42}, Knock::lifting},
                {AnimalLabel::attack2, from(43), Knock::low},
                {AnimalLabel::attack3Ready, {1, 15}, Knock::low},
                {AnimalLabel::attack3Ready, {16, 31}, Knock::lifting},
                {AnimalLabel::attack3Ready, from(46), Knock::low},
                {AnimalLabel::defense1, {8, 16}, Knock::low},
                {AnimalLabel::defense2, {7, 20}, Knock::lifting},
                {AnimalLabel::defense2, from(63), Knock::low},
                {AnimalLabel::defense3Up, kEveryFrame, Knock::lifting},
                {AnimalLabel::defense3Step1, kEveryFrame, Knock::lifting},
                {AnimalLabel::defense3Step2, kEveryFrame, Knock::lifting},
                {AnimalLabel::defense3Down, kEveryFrame, Knock::lifting},
                {AnimalLabel::shakeHead, {3, 6}, Knock::lifting},
                {AnimalLabel::shakeHead, {10, 12}, Knock::low},
            },
        .queueOpening = queueOpening,
        .createAnimal = createAnimalOf<ClipActorAnimalT2>,
        .createView = createViewOf<ClipSpriteAnimalT2>,
    };
    // Callers share this one constant object, so nothing that belongs to a single animal in a
    // round can be kept in it.
    return species;
}
