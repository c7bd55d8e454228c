// The fanged cat's tables.
#include "animals/AnimalTraits.h"

namespace {

// The unnamed namespace lets other source files have a listCues of their own without a clash at
// link time. Within the table, rows with no direction apply both ways, and directed rows are added
// to them.
std::vector<cue::LabelCues> listCues() {
    using namespace cue;
    using enum Slot;
    using enum Played;
    // The volume has no default and must be given at each use; only the quake can be left out,
    // which makes it 0.
    const auto step = [](float volume, float quake = 0) { return Sound{kStep, volume, quake}; };
    // Used by both pounce rows, so a new share changes forward and reverse at once. The reversed
    // row starts it at 0.25, which with the share of 0.75 makes 1; a larger share would need an
    // earlier start there.
    const Move pounce{.share = 0.75f, .ease = TweenEase::powerInOut, .easeRate = {1, 1}};
    // The steps of attack1_run lie 0.5 apart in both directions, at 0.2 and 0.7 forward and at
    // 0.45 and 0.95 in reverse; move them in pairs to keep the gait even. attack3_start and
    // attack3_kick use the same slot and the same moment, 0.4, and differ only in the file.
    return {
        {"walking*|defense3*", {now(Move{}), at(0.45f, sound1, step(1)), at(0.95f, sound2, step(1))}},
        {"defense1", {now(Sound{"animalT4_voice1.wav"})}},
        {"defense1", {at(0.96f, sound2, step(0.5f))}, reversed},
        {"defense2", {now(Sound{"animalT4_voice2.wav"})}},
        {"defense2", {at(0.96f, sound2, step(0.5f))}, forward},
        {"defense2", {at(0.7f, sound1, step(1)), at(0.9f, sound2, step(1))}, reversed},
        {"defense3*", {at(0.3f, effect1, Sound{"animalT4_attack3.wav"})}},
        {"attack1_start*|attack1_run|attack1_end*", {now(Move{})}},
        {"attack1_start", {at(0.9f, sound2, step(0.3f))}, reversed},
        {"attack1_run",
         {at(0.1f, effect1, Dust{{50, 5}}), at(0.2f, sound1, step(0.6f, 4)), at(0.7f, sound2, step(0.3f, 4))},
         forward},
        {"attack1_run", {at(0.45f, sound1, step(0.6f, 4)), at(0.95f, sound2, step(0.3f, 4))}, reversed},
        {"attack1_end", {at(0.4f, sound1, step(0.5f, 4)), at(0.9f, sound2, step(0.3f))}, forward},
        {"attack1_end", {at(0.9f, sound1, step(0.5f, 4))}, reversed},
        {"attack1_kickEnd",
         {now(Move{.share = 0.57f}), at(0.2f, sound1, step(0.6f, 8)),
          at(0.3f, effect1, Sound{"animalT4_attack1.wav"}), at(0.5f, sound2, step(0.3f))},
         forward},
        {"attack1_kickEnd",
         {at(0.1f, action2, Move{.share = 0.9f}), at(0.8f, sound2, step(0.3f, 4))},
         reversed},
        {"attack2*|attack3_catchEnd*",
         {now(pounce), at(0.2f, effect2, Sound{"animalT4_attack2.wav"}), at(0.4f, sound1, step(1, 8)),
          at(0.7f, sound2, step(0.5f))},
         forward},
        {"attack2*|attack3_catchEnd*",
         {at(0.25f, action2, pounce), at(0.7f, sound1, step(1, 8)), at(0.9f, sound2, step(0.5f))},
         reversed},
        {"attack3_start", {at(0.4f, sound2, Sound{"animalT4_attack3.wav"})}},
        {"attack3_kick", {at(0.4f, sound2, Sound{"animalT4_voice1.wav"})}},
        {"attack3_run*",
         {now(Move{}), at(0.1f, effect1, Sound{.file = "animalT4_voice3.wav", .chance = 50}),
          at(0.43f, sound1, step(0.5f)), at(0.93f, sound2, step(0.5f))}},
        {"attack3_jump*",
         {now(Move{}), at(0.1f, effect1, Sound{.file = "animalT4_voice2.wav", .chance = 50}),
          at(0.75f, sound1, step(1, 8)), at(0.9f, sound2, step(0.5f))}},
        {"shakeHead|shakeBody", {at(0.4f, action1, ShakeOff{})}},
        {"finish1_act", {at(0.4f, sound2, Sound{"animalT4_voice4.wav", 0.5f})}},
    };
}

}  // namespace

// The first call builds the tables, and each later call returns the same object, so the reference
// stays good for the rest of the run.
const AnimalTraits& getTraitsT4() {
    // Each joint limit gives the lower bound first and the upper second, and each range includes
    // 0. A range of 0 to 0, as for the teeth, leaves the joint no room to turn. Rows that name an
    // A and a B part give both the same limits, while the ears have a row each because theirs
    // differ. In .moves each row holds two numbers, and the first is the larger in size, as in -42
    // and -25.
    static const AnimalTraits traits{
        .mind = {.farDistance = {240, 60},
                 .nearDistance = {80, 60},
                 .mostApproachStep = 10,
                 .monitorInterval = 0.05f},
        .voice = {.screamFormat = "animalT4_scream%i.wav",
                  .deathCry = "animalT4_scream3.wav",
                  .shakeGrunt = "animalT4_voice1.wav"},
        .death = {.limpParts = "animalT4Head*|animalT4Teeth*|animalT4Ear*|animalT4Neck*",
                  .headSpin = -8,
                  .spinUpTime = 0.3f,
                  .collapseDelay = 0.9f,
                  .momentum = 0.5f},
        .rates = {{"walking|defense1|defense2|defense3", 65}, {"attack1_run", 90}, {"attack3_run", 110}},
        .moves =
            {
                {"walking|defense3", {-42, -25}, VictoryPace::ownScale},
                {"attack1_start", {-15, -10}, VictoryPace::ownScale},
                {"attack1_run", {-90, -20}, VictoryPace::ownScale},
                {"attack1_end", {-40, -20}, VictoryPace::ownScale},
                {"attack1_kickEnd|attack2|attack3_catchEnd", {-60, -20}},
                {"attack3_run|attack3_jump", {-55, -45}},
            },
        .joints = {.limits =
                       {
                           {"*NeckA1", -40, 70},
                           {"*BodyA1", -40, 40},
                           {"*TailA1", -20, 30},
                           {"*ArmA1|*ArmB1", -70, 60},
                           {"*ArmA2|*ArmB2", -100, 20},
                           {"*ArmA3|*ArmB3", 0, 70},
                           {"*ArmA4|*ArmB4", 0, 80},
                           {"*LegA1|*LegB1", -120, 100},
                           {"*LegA2|*LegB2", -20, 90},
                           {"*LegA3|*LegB3", -60, 30},
                           {"*LegA4|*LegB4", 0, 120},
                           {"*TeethA1|*TeethA2", 0, 0},
                           {"*HeadA2", -6, 46},
                           {"*EarA1", -35, 25},
                           {"*EarB1", -17, 15},
                       },
                   .springs = {{"*Leg*", 1, 1}, {"*", 4, 4}}},
        .labelCues = listCues(),
    };
    return traits;
}
