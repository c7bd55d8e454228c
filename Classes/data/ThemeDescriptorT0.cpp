// The training camp: its palette, its target's sounds and its board on the game service; the rest of its
// staging differs by camp.
#include "data/ThemeDescriptor.h"

using BuildSettings::ServiceIdentifier;

const ThemeDescriptor& getThemeDescriptorT0() {
    static const ThemeDescriptor kTheme{
        // clang-format off
        .palette = {{223, 203, 163}, {251, 239, 215}, {255, 255, 255},
                    {185, 155, 109}, {255, 255, 255}, {176, 152, 109}},
        // clang-format on
        .sounds = {"animalT0_attack1.wav", "animalT0_camp1.wav", "animalT0_camp2.wav", "animalT0_camp3.wav",
                   "animalT0_camp4.wav", "animalT0_scream1.wav", "animalT0_scream2.wav",
                   "animalT0_scream3.wav", "animalT0_voice1.wav", "animalT0_voice2.wav",
                   "animalT0_voice3.wav"},
        .leaderboard = ServiceIdentifier{"s0", "score_theme0"},
    };
    return kTheme;
}
