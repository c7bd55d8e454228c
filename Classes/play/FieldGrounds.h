// The static bodies under the field: the ground that everything stands on, and the lanes on which the dead
// animal comes to rest in perspective.
#pragma once

#include <array>

#include "engine/scene/Director.h"

class b2Body;

// Two pieces side by side, which leapfrog to stay under the hunter.
using GroundPair = std::array<b2Body*, 2>;

struct FieldGrounds {
    b2Body* anchor = nullptr;  // Holds the joints that name one part only.
    GroundPair main{};
    std::array<GroundPair, 3> lanes{};  // Far, middle, near; only the animal's parts meet them.
};

// Of one piece of ground, in pixels: four windows, as the hunter walks far.
inline float getGroundLength() {
    return 4 * engine::windowSize().width;
}
