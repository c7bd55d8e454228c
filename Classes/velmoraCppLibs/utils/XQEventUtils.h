// Tests whether a touch lies on something.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

class XQEventUtils {
public:
    // The rectangle is in world coordinates.
    static bool isTouchRect(const engine::Rect& rect, const engine::Touch& touch) {
        return rect.contains(touch.location);
    }
    // Right only for a sprite whose parent's coordinates are the world's.
    static bool isTouchSprite(const engine::Node* sprite, const engine::Touch& touch) {
        return isTouchRect(sprite->getBoundingBox(), touch);
    }
};
