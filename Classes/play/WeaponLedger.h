// Where each weapon of a round is: one record for every weapon that the map throws or drops, from its making
// until it leaves the world.
#pragma once

#include <vector>

#include "engine/core/Object.h"

class ActorWeapon;
class XQActor;

enum class WeaponState {
    flying,
    inHead,    // Stuck by its tip in the animal's head.
    inBody,    // Stuck by its tip in another part of the animal.
    inGround,  // Stuck by its tip in the main ground.
    lying,     // A fallen copy that has come down on the main ground.
    loose,     // Bouncing on, falling, knocked off or fading away: in none of the states above.
};

// A weapon is in one state at a time. Each state lists its weapons in the order in which they entered it,
// oldest first: the oldest is the first to be cleared away.
class WeaponLedger {
public:
    // Makes the weapon the newest of the state, and gives it a record if it has none.
    void put(ActorWeapon& weapon, WeaponState state);
    // Strikes out the record of a weapon that leaves the world. Any other actor is ignored.
    void forget(const XQActor* actor);
    void clear() { records.clear(); }

    bool getIsIn(const ActorWeapon& weapon, WeaponState state) const;
    int count(WeaponState state) const;
    // Null when none is in the state.
    ActorWeapon* getOldest(WeaponState state) const;
    std::vector<ActorWeapon*> getWeapons(WeaponState state) const;

private:
    struct Record {
        engine::Retained<ActorWeapon> weapon;
        WeaponState state;
    };

    std::vector<Record> records;  // In the order of their last change of state.
};
