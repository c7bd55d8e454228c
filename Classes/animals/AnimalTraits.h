// The numbers that set one kind of animal apart from the others in its own code; each species holds its
// own (Species::traits). Of rows with a name pattern (see NamePattern.h) the first that matches applies.
#pragma once

#include <string_view>
#include <vector>

#include "animals/LabelCues.h"

struct LabelRate {
    std::string_view pattern;
    float framesPerSecond = 60;
    double gainPerLevel = 0;
};

// What a move grows with once the hunt has failed, in place of the growth factor.
enum class VictoryPace { unchanged, ownScale, largestScale };

// A label moves the smallest animal as far as its clip travels in one pass (negative is towards the
// hunter), so that its feet stay where they stand. A row gives what the move grows by up to the largest,
// and what it grows with once the hunt has failed.
struct LabelMove {
    std::string_view pattern;
    int growth = 0;  // Pixels.
    VictoryPace victoryPace = VictoryPace::unchanged;
};

// Joint rows are chosen by the joint's end part. A joint that no row names keeps the limits of the
// creature's record.
struct JointLimit {
    std::string_view pattern;
    float lower = 0;  // Degrees.
    float upper = 0;
};

struct JointSpring {
    std::string_view pattern;
    float frequencyHz = 0;
    float dampingRatio = 0;
    bool forbidsCollision = false;  // Between the two parts, whatever the joint's record says.
};

struct AnimalJoints {
    std::vector<JointLimit> limits;
    std::vector<JointSpring> springs;
};

struct AnimalMind {
    float leastIQ = 0;          // The factor before level 1; it reaches 1 at level 100.
    Scaled farDistance;         // A fresh animal attacks from beyond this; the approach bonus shortens it...
    Scaled nearDistance;        // ...down to this, within which the animal strikes.
    int mostApproachStep = 0;   // Pixels a second.
    float monitorInterval = 0;  // Seconds; 0 for an animal without a monitor.
    // It shakes off weapons once more are stuck in its body or head than a number drawn from 2 to this,
    // minding its head first or last.
    int mostWeaponsTolerated = 4;
    bool mindsHeadFirst = false;
    Scaled jostlingReach{200, 20};  // Within this it jostles a hunter who stands.
};

struct AnimalVoice {
    const char* screamFormat = nullptr;
    float screamVolume = 0.8F;
    const char* deathCry = nullptr;
    const char* shakeGrunt = nullptr;
    float cooldown = 0;  // Seconds before a label's sound can be heard again.
};

struct AnimalDeath {
    std::string_view limpParts;  // These hang on their joints at once.
    float headSpin = 0;
    float spinUpTime = 0;
    float collapseDelay = 0;  // Until the rest of the body is left to physics.
    float momentum = 1;
};

struct AnimalTraits {
    AnimalMind mind;
    AnimalVoice voice;
    AnimalDeath death;
    std::vector<LabelRate> rates = {};
    std::vector<LabelMove> moves = {};
    AnimalJoints joints = {};
    std::vector<cue::LabelCues> labelCues = {};
    // Every label that the animal's code plays or asks about, in the round and on the menus.
    std::vector<const char*> labels = {};
};
