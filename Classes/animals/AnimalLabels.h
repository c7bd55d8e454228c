// The labels of the animals' clips that their code plays or asks about, each named once, and the check
// that an animal's clip has them and a label for every name in the animal's tables.
#pragma once

#include <string_view>
#include <vector>

#include "animals/AnimalTraits.h"

class XQClipData;

// Not every animal has every label: each animal's tables list those of its own (AnimalTraits::labels).
struct AnimalLabel {
    static constexpr const char* base = "base";
    static constexpr const char* walking = "walking";
    static constexpr const char* attack1 = "attack1";
    // The run of the bird and the cat, which ends plainly or in a kick.
    static constexpr const char* attack1Start = "attack1_start";
    static constexpr const char* attack1Run = "attack1_run";
    static constexpr const char* attack1End = "attack1_end";
    static constexpr const char* attack1KickEnd = "attack1_kickEnd";
    static constexpr const char* attack2 = "attack2";
    // The horned beast's charge, and the chase of the bird and the cat.
    static constexpr const char* attack3Ready = "attack3_ready";
    static constexpr const char* attack3Start = "attack3_start";
    static constexpr const char* attack3Act = "attack3_act";
    static constexpr const char* attack3Run = "attack3_run";
    static constexpr const char* attack3Catch = "attack3_catch";
    static constexpr const char* attack3CatchEnd = "attack3_catchEnd";
    static constexpr const char* attack3Kick = "attack3_kick";
    static constexpr const char* attack3Jump = "attack3_jump";
    static constexpr const char* attack3End = "attack3_end";
    static constexpr const char* defense1 = "defense1";
    static constexpr const char* defense2 = "defense2";
    // The bird's display.
    static constexpr const char* defense2Start = "defense2_start";
    static constexpr const char* defense2Act = "defense2_act";
    static constexpr const char* defense2End = "defense2_end";
    static constexpr const char* defense3 = "defense3";
    // The guard of the giant and the horned beast: up, a step or two, down.
    static constexpr const char* defense3Up = "defense3_up";
    static constexpr const char* defense3Step = "defense3_step";
    static constexpr const char* defense3Step1 = "defense3_step1";
    static constexpr const char* defense3Step2 = "defense3_step2";
    static constexpr const char* defense3Down = "defense3_down";
    static constexpr const char* shakeBody = "shakeBody";
    static constexpr const char* shakeHead = "shakeHead";
    // What the cat does with the hunter it has carried off.
    static constexpr const char* finish1Start = "finish1_start";
    static constexpr const char* finish1Act = "finish1_act";
    static constexpr const char* finish1End = "finish1_end";
};

// The names of labels in the tables of label speeds, moves and effects; a pattern gives each of its names.
std::vector<std::string_view> listLabelNames(const AnimalTraits& traits);
// Logs each label of the animal's code that the clip lacks or holds no frames of, and each of those names
// that matches no label of the clip, naming the clip. True when none is lost.
bool checkAnimalLabels(const AnimalTraits& traits, const XQClipData& clip);
