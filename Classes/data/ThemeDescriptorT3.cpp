// The hunt of the tall bird.
#include "data/ThemeDescriptor.h"

using BuildSettings::ServiceIdentifier;

// With the watcher opening something only looks out of the ferns on the first page, so there is no
// firstRest; the second page's picture has its own.
const ThemeDescriptor& getThemeDescriptorT3() {
    // The icon's anchor is a little under the default of 1. Both the sounds and the picture places
    // are data for this one theme, so changing them leaves the other themes alone.
    static const ThemeDescriptor kTheme{
        // clang-format off
        .palette = {{171, 190,  27}, {220, 235, 111}, {118,  93,  11},
                    {182, 118,  17}, {133, 156,  24}, {121, 142,  22}},
        // clang-format on
        .iconAnchorX = 0.98F,
        .card = {.scale = 0.82F, .offset = 2, .phase = 0.5F},
        .tutorial = {.offset = {-8, -69}, .scale = 0.9F},
        .story = {.opening = StoryOpening::watcher, .secondRest = {22, -41}, .grassY = -100},
        .ending = {.rests = {{{0, 4}, {3, 16}, {-24, -15}}}},
        .sounds = {"animalT3_attack1.wav", "animalT3_attack2.wav", "animalT3_attack3.wav",
                   "animalT3_scream1.wav", "animalT3_scream2.wav", "animalT3_scream3.wav",
                   "animalT3_voice1.wav", "animalT3_voice2.wav", "animalT3_voice3.wav"},
        .leaderboard = ServiceIdentifier{"s3", "score_theme3"},
        .clearing = ServiceIdentifier{"ct3", "clear_theme3"},
    };
    return kTheme;
}
