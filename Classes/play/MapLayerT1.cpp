#include "play/MapLayerT1.h"

#include "animals/ClipActorAnimalT1.h"
#include "animals/Species.h"

MapLayerT1::MapLayerT1() : MapLayer(getSpeciesT1()) {}

ClipActorAnimal* MapLayerT1::createAnimal(XQClipData* clip) {
    return ClipActorAnimalT1::create(clip, this);
}
