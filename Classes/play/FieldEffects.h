// The field's short-lived pictures, each of which removes itself when it has played, and the sounds of bodies
// striking the ground.
#pragma once

#include "engine/core/Geometry.h"

class XQSprite;
struct FieldGrounds;
struct Species;
struct kWeaponData;
struct xqContactData;

namespace engine {
class Node;
}

class FieldEffects {
public:
    // Draws on `map`. The grounds and the weapon are filled in before the round starts.
    FieldEffects(engine::Node& map, const Species& species, const FieldGrounds& grounds,
                 const kWeaponData& weapon);

    void effectDamagePoint(engine::Vec2 position, int damage);
    // Splinters from the wooden target, fur from the others.
    void effectDamageParticle(engine::Vec2 position);
    void effectGroundParticle(engine::Vec2 position, float scale, bool isFlipped, int firstFrame = 1);
    void effectHornTwinkle(engine::Vec2 position);
    void effectBodyTwinkle(engine::Vec2 position);
    void effectWeakTwinkle(engine::Vec2 position);
    void effectHunterSoul(engine::Vec2 position);
    // Jolts the whole scene upwards by `height` pixels.
    void effectGroundQuake(float height);

    void playLandingSound(bool isBladeFirst, float volume, float cooldown) const;
    // A body that strikes the main ground or the lowest lane sounds by how hard it strikes.
    void playImpactSound(const xqContactData& contact) const;

private:
    engine::Node& map;
    const Species& species;
    const FieldGrounds& grounds;
    const kWeaponData& weaponData;
};
