// What the builder hands back to the map: the round's numbers from its data, and the bodies and pictures that
// the round moves and asks about.
#pragma once

#include "play/FieldGrounds.h"

class ActorBase;
class XQSprite;

// The rule items add up; each weak point counts one. A total of 0 means that the round has no such rule.
struct RoundTotals {
    int time = 0;  // Seconds.
    int weaponCount = 0;
    int gauge = 0;
    int weakCount = 0;
    int room = 0;  // Pixels that the animal starts the round further off than where it usually stands.
};

struct BuiltField {
    RoundTotals totals;
    // Damage that would leave a creature in pieces or frozen, and a round with it that might never end.
    int jointsNotMade = 0;  // Joint records that name no part, or no known type.
    int stillParts = 0;     // Parts of a creature that are not dynamic, or have no mass.
    int looseParts = 0;     // Parts of a creature, weak points and the hunter's hit sensor joined to nothing.
    ActorBase* hunterDragSensor = nullptr;
    ActorBase* hunterHitSensor = nullptr;
    XQSprite* shadowHunter = nullptr;
    XQSprite* shadowAnimal = nullptr;
    FieldGrounds grounds;
};
