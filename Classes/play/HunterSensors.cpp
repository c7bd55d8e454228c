#include "play/HunterSensors.h"

#include <box2d/b2_body.h>

#include "actors/ActorBase.h"
#include "actors/Field.h"
#include "play/BuiltField.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

HunterSensors::HunterSensors(XQWorldLayer& world) : world(world) {}

void HunterSensors::take(const BuiltField& field) {
    dragSensor = field.hunterDragSensor;
    hitSensor = field.hunterHitSensor;
}

void HunterSensors::followHunter(float hunterX) {
    if (!dragSensor) return;
    b2Body* sensor = dragSensor->getBody();
    sensor->SetTransform(toMetres({hunterX - 25, getGroundLine() + 47}), sensor->GetAngle());
}

void HunterSensors::clear() {
    dragSensor = nullptr;
    hitSensor = nullptr;
}

void HunterSensors::remove(ActorBase*& sensor) {
    world.removeWorldActor(sensor);
    sensor = nullptr;
}
