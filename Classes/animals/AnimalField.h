// What an animal sees of the field that it stands on, and what it can do there.
#pragma once

#include "engine/core/Geometry.h"

struct HunterState {
    bool isDeath = false;
    bool isFailHunting = false;  // Dead or given up.
    bool isDrawingBack = false;  // His current label is "throwReady".
    bool isThrowReady = false;
    bool isThrowing = false;
    float weaponAng = 0;  // Degrees from straight up.
};

class AnimalField {
public:
    virtual ~AnimalField() = default;

    // The day of the round, from 1, which makes the animal quicker and cleverer.
    virtual int getCurrentLevel() const = 0;
    virtual bool getIsAnimalWooden() const = 0;
    virtual float getAnimalScale() const = 0;
    virtual float getAnimalMaxScale() const = 0;
    virtual HunterState getHunterState() const = 0;
    // Pixels between the hunter and the animal.
    virtual float getBothDistance() const = 0;
    // Whether a weapon stands in the ground between a third of this far and this far ahead of the animal.
    virtual bool getIsGroundBlock(float distance) const = 0;
    // How many weapons are stuck in the head, stuck in the body and in flight.
    virtual int getAnimalHeadWeapon() const = 0;
    virtual int getAnimalBodyWeapon() const = 0;
    virtual int getThrowWeapon() const = 0;
    virtual int getPlayedDamage() const = 0;

    // The velocity is in metres a second, the spin in radians a second.
    virtual void shakeAndDropWeapon(engine::Vec2 velocity, float spin) = 0;
    virtual void effectGroundParticle(engine::Vec2 point, float scale, bool isMirrored) = 0;
};
