// What an item of a map or an assembly is, told once by the beginning of its body identifier.
#pragma once

#include <string_view>

enum class PartKind {
    rule,        // "ruleTimer90": a number of the round, not a body
    bubble,      // where the tutorial's bubble stands
    hunter,      // a part of his body
    heldWeapon,  // the weapon in his hand, whichever it is
    animal,
    animalHead,  // the part whose identifier holds "HeadA1"
    weakPoint,
    hunterDragSensor,
    hunterHitSensor,
    sensor,   // any other invisible body
    scenery,  // the ground, walls and props
};

PartKind getPartKind(std::string_view bodyID);

inline bool isHunterPart(PartKind kind) {
    return kind == PartKind::hunter || kind == PartKind::heldWeapon;
}
inline bool isAnimalPart(PartKind kind) {
    return kind == PartKind::animal || kind == PartKind::animalHead;
}
inline bool isSensor(PartKind kind) {
    return kind == PartKind::hunterDragSensor || kind == PartKind::hunterHitSensor ||
           kind == PartKind::sensor;
}

// How firmly a part holds a weapon that has stuck in it, told by what its body identifier holds.
enum class PartHold {
    bare,     // a body that is no actor, such as the ground
    slender,  // a nose, an arm or a leg, which lets go sooner
    firm,     // any other part
};

PartHold getPartHold(std::string_view bodyID);
