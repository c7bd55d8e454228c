// What the hunter sees of the round that he hunts in, and what he can do there.
#pragma once

#include <string>

#include "data/kThemeColorData.h"
#include "engine/core/Geometry.h"

class HunterField {
public:
    virtual ~HunterField() = default;

    // A total of 0 means that the round counts no weapons; the played count is what is left of it.
    virtual int getTotalWeaponCount() const = 0;
    virtual int getPlayedWeaponCount() const = 0;
    // Pixels between the hunter and the animal.
    virtual float getBothDistance() const = 0;
    // A length that grows with the animal: `base` pixels for the smallest, `base + span` for the largest.
    virtual int getAnimalGrowValue(int base, int span) const = 0;
    // The day's palette, in which his hints and shadows are drawn.
    virtual const kThemeColorData& getThemeColorData() const = 0;
    // Against the wooden training target no clock runs out.
    virtual bool getIsAnimalWooden() const = 0;
    // The name under which a part that he puts on is drawn.
    virtual std::string getNewDisplayID() = 0;

    // Launches one projectile at a power from 0 to 8 and an angle in degrees from straight up.
    // `shotNumber` counts the projectiles of a throw from 1.
    virtual void throwWeapon(float power, float angle, int shotNumber) = 0;
    virtual void effectGroundParticle(engine::Vec2 point, float scale, bool isMirrored) = 0;
};
