/*
 * Keeps pointers to the two sensors that the builder made, moves the aiming area and takes either
 * out of the world.
 */
#include "play/HunterSensors.h"

#include <box2d/b2_body.h>

#include "actors/ActorBase.h"
#include "actors/Field.h"
#include "play/BuiltField.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

HunterSensors::HunterSensors(XQWorldLayer& world) : world(world) {}

void HunterSensors::take(const BuiltField& field) {
    hunterDragSensor = field.hunterDragSensor;
    hunterHitSensor = field.hunterHitSensor;
}

void HunterSensors::followHunter(float hunterX) {
    if (!hunterDragSensor) return;
    b2Body* sensor = hunterDragSensor->getBody();
    // With `hunterX` at 200 the body goes to 175, 47 pixels above the ground line.
    sensor->SetTransform(toMetres({hunterX - 25, getGroundLine() + 47}), sensor->GetAngle());
}

void HunterSensors::clear() {
    hunterDragSensor = nullptr;
    hunterHitSensor = nullptr;
}

// `sensor` refers to the field itself, so the getters return null afterwards.
void HunterSensors::remove(ActorBase*& sensor) {
    world.removeWorldActor(sensor);
    sensor = nullptr;
}
