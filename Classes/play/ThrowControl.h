// The player's side of a round: the touches that aim and walk the hunter back, and the weapons that he throws
// and that come loose.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

class ActorWeapon;
class ClipActorHunter;
class FieldBuilder;
class HunterSensors;
class MapLayer;
class RoundCounters;
class WeaponLedger;
struct kWeaponData;

namespace engine {
struct Touch;
}

class ThrowControl {
public:
    // The hunter aims at this offset from the finger.
    static constexpr engine::Vec2 kAimOffset{-10, -10};

    // The parts of `map` that the control reads and changes. The weapon is filled in before the round starts.
    ThrowControl(MapLayer& map, const FieldBuilder& builder, RoundCounters& counters, WeaponLedger& weapons,
                 const HunterSensors& sensors, const kWeaponData& weapon);

    // A finger on the hunter aims; a finger anywhere else walks him backwards.
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    // A finger held since before the start walks him back now.
    void start();
    // Fingers that lifted during a pause went unheard: what they held is let go.
    void resume();
    // Ends the player's hold on the hunter.
    void releaseTouches();
    // A release without force puts the weapon back instead of throwing it.
    void takeWeaponBack();

    // Launches one projectile. `shotNumber` counts the projectiles of a throw from 1.
    void throwWeapon(float power, float angle, int shotNumber);
    // Replaces a weapon that has come loose by a copy that falls freely.
    void dropWeapon(ActorWeapon* weapon);
    // Knocks one stuck weapon off the animal, at `velocity` metres and `spin` radians a second.
    void shakeAndDropWeapon(engine::Vec2 velocity, float spin);

private:
    ClipActorHunter& hunter() const;
    engine::Vec2 getAimPoint(const engine::Touch& touch) const;
    void walkBack();
    ActorWeapon* addWeapon(const std::string& kind, engine::Vec2 position, float rotation, int depth);
    void spendWeapon();

    MapLayer& map;
    const FieldBuilder& builder;  // Its body records make the weapons.
    RoundCounters& counters;
    WeaponLedger& weapons;
    const HunterSensors& sensors;
    const kWeaponData& weaponData;

    // A touch keeps its address from down to up. These are only ever compared.
    const engine::Touch* walkBackTouchID = nullptr;
    const engine::Touch* aimTouchID = nullptr;
    engine::Vec2 dragStartLocation;
    bool isDragging = false;
};
