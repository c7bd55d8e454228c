// How a sound is made: layers of waves and noise, and of other recipes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Fields.h"

namespace bake {

// Values spread evenly over a layer's length. Empty where the recipe gives none.
using Contour = std::vector<double>;

enum class Wave { sine, saw, noise };

struct Wobble {
    double rate = 0;  // Hertz.
    double depth = 0;
};

struct Layer {
    double at = 0;      // Seconds.
    double length = 0;  // Seconds; 0 lasts as long as the note.
    double level = 1;
    int times = 1;
    double every = 0;

    // Another recipe in place of a wave, at a multiple of its frequencies and of its times.
    std::string play;
    double tune = 1;
    double stretch = 1;

    Wave wave = Wave::sine;
    Contour pitch;                  // Hertz.
    std::vector<double> overtones;  // Pairs of frequency ratio and level; higher ones die sooner.
    Wobble vibrato;
    Wobble growl;  // An uneven flutter of the loudness.
    double breath = 0;
    double drive = 0;

    // Filters, in hertz. The bands are resonances side by side, like a voice's formants.
    std::vector<Contour> bands;
    double sharpness = 0;
    Contour below;

    double attack = 0;
    double decay = 0;  // How many times the loudness falls by e over the length.
    Contour shape;
};

struct Recipe {
    Place source;
    std::vector<Layer> layers;
    double room = 0;      // The share of echo.
    double loudness = 0;  // Decibels above the common level.
    std::string kind;     // What sort of sound it is, which sets how loud it may be: see levels.toml.
};

using Recipes = std::map<std::string, Recipe>;

// A layer may play only what is in `known` already, so none can loop.
Recipe readRecipe(const Fields& fields, const Recipes& known);

}  // namespace bake
