// The hunt of the fanged cat in the snow.
#include "data/ThemeDescriptor.h"

using BuildSettings::ServiceIdentifier;

// Snow replaces the default clear weather, and the sun stands at 61 rather than 34 above the
// middle of the play scene.
const ThemeDescriptor& getThemeDescriptorT4() {
    // The story names no grassY, so that optional stays empty and the tutorial has no grass height
    // to use. The opening is the default slide, from firstRest to secondRest.
    static const ThemeDescriptor kTheme{
        // clang-format off
        .palette = {{ 88, 172, 165}, {151, 223, 216}, {110,  86,  61},
                    {178, 118,  32}, { 37, 141, 141}, { 32, 125, 126}},
        // clang-format on
        .weather = ThemeWeather::snow,
        .sunHeight = 61,
        .card = {.scale = 0.77F, .offset = -49, .phase = 0.8F},
        .tutorial = {.offset = {-64, -72}, .scale = 0.9F},
        .story = {.firstRest = {-1, 20}, .secondRest = {-11, 20}},
        .ending = {.rests = {{{-1, -16}, {0, -17}, {-1, -8}}}},
        .sounds = {"animalT4_attack1.wav", "animalT4_attack2.wav", "animalT4_attack3.wav",
                   "animalT4_scream1.wav", "animalT4_scream2.wav", "animalT4_scream3.wav",
                   "animalT4_voice1.wav", "animalT4_voice2.wav", "animalT4_voice3.wav",
                   "animalT4_voice4.wav"},
        .leaderboard = ServiceIdentifier{"s4", "score_theme4"},
        .clearing = ServiceIdentifier{"ct4", "clear_theme4"},
    };
    return kTheme;
}
