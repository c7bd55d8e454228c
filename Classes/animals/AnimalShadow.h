// How the shared shadow picture is fitted under each animal, in the field and in its views.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

struct ShadowShape {
    engine::Vec2 anchor{0.5F, 0.5F};
    engine::Vec2 scale{1, 1};
};

inline constexpr const char* kAnimalShadowImage = "game_decoAnimalShadowA1.png";

// For camps 1 to 4.
inline constexpr std::array<ShadowShape, 4> kCampShadows{{
    {{0.5375F, 0.5943F}, {0.85F, 0.65F}},
    {{0.5296F, 0.5943F}, {0.9F, 0.65F}},
    {{0.5238F, 0.5943F}, {0.9F, 0.65F}},
    {{0.5546F, 0.5943F}, {1.1F, 0.65F}},
}};

// For themes 1 to 4.
inline constexpr std::array<ShadowShape, 4> kThemeShadows{{
    {{0.4744F, 0.5247F}, {1, 1}},
    {{0.4686F, 0.5F}, {1.1F, 1.05F}},
    {{0.4591F, 0.5056F}, {0.88F, 1.1F}},
    {{0.4943F, 0.505F}, {1.3F, 1.25F}},
}};
