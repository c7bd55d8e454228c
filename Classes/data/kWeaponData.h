// One weapon's numbers and sounds, and the rules by which a projectile thrown with it flies.
#pragma once

#include <array>
#include <string>

#include "data/WeaponFamily.h"
#include "data/WeaponFlight.h"
#include "engine/core/Geometry.h"

// Positions in kWeaponData::soundNames. The two landing sounds are patterns whose "%i" takes 1 or 2.
namespace WeaponSound {
enum Index { thrown, dropped, woodSharp, woodBlunt, skinSharp, skinBlunt, landingHead, landingHandle, count };
}

// A row of the weapon table, which never changes: what moves is a `WeaponFlight`.
struct kWeaponData {
    // The weapon as the hand first holds it, not yet thrown: its art at the rest angle.
    WeaponFlight getRestingFlight() const { return {.spinAngle = restAngle}; }

    // Starts the flight from where the hand holds it. `force` runs from 0 to 8; `angle` is in degrees,
    // anticlockwise from straight up.
    void ThrowInit(WeaponFlight& flight, engine::Vec2 start, float force, float angle) const;

    // Advances the flight by one step, to a new `position` and `displayRotation`.
    void ThrowNext(WeaponFlight& flight) const;

    // 'A' spear, 'B' axe, 'C' knife, 'D' stones, 'E' sickle, 'F' boomerang, 'G' star, 'H' bow, 'I' blowgun.
    const WeaponFamily& getFamily() const { return getWeaponFamily(weaponID); }
    // The most damage that one throw can do, as the menus show it.
    int getTotalPower() const { return power * chainShootCount * hitableCount; }

    std::string weaponID;     // Family and grade, "A1" to "I3".
    bool isSnapable = false;  // It sticks in the part that it hits.
    int price = 0;            // Ivory. Whether the player owns it, the inventory keeps.
    int power = 0;            // Damage of a sharp hit.
    int bluntPower = 0;       // Damage of any other hit.

    // Lengths of the hunter's throwing labels, in seconds.
    float readyDuration = 60;
    float readyBackDuration = 60;
    float throwDuration = 60;
    float throwupDuration = 60;

    bool isSingleDraw = false;   // All projectiles of a throw leave at once.
    int chainShootCount = 1;     // Projectiles of a throw.
    float spreadAngle = 0;       // Degrees between them.
    int hitableCount = 1;        // Hits that one projectile may make.
    float nextHitableDelay = 0;  // Seconds between them.
    int guideDotCount = 24;
    float speedScale = 1;
    float gravityStart = 0;

    // Angles of the art in degrees, on top of the heading: while the hunter runs, and at rest.
    float runAngle = 0;
    float restAngle = 0;

    std::array<std::string, WeaponSound::count> soundNames;
};
