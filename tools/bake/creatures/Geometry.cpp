#include "bake/creatures/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace bake {
namespace {

constexpr double kShortestEdge = 0.5;  // Box2D welds points that are much closer.

// Twice the area of the triangle, positive when the way from a through b to c turns left.
double turn(Vec a, Vec b, Vec c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Outline convexHull(std::vector<Vec> points) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, [](Vec a, Vec b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    Outline hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t start = hull.size();
        for (Vec point : points) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

void dropSlightestCorner(Outline& hull) {
    const std::size_t count = hull.size();
    const auto weight = [&](std::size_t i) {
        return turn(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]);
    };
    std::size_t slightest = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (weight(i) < weight(slightest)) slightest = i;
    }
    hull.erase(hull.begin() + slightest);
}

}  // namespace

double Vec::length() const {
    return std::hypot(x, y);
}

double Vec::angle() const {
    return toDegrees(std::atan2(y, x));
}

Vec Vec::rotated(double degrees) const {
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    return {x * cosine - y * sine, x * sine + y * cosine};
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double nearestTurn(double degrees, double centre) {
    return centre + std::remainder(degrees - centre, 360.0);
}

bool isSoundPolygon(const Outline& outline) {
    const std::size_t count = outline.size();
    if (count < 3 || count > kMaxOutlinePoints) return false;
    const double winding = turn(outline[0], outline[1], outline[2]);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec from = outline[i];
        const Vec to = outline[(i + 1) % count];
        if ((to - from).length() < kShortestEdge) return false;
        for (std::size_t k = 2; k < count; ++k) {
            if (turn(from, to, outline[(i + k) % count]) * winding <= 0) return false;
        }
    }
    return true;
}

Outline fitPolygon(std::vector<Vec> points) {
    Outline hull = convexHull(std::move(points));
    while (hull.size() > 3 && !isSoundPolygon(hull)) dropSlightestCorner(hull);
    return hull;
}

}  // namespace bake
