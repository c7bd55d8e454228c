// What a weapon sees of the round that it is thrown in, and what it can ask of it.
#pragma once

#include "engine/core/Geometry.h"

class ActorWeapon;

class WeaponField {
public:
    virtual ~WeaponField() = default;

    // Where the hunter stands, in the map's pixels.
    virtual engine::Vec2 getHunterPosition() const = 0;
    // Replaces a weapon that has come loose by a copy that falls freely.
    virtual void dropWeapon(ActorWeapon* weapon) = 0;
};
