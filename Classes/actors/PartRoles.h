// What the map's rules make of one placed part: how it meets others, how deep it is drawn, and what it is to
// the hit rules. The rules match names; the part keeps what they found, told once as it is placed.
#pragma once

#include "actors/Field.h"

struct PartRoles {
    int mask = Category::plain;
    int depth = Depth::animal;       // The Z order of its picture.
    int stuckDepth = Depth::animal;  // Of a weapon whose tip is in it.
    bool isHard = false;             // A horn, beak or teeth: it turns weapons away.
    bool isClawed = false;           // Its first fixture turns weapons away.
    bool isHead = false;             // Weapons in it are shaken off as head weapons.
    bool isHeadshot = false;         // Hits on it count three times.
    bool isLimb = false;             // A fallen weapon that meets it stops tumbling over the animal.
    bool isLanding = false;          // With the belly, it tells when the dead animal has hit the ground.
    bool isJaw = false;              // The animal carries the hunter off in it.
};
