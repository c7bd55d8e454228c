// The flightless bird: the tables of its own code, and how the round and the menus see it.
#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"
#include "animals/ClipActorAnimalT3.h"
#include "animals/ClipSpriteAnimalTheme.h"
#include "animals/Dice.h"
#include "animals/Opening.h"
#include "animals/Species.h"

namespace {

// Each row ties labels, joined by a bar and left open-ended by a star, to cues that start at once
// or at a later moment, each in a slot. One label can match several rows: attack3_run gets its
// Move and two steps from the first row, and its voice from a row of its own further down. Rows
// that match the same label in the same direction keep to different slots, so a new cue needs a
// slot that no other matching row already uses.
std::vector<cue::LabelCues> listCues() {
    using namespace cue;
    using enum Slot;
    // Shared by four rows below. describeFigure names the same file separately, so a change of
    // file has to be made in both places.
    const Sound squawk{"animalT3_voice3.wav"};
    return {
        {"walking*|defense3*|attack3_run*|attack3_catch*",
         {now(Move{}), at(0.45F, sound1, Sound{kStep}), at(0.95F, sound2, Sound{kStep})}},
        {"defense1", {at(0.15F, sound1, Sound{"animalT3_voice1.wav"}), at(0.85F, sound2, Sound{kStep})}},
        {"defense2_start", {at(0.5F, sound1, Sound{"animalT3_voice2.wav"})}},
        {"defense2_act*|attack3_act*", {at(0.05F, sound1, squawk)}},
        {"defense3*", {at(0.3F, effect1, Sound{"animalT3_attack3.wav"})}},
        {"attack1_start",
         {now(Move{}), at(0.6F, effect1, Dust{{50, 5}}),
          at(0.95F, sound1, Sound{.file = kStep, .quake = 4})}},
        {"attack1_run",
         {now(Move{}), at(0.1F, effect1, Dust{{50, 5}}), at(0.45F, sound1, Sound{.file = kStep, .quake = 8}),
          at(0.95F, sound2, Sound{.file = kStep, .volume = 0.5F, .quake = 8})}},
        {"attack1_end", {now(Move{}), at(0.95F, sound1, Sound{kStep})}},
        {"attack1_kickEnd",
         {now(Move{.ease = TweenEase::powerIn, .easeRate = {2, 1}}), at(0.1F, effect1, Dust{{20, 5}}),
          at(0.55F, sound1, Sound{.file = kStep, .quake = 4}), at(0.7F, sound2, Sound{kStep})}},
        {"attack1_kickEnd", {at(0.2F, effect2, Sound{"animalT3_attack2.wav"})}, Played::forward},
        {"attack1_kickEnd", {at(0.2F, effect2, squawk)}, Played::reversed},
        {"attack2",
         {now(Move{.ease = TweenEase::powerIn, .easeRate = {2, 2}, .isAlwaysForward = true}),
          at(0.4F, effect2, squawk), at(0.65F, sound1, Sound{kStep}), at(0.95F, sound2, Sound{kStep, 0.5F})}},
        {"attack3_start", {at(0.1F, sound2, Sound{"animalT3_attack2.wav"})}},
        {"attack3_run", {at(0.1F, effect1, Sound{.file = "animalT3_voice2.wav", .chance = 50})}},
        {"attack3_catch", {at(0.49F, effect1, squawk)}},
        {"shakeHead|shakeBody", {at(0.4F, action1, ShakeOff{})}},
    };
}

// The middle label gets a count of 3 to 7, because randomBelow(5) yields 0 to 4. The parameter is
// a non-const reference, so callers can pass the result of advance or stepBack only as long as
// those return the opening itself and not a temporary.
void addThreat(Opening& opening) {
    opening.play(AnimalLabel::defense2Start)
        .play(AnimalLabel::defense2Act, engine::randomBelow(5) + 3)
        .play(AnimalLabel::defense2End);
}

void queueOpening(ClipActorAnimal& animal) {
    Opening opening(animal);
    // The run is queued ahead of the draw because every branch goes on from it: five leave it
    // through attack1End or attack1KickEnd, and case 3 leaves the rest to kickOnTheRun.
    opening.makeRoomFor(AnimalLabel::attack1Run, 2);
    opening.play(AnimalLabel::attack1Run, 1);
    switch (engine::randomBelow(6)) {
        case 0:
            // The roll decides only whether attack2 is put in between. The labels are asked for in
            // the order run, end, attack2, defense1, defense3, or the same without attack2.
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
            // Taken for a draw of 5, the one value without its own case. The chained calls finish
            // before addThreat is entered, so the threat comes after the walking that follows the
            // kick.
            addThreat(opening.advance(AnimalLabel::attack1KickEnd).stepBack(AnimalLabel::walking));
            break;
    }
}

// Adds between one and five labels. The longest queue comes from a catch followed by the threat:
// attack3End, three defense2 labels, then walking.
void queueCarryingOff(ClipActorAnimal& bird, const std::string& label) {
    // attack2 and attack3Catch are the labels with a seize window for the hunter. Only the catch
    // has an end label to add here; after attack2 the rolls come straight away.
    if (label == AnimalLabel::attack3Catch) bird.addLabel(AnimalLabel::attack3End);
    // The second roll is made only when the first fails. Reading roll(40) as 40 in 100, that gives
    // defense1 40 times, the threat 24 times (40 in 100 of the other 60) and neither 36 times.
    if (roll(40)) {
        bird.addLabel(AnimalLabel::defense1);
    } else if (roll(40)) {
        // Unlike addThreat, this has no defense2Start: defense2End stands on both sides of the
        // act, the first time with its flag set. The count is lower too, 2 to 4.
        bird.addLabel(AnimalLabel::defense2End, 0, true);
        bird.addLabel(AnimalLabel::defense2Act, engine::randomBelow(3) + 2);
        bird.addLabel(AnimalLabel::defense2End);
    }
    // Queued forever, so it has to stay the last label added.
    bird.addLabel(AnimalLabel::walking, XQSpriteClip::kForever);
}

// A label with a Move cue in listCues also has a row in .moves, so add or remove the two together.
// Of the springs, the star row matches legs as well; the leg row can only make a difference if it
// is taken first, so keep it on top.
AnimalTraits describeTraits() {
    // Designated initializers must follow the order in which the members are declared, so a new
    // entry cannot go just anywhere. The labels that the queues, the selection and the windows of
    // this species use are all in .labels; keep it that way when one of them starts to use
    // another.
    return {
        .mind = {.farDistance = {280, 60},
                 .nearDistance = {120, 60},
                 .mostApproachStep = 10,
                 .monitorInterval = 0.1F,
                 .mostWeaponsTolerated = 3,
                 .jostlingReach = {200, 80}},
        .voice = {.screamFormat = "animalT3_scream%i.wav",
                  .deathCry = "animalT3_scream3.wav",
                  .shakeGrunt = "animalT3_voice1.wav"},
        .death = {.limpParts = "animalT3Head*|animalT3Beak*|animalT3Fur*|animalT3Neck*",
                  .headSpin = -15,
                  .spinUpTime = 0.3F,
                  .collapseDelay = 0.7F},
        .rates = {{"defense2_act*|attack3_act*", 70},
                  {"attack1_run", 90},
                  {"walking|defense3|attack3_run", 80}},
        .moves =
            {
                {"walking|defense3", -20, VictoryPace::ownScale},
                {"attack1_start|attack1_end", -20},
                {"attack1_run|attack1_kickEnd", -20},
                {"attack2", -20},
                {"attack3_run|attack3_catch", -30},
            },
        .joints = {.springs = {{"*Leg*", 3, 3}, {"*", 4, 4}}},
        .labelCues = listCues(),
        .labels = {AnimalLabel::base, AnimalLabel::walking, AnimalLabel::attack1Start,
                   AnimalLabel::attack1Run, AnimalLabel::attack1End, AnimalLabel::attack1KickEnd,
                   AnimalLabel::attack2, AnimalLabel::attack3Start, AnimalLabel::attack3Act,
                   AnimalLabel::attack3Run, AnimalLabel::attack3Catch, AnimalLabel::attack3End,
                   AnimalLabel::defense1, AnimalLabel::defense2Start, AnimalLabel::defense2Act,
                   AnimalLabel::defense2End, AnimalLabel::defense3, AnimalLabel::shakeBody,
                   AnimalLabel::shakeHead},
    };
}

// The sounds repeat cues from listCues with the same files and moments: voice2 at 0.5 and voice3
// at 0.05. Here the volume comes before the moment, so the 1 is the volume. Retiming a cue means
// changing both tables.
AnimalFigure describeFigure() {
    using Sound = AnimalFigure::Sound;
    return {
        .eyedParts = "animalT3Head*",
        .blinkPhase = 2.5F,
        .selection = {{AnimalLabel::defense2Start},
                      {AnimalLabel::defense2Act, 2},
                      {AnimalLabel::defense2End}},
        .sounds = {Sound{AnimalLabel::defense2Start, "animalT3_voice2.wav", 1, 0.5F},
                   Sound{"defense2_act*|attack3_act*", "animalT3_voice3.wav", 1, 0.05F}},
    };
}

using ClipSpriteAnimalT3 = ClipSpriteAnimalOf<3>;

}  // namespace

