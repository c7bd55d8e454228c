// The tusked giant: the tables of its own code, and how the round and the menus see it.
#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"
#include "animals/ClipActorAnimalT1.h"
#include "animals/ClipSpriteAnimalTheme.h"
#include "animals/Dice.h"
#include "animals/Opening.h"
#include "animals/Species.h"

namespace {

// The label defense3_step fits two rows: the first gives it the move and the footsteps, its own
// adds a grunt with a chance of 10. Both are needed, since neither repeats what the other holds.
// The raising and lowering around it have rows of their own, without a move.
std::vector<cue::LabelCues> listCues() {
    using namespace cue;
    using enum Slot;
    // Shared by both attacks and defense3_down, so a change here is heard in all three. The
    // closing step of attack1 is spelled out separately, because it is quieter and sets no quake.
    const Sound stomp{.file = kHeavyStep, .quake = 8};
    const Move lunge{.ease = TweenEase::powerIn, .easeRate = {1, 1}, .isAlwaysForward = true};
    // Takes its easing from lunge, so that both attacks keep the same curve when that is tuned.
    // Share and slot are its own: attack2 starts it at 0.25, and 0.25 + 0.75 = 1. A later start
    // needs a smaller share.
    const Move lateLunge{.share = 0.75F,
                         .ease = lunge.ease,
                         .easeRate = lunge.easeRate,
                         .isAlwaysForward = true,
                         .slot = action2};
    return {
        {"walking*|defense3_step*",
         {now(Move{}), at(0.45F, sound1, Sound{kStep}), at(0.95F, sound2, Sound{kStep})}},
        {"defense1", {now(Sound{"animalT1_voice2.wav", 0.6F}), at(0.75F, sound2, Sound{kStep})}},
        {"defense2", {now(Sound{"animalT1_voice3.wav", 0.6F}), at(0.84F, sound2, Sound{kStep})}},
        {"defense3_up", {now(Sound{"animalT1_voice1.wav", 0.6F})}},
        {"defense3_step", {now(Sound{.file = "animalT1_voice2.wav", .volume = 0.5F, .chance = 10})}},
        {"defense3_down", {at(0.94F, sound2, stomp)}},
        {"attack1",
         {now(lunge), at(0.1F, effect1, Dust{{80, 5}}), at(0.74F, sound1, stomp),
          at(0.99F, sound2, Sound{kHeavyStep, 0.3F})}},
        {"attack2",
         {at(0.25F, action1, lateLunge), at(0.1F, effect1, Dust{{80, 5}}), at(0.5F, sound1, stomp),
          at(0.6F, sound2, Sound{"animalT1_attack1.wav", 0.5F})}},
        {"shakeHead|shakeBody", {at(0.4F, action1, ShakeOff{})}},
    };
}

void queueOpening(ClipActorAnimal& animal) {
    Opening opening(animal);
    // The raising and the lowering frame the guard and are queued every time; only the step
    // between them is left to chance.
    const auto guard = [&] {
        opening.play(AnimalLabel::defense3Up);
        // The repeat counts passes after the first, so 0 to 2 repeats make one to three steps.
        if (roll(50)) opening.play(AnimalLabel::defense3Step, engine::randomBelow(3));
        opening.play(AnimalLabel::defense3Down);
    };
    // Unlike the training target, this animal starts further back for the walking entry as well:
    // taking walking's move value of -20 as it stands, by 20 on top of the room for the first
    // attack.
    opening.lumberIn(guard, /*makesRoomToWalk=*/true);
}

// The moves are negative, and Opening::makeRoomFor turns the sign round to find the start. Their
// patterns carry no "*", so each name fits one label exactly. Among the springs the row for
// "*Leg*" must stay above "*", which fits every name and would otherwise give the legs 4 and 4
// instead of 1 and 1.
AnimalTraits describeTraits() {
    return {
        .mind = {.leastIQ = 0.2F, .farDistance = {290, 50}, .nearDistance = {120, 60}, .mostApproachStep = 6},
        .voice = {.screamFormat = "animalT1_scream%i.wav",
                  .deathCry = "animalT1_scream3.wav",
                  .shakeGrunt = "animalT1_voice2.wav"},
        .death = {.limpParts = "animalT1Head*|animalT1Horn*|animalT1Nose*",
                  .headSpin = -10,
                  .spinUpTime = 0.2F,
                  .collapseDelay = 0.6F},
        .moves =
            {
                {"walking|defense3_step", -20, VictoryPace::largestScale},
                {"attack1", -40},
                {"attack2", -30},
            },
        .joints = {.springs = {{"*Leg*", 1, 1}, {"*", 4, 4}}},
        .labelCues = listCues(),
        .labels = {AnimalLabel::base, AnimalLabel::walking, AnimalLabel::attack1, AnimalLabel::attack2,
                   AnimalLabel::defense1, AnimalLabel::defense2, AnimalLabel::defense3Up,
                   AnimalLabel::defense3Step, AnimalLabel::defense3Down, AnimalLabel::shakeBody,
                   AnimalLabel::shakeHead},
    };
}

// The steps at 0.75 and 0.84 repeat the times that listCues gives defense1 and defense2 in the
// round. If a gesture is retimed, both tables have to follow.
AnimalFigure describeFigure() {
    using Sound = AnimalFigure::Sound;
    return {
        .eyedParts = "animalT1Head*",
        .selection = {{AnimalLabel::defense2}},
        .sounds = {Sound{AnimalLabel::defense1, "animalT1_voice2.wav", 0.6F},
                   Sound{AnimalLabel::defense1, cue::kStep, 1, 0.75F, AnimalFigure::kGestureStep},
                   Sound{AnimalLabel::defense2, "animalT1_voice3.wav", 0.8F},
                   Sound{AnimalLabel::defense2, cue::kStep, 1, 0.84F, AnimalFigure::kGestureStep}},
    };
}

using ClipSpriteAnimalT1 = ClipSpriteAnimalOf<1>;

}  // namespace

// Parts without a row fall back to defaults: head, nose and body get otherMask, the middle lane,
// and HornB, head and nose get Depth::animal. A weapon in the nose counts as a head weapon, but a
// hit there does not count three times, as the nose is missing from headshotParts. Outside the
// windows a touch is no blow: attack2 strikes in frames 30 to 39, so frame 29 finds none. The
// windows name no direction and hold for reversed play too.
const Species& getSpeciesT1() {
    static const Species species{
        .animal = "animalT1",
        .traits = describeTraits(),
        .shadow = {{0.4744F, 0.5247F}, {1, 1}},
        .figure = describeFigure(),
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
        .windows =
            {
                {AnimalLabel::attack1, from(45), Knock::low},
                {AnimalLabel::attack2, {30, 39}, Knock::strong},
                {AnimalLabel::defense2, {9, 15}, Knock::lifting},
                {AnimalLabel::defense2, {68, 72}, Knock::low},
                {AnimalLabel::defense3Up, {24, 26}, Knock::lifting},
                {AnimalLabel::defense3Step, kEveryFrame, Knock::low},
                {AnimalLabel::defense3Down, from(35), Knock::low},
                {AnimalLabel::shakeHead, {3, 6}, Knock::lifting},
                {AnimalLabel::shakeHead, {10, 12}, Knock::low},
            },
        .queueOpening = queueOpening,
        .createAnimal = createAnimalOf<ClipActorAnimalT1>,
        .createView = createViewOf<ClipSpriteAnimalT1>,
    };
    return species;
}
