// The rows of an animal's table of label effects: what happens when, within one pass of a label.
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"
#include "velmoraCppLibs/utils/TweenEase.h"

// A number that runs from base to base + span with the animal's size or cunning.
struct Scaled {
    int base = 0;
    int span = 0;
};

// The timers of the label effects. A cue replaces whatever is still pending in its slot.
enum class Slot { action1, action2, effect1, effect2, sound1, sound2 };

inline constexpr std::array kSlotKeys = {"ClipActorAnimal_action1", "ClipActorAnimal_action2",
                                         "ClipActorAnimal_effect1", "ClipActorAnimal_effect2",
                                         "ClipActorAnimal_sound1",  "ClipActorAnimal_sound2"};

inline const char* getSlotKey(Slot slot) {
    return kSlotKeys.at(static_cast<std::size_t>(slot));
}

namespace cue {

inline constexpr const char* kHeavyStep = "animal_step1.wav";
inline constexpr const char* kStep = "animal_step2.wav";

// Carries the whole clip along the ground by the label's move.
struct Move {
    float share = 1;  // Of the label's duration.
    TweenEase ease = TweenEase::linear;
    Scaled easeRate = {};
    bool isAlwaysForward = false;  // Otherwise a reversed label moves the other way.
    Slot slot = Slot::action1;
};

struct Sound {
    const char* file = nullptr;
    float volume = 1;
    float quake = 0;  // Pixels by which the smallest animal makes the scene jump.
    int chance = 100;
};

struct Dust {
    engine::Vec2 offset;
    float scale = 1;
};

// One of two sounds, by whether the label that it was timed for is still playing when it comes.
struct SoundIfStillPlaying {
    std::string_view label;
    Sound still;
    Sound otherwise;
};

// Throws off some of the weapons stuck in the animal.
struct ShakeOff {};

struct Steam {};

using Effect = std::variant<Move, Sound, SoundIfStillPlaying, Dust, ShakeOff, Steam>;

struct Cue {
    float when = 0;  // Fraction of the label's duration; 0 is at once.
    Slot slot = Slot::action1;
    Effect effect;
};

inline Cue now(const Effect& effect) {
    return {.effect = effect};
}
inline Cue at(float when, Slot slot, const Effect& effect) {
    return {when, slot, effect};
}

enum class Played { eitherWay, forward, reversed };

// Every row that matches a label applies to it.
struct LabelCues {
    std::string_view pattern;
    std::vector<Cue> cues;
    Played played = Played::eitherWay;
};

}  // namespace cue
