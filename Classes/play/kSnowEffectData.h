// How snow falls. Distances are in points, and the defaults follow the window.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Director.h"

struct kSnowEffectData {
    int flakeCount = 50;
    // Sideways shift for each third of the fall; negative blows to the left.
    float flakeDrift = 150 + 100 * engine::randomUnit();

    // Of the nearest flakes. A spread is the share that is lost with distance.
    float flakeScale = 1;
    float flakeScaleSpread = 0.6F;
    int flakeOpacity = 255;
    float flakeOpacitySpread = 0.6F;

    // How far the nearest and the farthest flakes fall.
    float fallHeight = engine::windowSize().height;
    float fallHeightMin = 0.7F * engine::windowSize().height;
    float fallDuration = 5;  // Seconds, for a far flake.
};
