// The hunt of the shaggy giant.
#include "data/ThemeDescriptor.h"

using BuildSettings::ServiceIdentifier;

// Withering plants keep the first picture for two pages, so only firstRest is given. The first
// ending picture leaves by -100 instead of the usual -180.
const ThemeDescriptor& getThemeDescriptorT1() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Designated initialisers must follow the order of the struct's members.
    static const ThemeDescriptor kTheme{
        // clang-format off
        .palette = {{255, 182,   7}, {255, 233, 179}, {136,  87,  23},
                    {198, 125,  20}, {205, 135,  18}, {184, 119,  16}},
        // clang-format on
        .card = {.scale = 0.78F, .offset = -4, .phase = 0.7F},
        .tutorial = {.offset = {-12, -72}},
        .story = {.opening = StoryOpening::withering, .firstRest = {0, 3}},
        .ending = {.rests = {{{-1, -6}, {-1, -5}, {-1, 2}}}, .firstExitX = -100, .hasFire = true},
        .sounds = {"animalT1_attack1.wav", "animalT1_scream1.wav", "animalT1_scream2.wav",
                   "animalT1_scream3.wav", "animalT1_voice1.wav", "animalT1_voice2.wav",
                   "animalT1_voice3.wav"},
        .leaderboard = ServiceIdentifier{"s1", "score_theme1"},
        .clearing = ServiceIdentifier{"ct1", "clear_theme1"},
    };
    return kTheme;
}
