// The training target's tables. Its joints belong to the camps.
#include "animals/AnimalTraits.h"

namespace {

// The cues of a label are not listed in order of time: attack2 names its Move at 0.25 ahead of the
// dust at 0.1. What counts is the moment given to at, so sorting the list is not needed.
std::vector<cue::LabelCues> listCues() {
    using namespace cue;
    using enum Slot;
    // The Move of attack2 names two slots, action1 for the cue and action2 inside the Move. Its
    // start of 0.25 and share of 0.75 add up to 1; shift one and the other has to follow.
    return {
        {"walking*",
         {now(Move{}), at(0.35f, sound1, Sound{kStep, 0.6f}), at(0.85f, sound2, Sound{kStep, 0.6f})}},
        {"defense1", {now(Sound{"animalT0_voice2.wav"})}},
        {"defense2", {now(Sound{"animalT0_voice3.wav"})}},
        {"defense3", {now(Sound{"animalT0_voice1.wav"})}},
        {"attack1",
         {now(Move{.ease = TweenEase::sineInOut, .isAlwaysForward = true}),
          at(0.1f, effect1, Dust{{65, 5}, 0.6f}), at(0.75f, sound1, Sound{.file = kStep, .quake = 8}),
          at(0.95f, sound2, Sound{kStep, 0.3f})}},
        {"attack2",
         {at(0.25f, action1,
             Move{.share = 0.75f, .ease = TweenEase::sineOut, .isAlwaysForward = true, .slot = action2}),
          at(0.1f, effect1, Dust{{65, 5}, 0.6f}), at(0.4f, effect2, Sound{"animalT0_attack1.wav", 0.5f}),
          at(0.65f, sound1, Sound{.file = kStep, .quake = 8}), at(0.95f, sound2, Sound{kStep, 0.6f})}},
        {"shakeBody", {at(0.4f, action1, ShakeOff{})}},
    };
}

}  // namespace

// Built on the first call, then shared. Members not named here, such as .joints and .labels, keep
// their default values.
const AnimalTraits& getTraitsT0() {
    // The three labels with a Move cue are the three with a row in .moves.
    static const AnimalTraits traits{
        .mind = {.leastIQ = 0.2f, .farDistance = {300, 35}, .nearDistance = {120, 60}},
        .voice = {.screamFormat = "animalT0_scream%i.wav",
                  .screamVolume = 1,
                  .deathCry = "animalT0_scream3.wav",
                  .shakeGrunt = "animalT0_voice2.wav",
                  .cooldown = 0.1f},
        .death = {.limpParts = "animalT0Head*|animalT0Horn*",
                  .headSpin = -10,
                  .spinUpTime = 0.2f,
                  .collapseDelay = 0.7f},
        .rates = {{"walking", 180}},
        .moves = {{"walking", {-20}}, {"attack1", {-90}}, {"attack2", {-60}}},
        .labelCues = listCues(),
    };
    return traits;
}
