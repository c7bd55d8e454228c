/*
 * Moves a thrown weapon step by step. ThrowInit must come first: it plans the boomerang's whole
 * curve, or sets the speed and gravity of an arc, and each ThrowNext then advances the flight and
 * its spin. All that changes lives in the WeaponFlight, so one record can serve many flights.
 */
#include "data/kWeaponData.h"

#include <cmath>
#include <numbers>

#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

constexpr float kFullForce = 8;
constexpr float kDrag = 0.02F;           // Taken from the forward speed each step.
constexpr float kGravityGrowth = 0.02F;  // Gravity itself grows, which steepens the end of the arc.
constexpr engine::Vec2 kBoomerangReturn{-100, -100};

// A vector of this length, turned anticlockwise from straight up.
engine::Vec2 aim(float length, double degrees) {
    return XQMathUtils::getRotatePoint({0, length},
                                       static_cast<float>(degrees * std::numbers::pi_v<float> / 180));
}

// More force means a wider curve over more steps: force 8 reaches 700 points in 120 steps, force 4
// reaches 450 in 96.
std::vector<engine::Vec2> planBoomerangPath(engine::Vec2 start, float force, float angle) {
    const float reach = force * 62.5F + 200;
    const engine::Vec2 outward = start + aim(reach, angle + angle * 0.1);
    const engine::Vec2 homeward = start + aim(reach, angle * -0.9 - 124);
    const auto steps = static_cast<int>(std::lround(120 - (kFullForce - force) * 6));
    return XQMathUtils::getBezierPointVector4P(start, outward, homeward, start + kBoomerangReturn, steps);
}

void faceAlongFlight(WeaponFlight& flight) {
    flight.heading = 90 - XQMathUtils::getDegree(flight.position, flight.position + flight.velocity);
    flight.displayRotation = flight.heading + flight.spinAngle;
}

void followArc(WeaponFlight& flight, float speedScale) {
    // The check keeps drag from turning a slow forward speed backwards.
    if (flight.velocity.x > kDrag) flight.velocity.x -= kDrag;
    flight.velocity.y -= flight.gravityStep;
    flight.gravityStep += kGravityGrowth;
    faceAlongFlight(flight);
    flight.position += flight.velocity * speedScale;
}

void followPath(WeaponFlight& flight) {
    // The index moves first, so flight starts at point 1 and the last point is never taken; past
    // the end the weapon stays put. The signed size makes an empty path end here too.
    if (++flight.bezierIndex >= std::ssize(flight.bezierPoints) - 1) return;
    flight.position = flight.bezierPoints[flight.bezierIndex];
    faceAlongFlight(flight);
}

// The knife's factor of 0.8 shrinks its spin towards 0: 50, 40, 32.
float getNextSpin(const WeaponFamily& family, float spin) {
    if (family.spinStepDegrees != 0) spin += family.spinStepDegrees;
    if (family.spinFactor != 1) spin *= family.spinFactor;
    return spin;
}

}  // namespace

void kWeaponData::ThrowInit(WeaponFlight& flight, engine::Vec2 start, float force, float angle) const {
    flight.position = start;
    if (getFamily().followsPath) {
        flight.bezierIndex = 0;
        flight.bezierPoints = planBoomerangPath(start, force, angle);
    } else {
        // The angle runs anticlockwise but the rotation clockwise, hence the sign.
        flight.displayRotation = -angle;
        // From 8 points a step at no force to 20 at force 8.
        flight.velocity = aim(force * 1.5F + 8, angle);
        flight.gravityStep = gravityStart;
    }
}

void kWeaponData::ThrowNext(WeaponFlight& flight) const {
    if (getFamily().followsPath) {
        followPath(flight);
    } else {
        followArc(flight, speedScale);
    }
    // Comes after the move, so the new spin shows from the next step on.
    flight.spinAngle = getNextSpin(getFamily(), flight.spinAngle);
}
