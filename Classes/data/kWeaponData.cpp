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

std::vector<engine::Vec2> planBoomerangPath(engine::Vec2 start, float force, float angle) {
    const float reach = force * 62.5F + 200;
    const engine::Vec2 outward = start + aim(reach, angle + angle * 0.1);
    const engine::Vec2 homeward = start + aim(reach, angle * -0.9 - 124);
    const auto steps = static_cast<int>(std::lround(120 - (kFullForce - force) * 6));
    return XQMathUtils::getBezierPointVector4P(start, outward, homeward, start + kBoomerangReturn, steps);
}

void faceAlongFlight(kWeaponData& weapon) {
    weapon.heading = 90 - XQMathUtils::getDegree(weapon.position, weapon.position + weapon.velocity);
    weapon.displayRotation = weapon.heading + weapon.spinAngle;
}

void followArc(kWeaponData& weapon) {
    if (weapon.velocity.x > kDrag) weapon.velocity.x -= kDrag;
    weapon.velocity.y -= weapon.gravityStep;
    weapon.gravityStep += kGravityGrowth;
    faceAlongFlight(weapon);
    weapon.position += weapon.velocity * weapon.speedScale;
}

void followPath(kWeaponData& weapon) {
    if (++weapon.bezierIndex >= std::ssize(weapon.bezierPoints) - 1) return;
    weapon.position = weapon.bezierPoints[weapon.bezierIndex];
    faceAlongFlight(weapon);
}

float getNextSpin(const WeaponFamily& family, float spin) {
    if (family.spinStep != 0) spin += family.spinStep;
    if (family.spinFactor != 1) spin *= family.spinFactor;
    return spin;
}

}  // namespace

kWeaponData kWeaponData::Clone() const {
    kWeaponData clone = *this;
    clone.bezierPoints.clear();
    clone.bezierIndex = 0;
    return clone;
}

void kWeaponData::ThrowInit(engine::Vec2 start, float force, float angle) {
    position = start;
    if (getFamily().followsPath) {
        bezierIndex = 0;
        bezierPoints = planBoomerangPath(start, force, angle);
    } else {
        displayRotation = -angle;
        velocity = aim(force * 1.5F + 8, angle);
        gravityStep = gravityStart;
    }
}

void kWeaponData::ThrowNext() {
    if (getFamily().followsPath) {
        followPath(*this);
    } else {
        followArc(*this);
    }
    spinAngle = getNextSpin(getFamily(), spinAngle);
}
