/*
 * Combines rectangles, takes them through a transform, and inverts transforms. Rectangles are
 * stored as an origin and a size but combined by their edges, which one helper turns back into the
 * stored form.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

bool Rect::contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    // Edges count, so rectangles that merely touch intersect, in an area of zero width or height.
    return other.left() <= right() && other.right() >= left() && other.bottom() <= top() &&
           other.top() >= bottom();
}

Rect Rect::united(const Rect& other) const {
    return between(std::min(left(), other.left()), std::min(bottom(), other.bottom()),
                   std::max(right(), other.right()), std::max(top(), other.top()));
}

Rect Rect::intersected(const Rect& other) const {
    if (!intersects(other)) return {};
    return between(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                   std::min(right(), other.right()), std::min(top(), other.top()));
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // The upright box round the transformed rectangle. With across (-2, 0) and up (0, 3), the left
    // edge lies 2 left of the corner and the width is 2 + 0.
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Axes that span no area can't be undone. Comparisons with NaN are false, so Rect::contains
    // rejects a point that has become NaN.
    const float factor = area != 0 ? 1 / area : std::numeric_limits<float>::quiet_NaN();
    Transform result{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, {}};
    result.origin = -result.applyToVector(origin);
    return result;
}

}  // namespace engine
