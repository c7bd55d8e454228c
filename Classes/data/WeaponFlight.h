// Where one weapon is and how its art turns, from the hand to where it lands. A value of its own, so
// that the weapon table's records stay as they are built; `kWeaponData::ThrowInit` and `ThrowNext`
// move it.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

struct WeaponFlight {
    // A copy without the boomerang's path, which a flight makes anew when it starts.
    WeaponFlight Clone() const {
        WeaponFlight clone = *this;
        clone.bezierPoints.clear();
        clone.bezierIndex = 0;
        return clone;
    }

    // Degrees that the art turns on top of the heading. In the hand it is the angle that he holds it
    // at; in flight it grows by the family's spin each step.
    float spinAngle = 0;
    float heading = 39.5F;  // Degrees clockwise from straight up.
    float displayRotation = 39.5F;
    float gravityStep = 0;
    engine::Vec2 position;
    engine::Vec2 velocity;  // Points a step.
    std::vector<engine::Vec2> bezierPoints;
    int bezierIndex = 0;
};
