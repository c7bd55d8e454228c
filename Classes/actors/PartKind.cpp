/*
 * Sorts body identifiers by prefix and by the words they hold; the first test that matches
 * decides.
 */
#include "actors/PartKind.h"

#include "velmoraCppLibs/utils/XQStringUtils.h"

PartKind getPartKind(std::string_view bodyID) {
    if (bodyID.starts_with("rule")) return PartKind::rule;
    if (bodyID.starts_with("bubble")) return PartKind::bubble;
    if (bodyID.starts_with("hunter")) return PartKind::hunter;
    if (bodyID.starts_with("weapon")) return PartKind::heldWeapon;
    if (bodyID.starts_with("animal"))
        return bodyID.find("HeadA1") != std::string_view::npos ? PartKind::animalHead : PartKind::animal;
    if (bodyID.starts_with("guideWeak")) return PartKind::weakPoint;
    // The two exact names come before the general prefix, which would otherwise claim them as
    // plain sensors.
    if (bodyID == "sensorHunterDrag") return PartKind::hunterDragSensor;
    if (bodyID == "sensorHunterHit") return PartKind::hunterHitSensor;
    if (bodyID.starts_with("sensor")) return PartKind::sensor;
    return PartKind::scenery;
}

// Never answers bare, since an identifier alone can't tell that a body is no actor.
PartHold getPartHold(std::string_view bodyID) {
    return XQStringUtils::hasInVector(bodyID, {"Nose", "Arm", "Leg"}) ? PartHold::slender : PartHold::firm;
}
