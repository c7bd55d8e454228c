// Turns a finger that pulls back from the weapon into the angle and power of a throw.
#pragma once

#include "engine/core/Geometry.h"

class ThrowAim {
public:
    float angle = 0;  // Degrees clockwise from straight up; 10 to 110 while aiming.
    float power = 0;  // 0 to 8. A release at 0 throws nothing.

    void press(engine::Vec2 finger, bool withSound);
    // Also called with a resting finger, as the weapon moves in the draw. True when the finger has moved.
    bool drag(engine::Vec2 finger, engine::Vec2 weapon, bool withSound);
    engine::Vec2 getDragPoint() const { return dragPoint; }

private:
    engine::Vec2 dragPoint;
    engine::Vec2 dragSoundPoint;  // Where the finger was when the drag last sounded.
};
