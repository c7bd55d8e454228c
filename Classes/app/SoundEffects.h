// Every sound effect of the game, all of which are preloaded at start-up: those that all themes share,
// and each theme's animal's own, which its descriptor lists.
#pragma once

#include <vector>

#include "data/Progress.h"
#include "data/ThemeDescriptor.h"

// clang-format off
inline constexpr const char* kSharedSoundEffects[] = {
    "animal_drop1.wav", "animal_drop2.wav", "animal_drop3.wav",
    "animal_drop4.wav", "animal_drop5.wav", "animal_step1.wav",
    "animal_step2.wav", "animal_weakPoint1.wav",
    "game_complete1.wav", "game_nextDay.wav",
    "hunter_scream1.wav", "hunter_step1.wav", "hunter_success1.wav",
    "item_buy.wav",
    "menu_bell.wav", "menu_capture.wav", "menu_slide.wav",
    "menu_touch.wav", "menu_unlock.wav",
    "score_counting.wav",
    "timer_alarm.wav", "timer_over.wav",
    "weapon_drag1.wav", "weapon_drop_axe1.wav", "weapon_drop_axe2.wav",
    "weapon_drop_spear1.wav", "weapon_drop_spear2.wav", "weapon_hitSkin_axe.wav",
    "weapon_hitSkin_knife.wav", "weapon_hitSkin_sickle.wav", "weapon_hitSkin_spear.wav",
    "weapon_hitWood_axe.wav", "weapon_hitWood_boomerang.wav", "weapon_hitWood_spear.wav",
    "weapon_pull1.wav", "weapon_throw_blowgun.wav", "weapon_throw_boomerang.wav",
    "weapon_throw_bow.wav", "weapon_throw_shuriken.wav", "weapon_throw_spear.wav",
};
// clang-format on

inline std::vector<const char*> listSoundEffects() {
    std::vector<const char*> effects(std::begin(kSharedSoundEffects), std::end(kSharedSoundEffects));
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const std::vector<const char*>& own = getThemeDescriptor(theme).sounds;
        effects.insert(effects.end(), own.begin(), own.end());
    }
    return effects;
}