// The tables are built on the first call and kept until the program ends, so callers may hold on
// to the reference. Later calls return the same object without running describeTraits or
// describeFigure again.
const Species& getSpeciesT3() {
    // Part names take two forms: .masks, .depths and .hardParts leave out the animalT3 prefix,
    // while the head, limb, landing, jaw and stuck parts carry it. In .windows, Victim::both is
    // written out only where a direction has to follow it. The windows of attack2 overlap: the
    // hunter's opens at 17, the weapon's at 19, and both are open until 25.
    static const Species species{
        .animal = "animalT3",
        .traits = describeTraits(),
        .shadow = {{0.4591F, 0.5056F}, {0.88F, 1.1F}},
        .figure = describeFigure(),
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
                {AnimalLabel::attack1Start, kEveryFrame, Knock::low},
                {AnimalLabel::attack1Run, from(10), Knock::clipping},
                {AnimalLabel::attack1KickEnd, {7, 13}, Knock::strong, Victim::both, PlayDirection::forward},
                {AnimalLabel::attack1KickEnd, from(13), Knock::strong, Victim::both, PlayDirection::reversed},
                {AnimalLabel::attack1KickEnd, {14, 37}, Knock::low},
                {AnimalLabel::attack2, {17, 25}, Knock::seize, Victim::hunter},
                {AnimalLabel::attack2, {19, 31}, Knock::toss, Victim::weapon},
                {AnimalLabel::attack3Act, kEveryFrame, Knock::low},
                {AnimalLabel::attack3Catch, {23, 31}, Knock::seize, Victim::hunter},
                {AnimalLabel::attack3Catch, {25, 43}, Knock::toss, Victim::weapon},
                {AnimalLabel::defense1, from(11), Knock::low},
                {AnimalLabel::defense2Start, {10, 30}, Knock::low},
                {AnimalLabel::defense3, from(23), Knock::low},
                {AnimalLabel::shakeHead, {3, 7}, Knock::low},
                {AnimalLabel::shakeHead, {8, 12}, Knock::clipping},
            },
        .queueOpening = queueOpening,
        .queueCarryingOff = queueCarryingOff,
        .createAnimal = createAnimalOf<ClipActorAnimalT3>,
        .createView = createViewOf<ClipSpriteAnimalT3>,
    };
    return species;
}
