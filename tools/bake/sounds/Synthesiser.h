// Turns a recipe into samples. The same recipe and playing always give the same sound.
#pragma once

#include "bake/sounds/Recipe.h"
#include "bake/sounds/Samples.h"

namespace bake {

struct Playing {
    double tune = 1;     // Multiplies every frequency.
    double stretch = 1;  // Multiplies every time.
    double held = 0.5;   // Seconds, for layers without a length of their own.
    unsigned seed = 1;
};

// Dry, with a peak of 1. Layers that play other recipes find them in the kit.
Samples synthesise(const Recipe& recipe, const Recipes& kit, const Playing& playing = {});

// With its room, at the common loudness, and silent at both ends.
Samples synthesiseEffect(const Recipe& recipe, const Recipes& kit);

}  // namespace bake
