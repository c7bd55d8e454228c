// Eases a progress from 0 to 1 and interpolates numbers and points by it.
#pragma once

#include "engine/core/Geometry.h"
#include "velmoraCppLibs/utils/TweenEase.h"

// Only the elastic and power curves take the parameter; 0 selects their default.
class XQTweenUtils {
public:
    static float ease(float progress, TweenEase kind, float parameter = 0);
    static float tween(float progress, float from, float to, TweenEase kind, float parameter = 0);
    static engine::Vec2 tweenPoint(float progress, engine::Vec2 from, engine::Vec2 to, TweenEase kind,
                                   float parameter = 0);
};
