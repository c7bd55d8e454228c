// The fanged cat: the tables of its own code, and how the round and the menus see it.
#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"
#include "animals/ClipActorAnimalT4.h"
#include "animals/ClipSpriteAnimalTheme.h"
#include "animals/Dice.h"
#include "animals/Opening.h"
#include "animals/Species.h"

namespace {

std::vector<cue::LabelCues> listCues() {
    using namespace cue;
    using enum Slot;
    using enum Played;
    // Fills Sound by position as file, volume and quake. The quake may be left out and is then 0,
    // so step(1) is a plain step at volume 1 and step(1, 8) adds a quake of 8.
    const auto step = [](float volume, float quake = 0) { return Sound{kStep, volume, quake}; };
    // Started at once when played forward, but at 0.25 in reverse. There the start and the share
    // add up to 1, as they do for the reversed kick with 0.1 and 0.9, so change such a pair
    // together.
    const Move pounce{.share = 0.75F, .ease = TweenEase::powerInOut, .easeRate = {1, 1}};
    return {
        {"walking*|defense3*", {now(Move{}), at(0.45F, sound1, step(1)), at(0.95F, sound2, step(1))}},
        {"defense1", {now(Sound{"animalT4_voice1.wav"})}},
        {"defense1", {at(0.96F, sound2, step(0.5F))}, reversed},
        {"defense2", {now(Sound{"animalT4_voice2.wav"})}},
        {"defense2", {at(0.96F, sound2, step(0.5F))}, forward},
        {"defense2", {at(0.7F, sound1, step(1)), at(0.9F, sound2, step(1))}, reversed},
        {"defense3*", {at(0.3F, effect1, Sound{"animalT4_attack3.wav"})}},
        {"attack1_start*|attack1_run|attack1_end*", {now(Move{})}},
        {"attack1_start", {at(0.9F, sound2, step(0.3F))}, reversed},
        {"attack1_run",
         {at(0.1F, effect1, Dust{{50, 5}}), at(0.2F, sound1, step(0.6F, 4)), at(0.7F, sound2, step(0.3F, 4))},
         forward},
        {"attack1_run", {at(0.45F, sound1, step(0.6F, 4)), at(0.95F, sound2, step(0.3F, 4))}, reversed},
        {"attack1_end", {at(0.4F, sound1, step(0.5F, 4)), at(0.9F, sound2, step(0.3F))}, forward},
        {"attack1_end", {at(0.9F, sound1, step(0.5F, 4))}, reversed},
        {"attack1_kickEnd",
         {now(Move{.share = 0.57F}), at(0.2F, sound1, step(0.6F, 8)),
          at(0.3F, effect1, Sound{"animalT4_attack1.wav"}), at(0.5F, sound2, step(0.3F))},
         forward},
        {"attack1_kickEnd",
         {at(0.1F, action2, Move{.share = 0.9F}), at(0.8F, sound2, step(0.3F, 4))},
         reversed},
        {"attack2*|attack3_catchEnd*",
         {now(pounce), at(0.2F, effect2, Sound{"animalT4_attack2.wav"}), at(0.4F, sound1, step(1, 8)),
          at(0.7F, sound2, step(0.5F))},
         forward},
        {"attack2*|attack3_catchEnd*",
         {at(0.25F, action2, pounce), at(0.7F, sound1, step(1, 8)), at(0.9F, sound2, step(0.5F))},
         reversed},
        // A start cut short by a label that times no sound of its own growls in place of its roar.
        {"attack3_start|attack3_kick",
         {at(0.4F, sound2,
             SoundIfStillPlaying{"attack3_start", {"animalT4_attack3.wav"}, {"animalT4_voice1.wav"}})}},
        {"attack3_run*",
         {now(Move{}), at(0.1F, effect1, Sound{.file = "animalT4_voice3.wav", .chance = 50}),
          at(0.43F, sound1, step(0.5F)), at(0.93F, sound2, step(0.5F))}},
        {"attack3_jump*",
         {now(Move{}), at(0.1F, effect1, Sound{.file = "animalT4_voice2.wav", .chance = 50}),
          at(0.75F, sound1, step(1, 8)), at(0.9F, sound2, step(0.5F))}},
        {"shakeHead|shakeBody", {at(0.4F, action1, ShakeOff{})}},
        {"finish1_act", {at(0.4F, sound2, Sound{"animalT4_voice4.wav", 0.5F})}},
    };
}

// The run comes before the draw because each of the six branches continues from it. The draw is 0
// to 5, and 5 falls to the default.
void queueOpening(ClipActorAnimal& animal) {
    Opening opening(animal);
    opening.advance(AnimalLabel::attack1Run);
    switch (engine::randomBelow(6)) {
        case 0:
            // defense3 is played in reverse at the close, after defense1. The roll only adds or
            // leaves out attack2 between the end of the run and defense1.
            opening.advance(AnimalLabel::attack1End);
            if (roll(50)) opening.advance(AnimalLabel::attack2);
            opening.play(AnimalLabel::defense1).playReversed(AnimalLabel::defense3);
            break;
        case 1: opening.advance(AnimalLabel::attack1End).play(AnimalLabel::defense2); break;
        case 2:
            // This way through attack3 steps back into its run and then needs attack3End to close
            // it. Case 4 enters by the same start label but leaves by attack3CatchEnd, and goes on
            // to defense1 without attack3End.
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
            // The only branch that leaves the run by attack1KickEnd in plain sight; case 3 leaves
            // its labels to kickOnTheRun. Walking stands between the kick and defense2.
            opening.advance(AnimalLabel::attack1KickEnd)
                .stepBack(AnimalLabel::walking)
                .play(AnimalLabel::defense2);
            break;
    }
}

// The label is left unnamed because nothing here depends on it. The parameter stays because this
// function goes into the queueCarryingOff member of Species, which every species fills with the
// same signature.
void queueCarryingOff(ClipActorAnimal& cat, const std::string& /*label*/) {
    // Independent of the roll below, so the finish can come before either way of leaving. Reading
    // the rolls as percentages, 20 in 100 finish and walk, 20 finish and run, and 30 each walk or
    // run at once. The act gets a count of 2 to 4.
    if (roll(40)) {
        cat.addLabel(AnimalLabel::finish1Start);
        cat.addLabel(AnimalLabel::finish1Act, engine::randomBelow(3) + 2);
        cat.addLabel(AnimalLabel::finish1End);
    }
    // Both branches end in a label queued forever, so anything to be played before the cat leaves
    // must be added above this point.
    if (roll(50)) {
        cat.addLabel(AnimalLabel::walking, XQSpriteClip::kForever);
    } else {
        // The run is not entered directly: attack1Start goes ahead of it, and only the run is
        // endless.
        cat.addLabel(AnimalLabel::attack1Start);
        cat.addLabel(AnimalLabel::attack1Run, XQSpriteClip::kForever);
    }
}

// The rows of .moves cover the same labels that have a Move cue in listCues, so attack3_start,
// attack3_kick and attack3_end, which have no such cue, have no row either. Labels that share a
// row share its numbers; to tune attack2 alone, first take it out of the row it shares with the
// kick and the catch.
AnimalTraits describeTraits() {
    // The patterns are plain text in the spelling of the labels, such as attack1_run, while
    // .labels uses the AnimalLabel constants. The compiler catches a misspelt constant but not a
    // misspelt pattern, which simply fails to match the label it was meant for.
    return {
        .mind = {.farDistance = {240, 60},
                 .nearDistance = {80, 60},
                 .mostApproachStep = 10,
                 .monitorInterval = 0.05F,
                 .mostWeaponsTolerated = 3,
                 .mindsHeadFirst = true,
                 .jostlingReach = {200, 80}},
        .voice = {.screamFormat = "animalT4_scream%i.wav",
                  .deathCry = "animalT4_scream3.wav",
                  .shakeGrunt = "animalT4_voice1.wav"},
        .death = {.limpParts = "animalT4Head*|animalT4Teeth*|animalT4Ear*|animalT4Neck*",
                  .headSpin = -8,
                  .spinUpTime = 0.3F,
                  .collapseDelay = 0.9F,
                  .momentum = 0.5F},
        .rates = {{"walking|defense1|defense2|defense3", 65}, {"attack1_run", 90}, {"attack3_run", 110}},
        .moves =
            {
                {"walking|defense3", -25, VictoryPace::ownScale},
                {"attack1_start", -10, VictoryPace::ownScale},
                {"attack1_run", -20, VictoryPace::ownScale},
                {"attack1_end", -20, VictoryPace::ownScale},
                {"attack1_kickEnd|attack2|attack3_catchEnd", -20},
                {"attack3_run|attack3_jump", -45},
            },
        .joints = {.springs = {{"*Leg*", 1, 1}, {"*", 4, 4}}},
        .labelCues = listCues(),
        .labels = {AnimalLabel::base,         AnimalLabel::walking,      AnimalLabel::attack1Start,
                   AnimalLabel::attack1Run,   AnimalLabel::attack1End,   AnimalLabel::attack1KickEnd,
                   AnimalLabel::attack2,      AnimalLabel::attack3Start, AnimalLabel::attack3Run,
                   AnimalLabel::attack3Kick,  AnimalLabel::attack3Jump,  AnimalLabel::attack3CatchEnd,
                   AnimalLabel::attack3End,   AnimalLabel::defense1,     AnimalLabel::defense2,
                   AnimalLabel::defense3,     AnimalLabel::shakeBody,    AnimalLabel::shakeHead,
                   AnimalLabel::finish1Start, AnimalLabel::finish1Act,   AnimalLabel::finish1End},
    };
}

// Repeats the sounds that listCues gives defense1 and the forward defense2. The reversed rows have
// no counterpart here.
AnimalFigure describeFigure() {
    using Sound = AnimalFigure::Sound;
    // The first two sounds give only a label and a file, and the other fields take their defaults.
    // The third sets them all: volume 0.5, moment 0.96 and the second sound slot, the same numbers
    // as the forward defense2 step in listCues.
    return {
        .eyedParts = "animalT4HeadA1*",
        .blinkPhase = 0.2F,
        .selection = {{AnimalLabel::defense2}},
        .sounds = {Sound{AnimalLabel::defense1, "animalT4_voice1.wav"},
                   Sound{AnimalLabel::defense2, "animalT4_voice2.wav"},
                   Sound{AnimalLabel::defense2, cue::kStep, 0.5F, 0.96F, AnimalFigure::kSound2}},
    };
}

using ClipSpriteAnimalT4 = ClipSpriteAnimalOf<4>;

}  // namespace

