/*
 * Measures the finger against the weapon: their distance gives the power, their direction the
 * angle. A press sets both remembered points, and each drag compares the finger with them to tell
 * a real movement from a call made with a resting finger.
 */
#include "hunter/ThrowAim.h"

#include <algorithm>

#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

constexpr float kHighestAim = 10;
constexpr float kLowestAim = 110;
// An aim this far beyond its range stays at the limit; further calls the throw off.
constexpr float kSnapDegrees = 30;
constexpr float kFullPower = 8;
constexpr float kPixelsPerPower = 10;
constexpr float kPixelsPerSound = 1.5F;
constexpr const char* kDragSound = "weapon_drag1.wav";

}  // namespace

void ThrowAim::press(engine::Vec2 finger, bool withSound) {
    dragPoint = finger;
    dragSoundPoint = finger;
    if (withSound) XQAudio::getInstance()->playFX(kDragSound);
}

bool ThrowAim::drag(engine::Vec2 finger, engine::Vec2 weapon, bool withSound) {
    // The first 10 pixels give no power: a pull of 50 gives 50 / 10 - 1 = 4, and from 90 on it
    // stays at 8.
    const float pulledPower = std::clamp((weapon - finger).length() / kPixelsPerPower - 1, 0.0F, kFullPower);
    const float direction = 90 - XQMathUtils::getDegree(finger, weapon);
    // Directions from -20 to 140 are accepted: 125 is held at 110, while 150 sets the power to 0.
    const bool isValid = direction >= kHighestAim - kSnapDegrees && direction <= kLowestAim + kSnapDegrees;
    const float pulledAngle = std::clamp(direction, kHighestAim, kLowestAim);

    if (finger == dragPoint) {
        // The weapon's own movement never starts a throw, nor revives one that was called off.
        if (isValid) angle = pulledAngle;
        if (isValid && power > 0) power = pulledPower;
        return false;
    }

    dragPoint = finger;
    if (!isValid || pulledPower == 0) {
        power = 0;
        return true;
    }
    const bool hasChanged = pulledAngle != angle || pulledPower != power;
    // Measured from the last sounding, so that small movements add up until they sound.
    if (withSound && hasChanged && (finger - dragSoundPoint).length() >= kPixelsPerSound) {
        XQAudio::getInstance()->playFX(kDragSound, 0.8F, 0.06F);
        dragSoundPoint = finger;
    }
    angle = pulledAngle;
    power = pulledPower;
    return true;
}
