// Conversions between the screen's pixels and clockwise degrees and Box2D's metres and radians.
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Geometry.h"

constexpr float kPixelsPerMetre = 32;

inline b2Vec2 toMetres(engine::Vec2 pixels) {
    return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre};
}
inline engine::Vec2 toPixels(b2Vec2 metres) {
    return {metres.x * kPixelsPerMetre, metres.y * kPixelsPerMetre};
}

// A body turns counter-clockwise and a skin clockwise.
constexpr float toBodyAngle(float skinRotation) {
    return -(skinRotation * b2_pi / 180);
}
constexpr float toSkinRotation(float bodyAngle) {
    return -(bodyAngle * 180 / b2_pi);
}