// A function-local static, so listCues and the other builders run once, on the first call, and not
// at program start. The returned reference is const and shared by all callers.
const Species& getSpeciesT4() {
    // The seize and toss windows of attack2 and attack3CatchEnd are for forward play only, so
    // played in reverse these labels have no window at all. defense2 is open in both directions,
    // but from frame 8 going forward and from frame 1 in reverse; both close at 23, and the low
    // window starts at 42. EarA1 has the same depth as .stuckInFrontDepth, so moving one calls for
    // a look at the other.
    static const Species species{
        .animal = "animalT4",
        .traits = describeTraits(),
        .shadow = {{0.4943F, 0.505F}, {1.3F, 1.25F}},
        .figure = describeFigure(),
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
                {AnimalLabel::attack1Start, kEveryFrame, Knock::low},
                {AnimalLabel::attack1Run, from(18), Knock::clipping},
                {AnimalLabel::attack1KickEnd, from(16), Knock::low, Victim::both, PlayDirection::forward},
                {AnimalLabel::attack1KickEnd, {10, 22}, Knock::strong, Victim::both, PlayDirection::reversed},
                {AnimalLabel::attack2, {22, 31}, Knock::seize, Victim::hunter, PlayDirection::forward},
                {AnimalLabel::attack2, {22, 31}, Knock::toss, Victim::weapon, PlayDirection::forward},
                {AnimalLabel::attack3Jump, from(35), Knock::low},
                {AnimalLabel::attack3CatchEnd,
                 {23, 31},
                 Knock::seize,
                 Victim::hunter,
                 PlayDirection::forward},
                {AnimalLabel::attack3CatchEnd, {23, 31}, Knock::toss, Victim::weapon, PlayDirection::forward},
                {AnimalLabel::defense1, {17, 40}, Knock::low},
                {AnimalLabel::defense2, {8, 23}, Knock::strong, Victim::both, PlayDirection::forward},
                {AnimalLabel::defense2, {1, 23}, Knock::strong, Victim::both, PlayDirection::reversed},
                {AnimalLabel::defense2, from(42), Knock::low},
                {AnimalLabel::defense3, from(56), Knock::low},
                {AnimalLabel::shakeHead, {3, 7}, Knock::low},
                {AnimalLabel::shakeHead, {8, 12}, Knock::clipping},
            },
        .queueOpening = queueOpening,
        .queueCarryingOff = queueCarryingOff,
        .createAnimal = createAnimalOf<ClipActorAnimalT4>,
        .createView = createViewOf<ClipSpriteAnimalT4>,
    };
    return species;
}
