// Points and convex outlines, in design pixels with y up and angles in degrees counter-clockwise.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

struct Vec {
    double x = 0;
    double y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const;
    double angle() const;
    Vec rotated(double degrees) const;
};

// Where a part stands: its pivot, and how far it is turned from the way it is drawn.
struct Placement {
    Vec position;
    double angle = 0;

    Vec apply(Vec local) const { return position + local.rotated(angle); }
};

using Outline = std::vector<Vec>;

constexpr std::size_t kMaxOutlinePoints = 8;  // The most that a Box2D polygon holds.

double toRadians(double degrees);
double toDegrees(double radians);

// The same direction as `degrees`, within half a turn of `centre`.
double nearestTurn(double degrees, double centre);

// Whether Box2D takes the outline as it stands: convex, of 3 to 8 points, none of them crowded.
bool isSoundPolygon(const Outline& outline);

// The convex hull of the points, less the corners that matter least, until it is a sound polygon.
Outline fitPolygon(std::vector<Vec> points);

}  // namespace bake
