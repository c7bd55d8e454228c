/*
 * Computes angles, distances, curve points and ratios from plain values, with no state between
 * calls. The two-point forms subtract and hand over to the one-vector forms. Both Bézier methods
 * share one sampler and supply their own control points and weights.
 */
#include "velmoraCppLibs/utils/XQMathUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// weightsAt gives each control point's weight from t and 1 - t.
template <std::size_t count, typename Weights>
std::vector<engine::Vec2> sampleCurve(const std::array<engine::Vec2, count>& controls, int segments,
                                      Weights weightsAt) {
    // Keeps the division below from being by zero.
    segments = std::max(segments, 1);
    std::vector<engine::Vec2> points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        // The last i equals segments, so t ends at exactly 1: four segments give 0, 0.25, 0.5,
        // 0.75 and 1.
        const double t = static_cast<float>(i) / static_cast<float>(segments);
        const std::array<double, count> weights = weightsAt(t, 1 - t);
        double x = 0;
        double y = 0;
        for (std::size_t k = 0; k < count; ++k) {
            x += weights[k] * controls[k].x;
            y += weights[k] * controls[k].y;
        }
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}

}  // namespace

float XQMathUtils::getRadian(engine::Vec2 vector) {
    // atan2 takes y first and uses both signs, which tells all four quadrants apart: (-1, 1) gives
    // three quarters of pi.
    return std::atan2(vector.y, vector.x);
}

float XQMathUtils::getRadian(engine::Vec2 from, engine::Vec2 to) {
    return getRadian(to - from);
}

float XQMathUtils::getDegree(engine::Vec2 vector) {
    return toDegrees(getRadian(vector));
}

float XQMathUtils::getDegree(engine::Vec2 from, engine::Vec2 to) {
    return toDegrees(getRadian(from, to));
}

float XQMathUtils::getRadianUnderPI(float radians) {
    constexpr float kTurn = 2 * kPi;
    // fmod keeps the sign and leaves less than one turn, so a single correction is enough. A turn
    // of 270 degrees is above the half and becomes -90; exactly half a turn keeps its sign.
    const float rest = std::fmod(radians, kTurn);
    if (rest > kPi) return rest - kTurn;
    if (rest < -kPi) return rest + kTurn;
    return rest;
}

float XQMathUtils::getDegreeUnder180(float degrees) {
    return toDegrees(getRadianUnderPI(toRadians(degrees)));
}

engine::Vec2 XQMathUtils::getRotatePoint(engine::Vec2 point, float radians) {
    // Works in double and rounds to float once at the end. The point (1, 0) turned by a quarter
    // turn lands at about (0, 1).
    const double cosine = std::cos(static_cast<double>(radians));
    const double sine = std::sin(static_cast<double>(radians));
    return {static_cast<float>(point.x * cosine - point.y * sine),
            static_cast<float>(point.x * sine + point.y * cosine)};
}

float XQMathUtils::getDistance(engine::Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

float XQMathUtils::getDistance(engine::Vec2 from, engine::Vec2 to) {
    return getDistance(to - from);
}

engine::Vec2 XQMathUtils::getCenterPoint(engine::Vec2 from, engine::Vec2 to) {
    return from + (to - from) * 0.5F;
}

std::vector<engine::Vec2> XQMathUtils::getBezierPointVector(engine::Vec2 start, engine::Vec2 control,
                                                            engine::Vec2 end, int segments) {
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is drawn
    // towards the control point without having to touch it.
    return sampleCurve(std::array{start, control, end}, segments,
                       [](double t, double u) { return std::array{u * u, 2 * u * t, t * t}; });
}

std::vector<engine::Vec2> XQMathUtils::getBezierPointVector4P(engine::Vec2 start, engine::Vec2 control1,
                                                              engine::Vec2 control2, engine::Vec2 end,
                                                              int segments) {
    return sampleCurve(std::array{start, control1, control2, end}, segments, [](double t, double u) {
        // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
        return std::array{u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t};
    });
}

float XQMathUtils::getTargetScale(float size, float target) {
    // A size of 50 and a target of 100 give 2. The size must not be 0.
    return static_cast<float>(1.0 / size * target);
}

float XQMathUtils::getValueRatio(float from, float to, float value) {
    // The bounds must differ, but may fall: from 10 to 0, the value 4 gives 0.6.
    return (value - from) / (to - from);
}

float XQMathUtils::getValueRatioLimit(float from, float to, float value) {
    return std::clamp(getValueRatio(from, to, value), 0.0F, 1.0F);
}
