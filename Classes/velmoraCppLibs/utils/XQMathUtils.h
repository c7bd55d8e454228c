// Angles, distances, Bézier curves and ratios. Angles are in radians unless a name says degree.
#pragma once

#include <numbers>
#include <vector>

#include "engine/core/Geometry.h"

class XQMathUtils {
public:
    static constexpr float kPi = std::numbers::pi_v<float>;

    static constexpr float toRadians(float degrees) { return degrees * kPi / 180; }
    static constexpr float toDegrees(float radians) { return radians * 180 / kPi; }

    // A direction, counter-clockwise from the x axis, within half a turn either way.
    static float getRadian(engine::Vec2 vector);
    static float getRadian(engine::Vec2 from, engine::Vec2 to);
    static float getDegree(engine::Vec2 vector);
    static float getDegree(engine::Vec2 from, engine::Vec2 to);

    // The same angle within half a turn either way.
    static float getRadianUnderPI(float radians);
    static float getDegreeUnder180(float degrees);

    // Turns the point counter-clockwise about the origin.
    static engine::Vec2 getRotatePoint(engine::Vec2 point, float radians);
    static float getDistance(engine::Vec2 vector);
    static float getDistance(engine::Vec2 from, engine::Vec2 to);
    static engine::Vec2 getCenterPoint(engine::Vec2 from, engine::Vec2 to);

    // segments + 1 points, both ends included; fewer than one segment counts as one.
    static std::vector<engine::Vec2> getBezierPointVector(engine::Vec2 start, engine::Vec2 control,
                                                          engine::Vec2 end, int segments);
    static std::vector<engine::Vec2> getBezierPointVector4P(engine::Vec2 start, engine::Vec2 control1,
                                                            engine::Vec2 control2, engine::Vec2 end,
                                                            int segments);

    // The scale that turns a length of size into one of target.
    static float getTargetScale(float size, float target);
    // Where the value stands between the bounds: 0 at from and 1 at to.
    static float getValueRatio(float from, float to, float value);
    // The same, held within 0 and 1.
    static float getValueRatioLimit(float from, float to, float value);
};
