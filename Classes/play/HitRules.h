// The hit rules: all that follows from two bodies touching in a round, with the numbers that decide what a
// hit counts for, so that each is stated once and a test can hold it.
#pragma once

#include <string>
#include <string_view>

#include "animals/Species.h"
#include "data/kWeaponData.h"
#include "engine/core/Geometry.h"
#include "play/FieldGrounds.h"
#include "play/WeaponLedger.h"

class ActorWeapon;
class ClipActorAnimal;
class ClipActorHunter;
class FieldEffects;
class HunterSensors;
class MapLayer;
class RoundCounters;
class XQActor;
struct xqContactData;

// A hit on a part whose roles make it a headshot deals this many times the weapon's power.
inline constexpr int kHeadshotFactor = 3;

// Whether a weak point that the weapon has flown through lies near enough to the point of its hit to be
// taken. The reach, in pixels, grows with the animal's scale.
bool getIsWithinReach(engine::Vec2 weakPoint, engine::Vec2 hitPoint, float animalScale);

// How a window's knock sends the hunter or a weapon in the ground flying, in metres a second. `growFactor`
// runs from 0 for the smallest animal to 1 for the largest.
engine::Vec2 getKnockVelocity(Knock knock, float growFactor);

// Box2D is mid-step during a contact, so every change to a body waits until the step has ended. A map type
// varies the rules through the map's `countMiss` and `checkLanding`.
class HitRules {
public:
    // The parts of `map` that the rules read and change. The grounds and the weapon are filled in before the
    // round starts.
    HitRules(MapLayer& map, const Species& species, RoundCounters& counters, WeaponLedger& weapons,
             HunterSensors& sensors, FieldEffects& effects, const FieldGrounds& grounds,
             const kWeaponData& weapon);

    // Two bodies have begun to touch.
    void onContactBegan(const xqContactData& contact);
    // What follows a contact that no weapon has: the dead animal and the dead hunter's head coming down.
    void checkLanding(const xqContactData& contact);

    // Whether one side is a horn, beak, claw or the like, which turns weapons away.
    static bool touchesHardPart(const xqContactData& contact);
    static bool touches(const xqContactData& contact, const GroundPair& pair);
    bool touchesMainGround(const xqContactData& contact) const { return touches(contact, grounds.main); }
    // Whether the dead animal has hit the ground.
    bool getIsAnimalHowlDrop() const { return isAnimalHowlDrop; }

private:
    struct Hit;

    ClipActorAnimal& animal() const;
    ClipActorHunter& hunter() const;

    void touchWithFlyingWeapon(const xqContactData& contact, ActorWeapon& weapon);
    void turnAway(ActorWeapon& weapon, WeaponSound::Index sound);
    void endFlight(ActorWeapon& weapon, WeaponState landing);
    void hitAnimal(const xqContactData& contact, ActorWeapon& weapon, XQActor& part);
    void stickInto(Hit& hit);
    void takeWeakPoint(const Hit& hit);
    int dealDamage(const Hit& hit);
    void wound(engine::Vec2 position, int damage);
    bool killIfSpent(engine::Vec2 position);
    void repeatDamage(ActorWeapon& weapon, int damage);
    void glanceOff(const Hit& hit);
    void flyOn(ActorWeapon& weapon);
    void hitGround(const xqContactData& contact, ActorWeapon& weapon);
    const StrikeWindow* findOpenWindow(Victim victim) const;
    void kickGroundWeapon(const xqContactData& contact, ActorWeapon& weapon);
    void touchWithFallenWeapon(const xqContactData& contact, ActorWeapon& weapon);
    void strikeHunter(const xqContactData& contact);
    void landAnimal(const xqContactData& contact);
    void landHunterHead(const xqContactData& contact);

    // HitRulesCarry.cpp
    void carryOffHunter();
    void hangHunterFrom(const std::string& jawPart, std::string_view gripPart, float dampingRatio);

    MapLayer& map;
    const Species& species;
    RoundCounters& counters;
    WeaponLedger& weapons;
    HunterSensors& sensors;
    FieldEffects& effects;
    const FieldGrounds& grounds;
    const kWeaponData& weaponData;
    bool isAnimalHowlDrop = false;
    bool isHunterHeadDrop = false;
};
