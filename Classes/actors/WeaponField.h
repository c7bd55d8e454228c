// What a weapon sees of the round that it is thrown in, and what it can ask of it.
#pragma once

#include "data/kThemeColorData.h"
#include "data/kWeaponData.h"
#include "engine/core/Geometry.h"

class ActorWeapon;

class WeaponField {
public:
    virtual ~WeaponField() = default;

    // Where the hunter stands, in the map's pixels.
    virtual engine::Vec2 getHunterPosition() const = 0;
    // The weapon that the hunter took into the round.
    virtual const kWeaponData& getWeaponData() const = 0;
    // The day's palette, in which the shadows are drawn.
    virtual const kThemeColorData& getThemeColorData() const = 0;
    virtual bool getIsAnimalWooden() const = 0;
    // Replaces a weapon that has come loose by a copy that falls freely.
    virtual void dropWeapon(ActorWeapon* weapon) = 0;
};
