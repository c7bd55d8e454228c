// Turns a motion into frames: carries each bone on its parent, bends limbs to their marks and lets chains
// trail.
#pragma once

#include <vector>

#include "bake/creatures/Geometry.h"
#include "bake/creatures/Motion.h"
#include "bake/creatures/Skeleton.h"

namespace bake {

struct Frame {
    std::vector<Placement> bones;
    std::vector<double> misses;  // By limb: how far it ends from its mark.
    double travel = 0;           // How far the game has moved the clip by now.
};

std::vector<Frame> animate(const Skeleton& skeleton, const Motion& motion);

}  // namespace bake
