#include "data/ThemeDescriptor.h"

#include <iterator>

#include "data/Progress.h"

using BuildSettings::ServiceIdentifier;

const kThemeColorData kComingSoonPalette{{107, 130, 157}, {170, 192, 213}};

// Made on first use, as the game's tables are made from it.
const ThemeDescriptor& getThemeDescriptor(int theme) {
    // The training camp, then the four hunts: of the shaggy giant, the horned charger, the tall bird and
    // the fanged cat in the snow.
    static const ThemeDescriptor kThemes[] = {
        {
            // clang-format off
            .palette = {{223, 203, 163}, {251, 239, 215}, {255, 255, 255},
                        {185, 155, 109}, {255, 255, 255}, {176, 152, 109}},
            // clang-format on
            .sounds = {"animalT0_attack1.wav", "animalT0_camp1.wav", "animalT0_camp2.wav",
                       "animalT0_camp3.wav", "animalT0_camp4.wav", "animalT0_scream1.wav",
                       "animalT0_scream2.wav", "animalT0_scream3.wav", "animalT0_voice1.wav",
                       "animalT0_voice2.wav", "animalT0_voice3.wav"},
            .leaderboard = ServiceIdentifier{"s0", "score_theme0"},
        },
        {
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
        },
        {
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
        },
        {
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
        },
        {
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
        },
    };
    static_assert(std::size(kThemes) == kThemeCount, "one descriptor for each theme");
    return kThemes[theme >= 0 && theme < kThemeCount ? theme : kTrainingTheme];
}
