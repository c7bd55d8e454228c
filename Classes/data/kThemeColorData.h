// The palette of one theme.
#pragma once

#include "engine/core/Colour.h"

struct kThemeColorData {
    engine::Rgb color1;  // Background, and the fade between scenes.
    engine::Rgb color2;  // Light lettering and the HUD.
    engine::Rgb color3;
    engine::Rgb color4;  // Back of the gauge.
    engine::Rgb color5;
    engine::Rgb color6;  // Shadows on the ground.
};
