// How the shared shadow picture is fitted under an animal, in the field and in its views. Each species
// gives its own.
#pragma once

#include "engine/core/Geometry.h"

struct ShadowShape {
    engine::Vec2 anchor{0.5F, 0.5F};
    engine::Vec2 scale{1, 1};
};

inline constexpr const char* kAnimalShadowImage = "game_decoAnimalShadowA1.png";
