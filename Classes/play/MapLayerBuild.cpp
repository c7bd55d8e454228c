// Builds the field through the builder, and takes from it what the round changes: its totals, and the
// hunter's sensors, which the round removes.
#include "play/FieldBuilder.h"
#include "play/MapLayer.h"

void MapLayer::createActor(XQMapData* map) {
    builder.createActor(*map);
    const BuiltField& field = builder.getField();
    counters.setTotals(field.totals);
    sensors.take(field);
}

void MapLayer::createJoint(XQMapData* map) {
    builder.createJoint(*map);
}

void MapLayer::createBackground() {
    builder.createBackground(themeColorData.color6, getCampNumber());
    activeAnimalGroundBody(false);
}
