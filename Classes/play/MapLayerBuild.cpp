// Builds the field through the builder, and takes from it what the round keeps: its numbers, the hunter's
// sensors, the shadows and the grounds.
#include "play/FieldBuilder.h"
#include "play/MapLayer.h"

void MapLayer::createActor(XQMapData* map) {
    builder.createActor(*map);
    const BuiltField& field = builder.getField();
    counters.time.setTotal(field.totals.time);
    counters.weapons.setTotal(field.totals.weaponCount);
    counters.gauge.setTotal(field.totals.gauge);
    counters.weakPoints.setTotal(field.totals.weakCount);
    hunterDragSensor = field.hunterDragSensor;
    hunterHitSensor = field.hunterHitSensor;
}

void MapLayer::createJoint(XQMapData* map) {
    builder.createJoint(*map);
}

void MapLayer::createBackground() {
    builder.createBackground(themeColorData.color6, getCampNumber());
    const BuiltField& field = builder.getField();
    shadowHunter = field.shadowHunter;
    shadowAnimal = field.shadowAnimal;
    grounds = field.grounds;
    activeAnimalGroundBody(false);
}
