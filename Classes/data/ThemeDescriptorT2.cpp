// The hunt of the horned charger.
#include "data/ThemeDescriptor.h"

using BuildSettings::ServiceIdentifier;

// The opening is left at its default, slides, in which one picture replaces another; hence both
// rests are given.
const ThemeDescriptor& getThemeDescriptorT2() {
    // Members not named here keep the struct's defaults: clear weather, a sun height of 34, an
    // icon anchor of 1 and an ending without fire.
    static const ThemeDescriptor kTheme{
        .palette =
            {{222, 207, 9}, {252, 247, 147}, {131, 97, 14}, {191, 121, 19}, {170, 163, 5}, {150, 144, 4}},
        .card = {.scale = 0.8F, .offset = -12, .phase = 0.2F},
        .tutorial = {.offset = {-28, -69}},
        .story = {.firstRest = {0, -29}, .secondRest = {7, 6}, .grassY = -96},
        .ending = {.rests = {{{-5, 0}, {8, -8}, {0, 8}}}},
        .sounds = {"animalT2_attack1.wav", "animalT2_scream1.wav", "animalT2_scream2.wav",
                   "animalT2_scream3.wav", "animalT2_voice1.wav", "animalT2_voice2.wav",
                   "animalT2_voice3.wav"},
        .leaderboard = ServiceIdentifier{"s2", "score_theme2"},
        .clearing = ServiceIdentifier{"ct2", "clear_theme2"},
    };
    return kTheme;
}
